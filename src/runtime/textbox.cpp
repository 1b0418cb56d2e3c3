/*
 * Draws and edits plain text in a scroll area of its own: the text lives in m_lines, and the
 * cursor and anchor positions give the selection. Horizontal positions are sums of per-character
 * advances with kerning off. Tabs go to stops eight spaces apart. For lines longer than stride, x
 * values are kept at every stride-th column in a small most-recently-used cache, which edits and
 * font changes clear. The vertical scroll bar counts lines and the horizontal one pixels, up to
 * m_contentWidth, which only grows until setText or fontChanged resets it. Pasted text and Return
 * get CR LF line ends, and copied text gets LF.
 */
#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// Pixels between the viewport edge and the text. positionToPoint adds them and pointToPosition
// takes them off, so a point maps back to the same position.
constexpr int marginLeft = 3;
constexpr int marginTop = 1;
// Lines longer than this keep the x position of every stride-th column, so that finding a
// place in a line of millions of characters costs at most one stride of additions.
constexpr qsizetype stride = 1024;
// Beyond this many lines, checkpoints drops the least recently used line's entry.
constexpr size_t cachedLongLines = 16;

// Control characters are shown as their visible symbols rather than left out.
char16_t displayChar(char16_t c) {
    // Controls below 0x20 map into the Control Pictures block, so 0x1B draws as 0x241B. Tab never
    // reaches here from charEnd or the painter, which handle it first.
    if (c < 0x20)
        return static_cast<char16_t>(0x2400 + c);
    if (c == 0x7F)
        return 0x2421;
    return c;
}

// A lone CR and a lone LF each count, as well as the pair.
bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Negative values become 0, as a scroll range does when everything fits. Huge ones stop at INT_MAX
// / 2.
int clampToInt(double value) {
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(INT_MAX / 2)));
}
} // namespace

// fontChanged sets up the metrics, line height, tab width and advance table. Painting and every
// position lookup use these, so it must run before any of them.
TextBox::TextBox(QWidget *parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    fontChanged();
}

// The content width starts from the line with the most characters. A line that is wider in pixels
// widens it when it is painted.
void TextBox::setText(const QString &text) {
    m_lines.setText(text);
    m_cursor = m_anchor = 0;
    m_wantedX = -1;
    m_checkpointCache.clear();
    m_contentWidth = 0;
    noteLineWidth(m_lines.longestLine());
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

// The anchor is set directly. The cursor goes through moveCursor with extend, so the anchor is
// kept and the cursor scrolls into view.
void TextBox::setSelection(qsizetype anchor, qsizetype cursor) {
    const qsizetype size = text().size();
    m_anchor = std::clamp<qsizetype>(anchor, 0, size);
    moveCursor(std::clamp<qsizetype>(cursor, 0, size), true);
}

// The selection spans from the smaller of cursor and anchor, whichever way it was made.
QString TextBox::selectedText() const {
    const qsizetype from = std::min(m_cursor, m_anchor);
    return text().mid(from, std::max(m_cursor, m_anchor) - from);
}

// An empty selection leaves the clipboard as it was.
void TextBox::copy(QClipboard::Mode mode) const {
    if (m_cursor == m_anchor)
        return;
    // Other programs here expect LF between lines.
    QString plain = selectedText();
    // CR LF is replaced first, so "a\r\nb\rc" becomes "a\nb\nc" rather than giving two LFs for the
    // pair.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QGuiApplication::clipboard()->setText(plain, mode);
}

void TextBox::cut() {
    // This copies to the clipboard only, not to the primary selection.
    copy();
    replaceSelection({});
}

void TextBox::paste(QClipboard::Mode mode) {
    QString pasted = QGuiApplication::clipboard()->text(mode);
    // Everything is made LF first and then each LF becomes CR LF, so "a\r\nb\nc" turns into
    // "a\r\nb\r\nc" with no doubled CR.
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    pasted.replace(u'\n', QStringLiteral("\r\n"));
    replaceSelection(pasted);
}

// The vertical scroll bar's value is a line index, while the horizontal one's is in pixels.
qsizetype TextBox::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

int TextBox::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int TextBox::visibleLines() const {
    // This is at least 1, so page steps and the vertical range never work with zero lines.
    return std::max(1, (viewport()->height() - marginTop) / m_lineHeight);
}

// The table holds one entry per UTF-16 unit, with -1 meaning not yet measured. The character
// measured is the one displayChar draws, so a control takes the width of its symbol.
double TextBox::advanceOf(char16_t c) const {
    float &advance = m_advances[c];
    if (advance < 0)
        advance = static_cast<float>(m_metrics->horizontalAdvance(QChar(displayChar(c))));
    return advance;
}

// Characters outside the first plane are measured on every call; they are not cached.
double TextBox::advanceOf(char32_t codePoint) const {
    return m_metrics->horizontalAdvance(QString::fromUcs4(&codePoint, 1));
}

// Returns x after character i, given x before it. A tab goes to the next stop: with m_tabWidth 64
// and x at 70, (floor(70/64)+1)*64 = 128. A surrogate pair gets its whole width at the high half
// and none at the low half, so no sum counts it twice.
double TextBox::charEnd(QStringView line, qsizetype i, double x) const {
    const char16_t c = line[i].unicode();
    if (c == u'\t')
        return (std::floor(x / m_tabWidth) + 1) * m_tabWidth;
    if (QChar::isHighSurrogate(c) && i + 1 < line.size() && line[i + 1].isLowSurrogate())
        return x + advanceOf(QChar::surrogateToUcs4(c, line[i + 1].unicode()));
    if (QChar::isLowSurrogate(c) && i > 0 && line[i - 1].isHighSurrogate())
        return x; // counted with its high half
    return x + advanceOf(c);
}

// On a hit the entry is spliced to the front. The list keeps the entry where it is, so the
// returned reference stays good until the entry is dropped or the cache is cleared.
const std::vector<double> &TextBox::checkpoints(qsizetype line) const {
    for (auto it = m_checkpointCache.begin(); it != m_checkpointCache.end(); ++it) {
        if (it->first == line) {
            m_checkpointCache.splice(m_checkpointCache.begin(), m_checkpointCache, it);
            return m_checkpointCache.front().second;
        }
    }
    const QStringView text = m_lines.line(line);
    // xs[k] is x at column k*stride. A line of 2500 characters gets 0, x at 1024 and x at 2048.
    std::vector<double> xs;
    xs.reserve(static_cast<size_t>(text.size() / stride + 1));
    xs.push_back(0);
    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        x = charEnd(text, i, x);
        if ((i + 1) % stride == 0)
            xs.push_back(x);
    }
    m_checkpointCache.emplace_front(line, std::move(xs));
    if (m_checkpointCache.size() > cachedLongLines)
        m_checkpointCache.pop_back();
    return m_checkpointCache.front().second;
}

// The column is clamped to the line. A line longer than stride starts from the nearest checkpoint
// at or before it: column 2500 starts at 2048 and sums 452 characters.
double TextBox::xOf(qsizetype line, qsizetype column) const {
    const QStringView text = m_lines.line(line);
    column = std::clamp<qsizetype>(column, 0, text.size());
    qsizetype i = 0;
    double x = 0;
    if (text.size() > stride) {
        const qsizetype k = column / stride;
        x = checkpoints(line)[static_cast<size_t>(k)];
        i = k * stride;
    }
    for (; i < column; ++i)
        x = charEnd(text, i, x);
    return x;
}

// Returns the first column whose character ends past x, or past its midpoint when nearest is set.
// If x is beyond the line it returns the line length. *start receives the x where that column
// begins.
qsizetype TextBox::columnAt(qsizetype line, double x, bool nearest, double *start) const {
    const QStringView text = m_lines.line(line);
    qsizetype i = 0;
    double cx = 0;
    if (text.size() > stride) {
        const std::vector<double> &xs = checkpoints(line);
        // upper_bound finds the first checkpoint right of x, and the one before it is where the
        // search starts. An x left of 0 clamps to checkpoint 0.
        const auto k =
            std::max<std::ptrdiff_t>(0, std::upper_bound(xs.begin(), xs.end(), x) - xs.begin() - 1);
        i = k * stride;
        cx = xs[static_cast<size_t>(k)];
    }
    for (; i < text.size(); ++i) {
        const double nx = charEnd(text, i, cx);
        // With nearest, a character from 10 to 20 gives the column before it for x at 14 and the
        // one after it for x at 16. Zero-width steps such as a low surrogate never stop the
        // search, so it never lands inside a pair.
        if (nx > cx && x < (nearest ? (cx + nx) / 2 : nx))
            break;
        cx = nx;
    }
    if (start)
        *start = cx;
    return i;
}

// Returns the top-left of the cell at pos in viewport coordinates.
QPointF TextBox::positionToPoint(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    const double x = xOf(line, pos - m_lines.lineStart(line));
    return {x - horizontalOffset() + marginLeft,
            static_cast<double>((line - firstVisibleLine()) * m_lineHeight + marginTop)};
}

qsizetype TextBox::pointToPosition(QPointF point) const {
    // floor makes a point just above the text give row -1. Rows outside the text then clamp to its
    // first or last line.
    const qsizetype row =
        static_cast<qsizetype>(std::floor((point.y() - marginTop) / m_lineHeight));
    const qsizetype line =
        std::clamp<qsizetype>(firstVisibleLine() + row, 0, m_lines.lineCount() - 1);
    return m_lines.lineStart(line) + columnAt(line, point.x() - marginLeft + horizontalOffset());
}

// Each visible line is painted in order: the selection background, then the text in runs split at
// tabs, then the cursor, measuring the line's width on the way.
void TextBox::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    painter.setFont(m_font);
    const QPalette &pal = palette();
    const int hOffset = horizontalOffset();
    // left is the document x at the viewport's left edge; viewport x is document x minus left.
    const double left = hOffset - marginLeft;
    const double right = left + viewport()->width();
    const qsizetype selFrom = std::min(m_cursor, m_anchor);
    const qsizetype selTo = std::max(m_cursor, m_anchor);
    const qsizetype cursorLine = m_lines.lineOf(m_cursor);
    double widestInView = 0;

    int y = marginTop;
    for (qsizetype line = firstVisibleLine();
         line < m_lines.lineCount() && y < viewport()->height(); ++line, y += m_lineHeight) {
        const QStringView text = m_lines.line(line);
        const qsizetype start = m_lines.lineStart(line);

        QRectF selected;
        // The test uses <= at the line end, so a selection that starts exactly at a line's end
        // still marks that line end.
        if (selFrom < selTo && selFrom <= start + text.size() && selTo > start) {
            const double xa = xOf(line, selFrom - start);
            double xb = xOf(line, selTo - start);
            // One space's width stands for the selected line end.
            if (selTo > start + text.size())
                xb += advanceOf(char16_t(u' ')); // the line end is selected too
            selected = QRectF(xa - left, y, xb - xa, m_lineHeight);
            painter.fillRect(selected, pal.highlight());
        }

        double x = 0;
        // Drawing starts at the first column reaching into the view, and x is where that column
        // starts. Columns scrolled off to the left are skipped.
        const qsizetype firstColumn = columnAt(line, left, false, &x);
        auto drawText = [&](const QColor &color) {
            painter.setPen(color);
            QString run;
            double runX = x;
            auto flush = [&] {
                if (!run.isEmpty())
                    painter.drawText(QPointF(runX - left, y + m_ascent), run);
                run.clear();
            };
            double cx = x;
            qsizetype i = firstColumn;
            // Tabs are not drawn. They close the current run, so the next run starts at the tab
            // stop. The loop stops at the right edge.
            for (; i < text.size() && cx < right; ++i) {
                const double nx = charEnd(text, i, cx);
                if (text[i] == u'\t') {
                    flush();
                } else {
                    if (run.isEmpty())
                        runX = cx;
                    run += QChar(displayChar(text[i].unicode()));
                }
                cx = nx;
            }
            // If the loop stopped between the halves of a pair, the low half is added so the pair
            // is drawn whole.
            if (i < text.size() && text[i].isLowSurrogate())
                run += text[i];
            flush();
        };
        if (selected.isEmpty()) {
            drawText(pal.color(QPalette::Text));
        } else {
            painter.save();
            painter.setClipRegion(QRegion(0, y, viewport()->width(), m_lineHeight)
                                      .subtracted(QRegion(selected.toAlignedRect())));
            drawText(pal.color(QPalette::Text));
            painter.setClipRect(selected);
            drawText(pal.color(QPalette::HighlightedText));
            painter.restore();
        }

        // The cursor is one pixel wide, and it is hidden in the blink's off phase and without
        // focus.
        if (line == cursorLine && m_cursorShown && hasFocus()) {
            const double cx = xOf(line, m_cursor - start) - left;
            painter.fillRect(QRectF(cx, y, 1, m_lineHeight), pal.color(QPalette::Text));
        }
        // For a long line this uses its cached checkpoints, so it costs at most one stride of
        // additions.
        widestInView = std::max(widestInView, xOf(line, text.size()));
    }
    // The scroll range starts from the line with the most characters; a line in view that is
    // wider in pixels widens it.
    if (widestInView > m_contentWidth) {
        m_contentWidth = widestInView;
        // The scroll bars are updated after this paint event has finished, not from inside it.
        QMetaObject::invokeMethod(this, &TextBox::updateScrollBars, Qt::QueuedConnection);
    }
}

void TextBox::fontChanged() {
    m_font = font();
    m_font.setKerning(false); // advances then add up to exactly where glyphs are drawn
    m_metrics.emplace(m_font);
    m_lineHeight = std::max(1, static_cast<int>(std::ceil(m_metrics->lineSpacing())));
    m_ascent = static_cast<int>(std::ceil(m_metrics->ascent()));
    // The width is at least one pixel, so the division in charEnd never divides by zero.
    m_tabWidth = std::max(1.0, 8 * m_metrics->horizontalAdvance(u' '));
    // Every advance depends on the font, so all are marked unmeasured again.
    m_advances.assign(0x10000, -1.0f);
    m_checkpointCache.clear();
    m_contentWidth = 0;
    noteLineWidth(m_lines.longestLine());
    // A step is twice the average character width, or 8 pixels if the font reports none.
    horizontalScrollBar()->setSingleStep(std::max(
        1, m_metrics->averageCharWidth() > 0 ? static_cast<int>(m_metrics->averageCharWidth()) * 2
                                             : 8));
    updateScrollBars();
    viewport()->update();
}

// This only ever widens the range. After a deletion the range keeps its old width.
void TextBox::noteLineWidth(qsizetype line) {
    const double width = xOf(line, m_lines.lineLength(line));
    if (width > m_contentWidth) {
        m_contentWidth = width;
        updateScrollBars();
    }
}

// The vertical range lets the last line reach the bottom of the view; with fewer lines than fit it
// is 0. Horizontally it is the width plus both margins plus the cursor's pixel, minus the view:
// 1000.3 wide in a view of 500 gives 1001+6+1-500 = 508.
void TextBox::updateScrollBars() {
    const int lines = visibleLines();
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, clampToInt(static_cast<double>(m_lines.lineCount() - lines)));
    v->setPageStep(lines);
    v->setSingleStep(1);
    QScrollBar *h = horizontalScrollBar();
    const int width = viewport()->width();
    h->setRange(0, clampToInt(std::ceil(m_contentWidth) + 2 * marginLeft + 1 - width));
    h->setPageStep(std::max(1, width));
}

void TextBox::ensureCursorVisible() {
    const qsizetype line = m_lines.lineOf(m_cursor);
    QScrollBar *v = verticalScrollBar();
    const int lines = visibleLines();
    // The view scrolls only as far as needed to bring the cursor's line in at the top or bottom.
    if (line < v->value())
        v->setValue(static_cast<int>(line));
    else if (line >= v->value() + lines)
        v->setValue(static_cast<int>(line - lines + 1));

    const double x = xOf(line, m_cursor - m_lines.lineStart(line));
    // A cursor beyond the widest known line widens the range first, so the setValue below is not
    // clamped short.
    if (x > m_contentWidth) {
        m_contentWidth = x;
        updateScrollBars();
    }
    QScrollBar *h = horizontalScrollBar();
    // When the cursor leaves the view, it is placed a quarter of the text width in from the edge
    // it left by. Small moves after that do not scroll again.
    const int width = viewport()->width() - 2 * marginLeft - 1;
    if (x < h->value())
        h->setValue(clampToInt(x - width / 4.0));
    else if (x > h->value() + width)
        h->setValue(clampToInt(x - width * 3 / 4.0));
}

// Only vertical moves pass keepColumn, so any other move forgets the column wanted for up and
// down.
void TextBox::moveCursor(qsizetype pos, bool extend, bool keepColumn) {
    m_cursor = pos;
    if (!extend)
        m_anchor = pos;
    if (!keepColumn)
        m_wantedX = -1;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
}

// Both the line width of the longest line and that of the cursor's line are checked. The longest
// by characters may not be the widest in pixels. updateScrollBars also runs when only the line
// count changed.
void TextBox::replaceSelection(const QString &replacement) {
    const qsizetype from = std::min(m_cursor, m_anchor);
    const qsizetype length = std::max(m_cursor, m_anchor) - from;
    if (length == 0 && replacement.isEmpty())
        return;
    m_lines.replace(from, length, replacement);
    m_checkpointCache.clear();
    m_cursor = m_anchor = from + replacement.size();
    noteLineWidth(m_lines.longestLine());
    noteLineWidth(m_lines.lineOf(m_cursor));
    updateScrollBars();
    moveCursor(m_cursor, false);
}

void TextBox::restartBlink() {
    m_cursorShown = true;
    // The cursor toggles at half the flash time, which is one full on-and-off cycle. A flash time
    // of 0 keeps the cursor steady.
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void TextBox::keyPressEvent(QKeyEvent *event) {
    // Standard editing shortcuts are checked before any motion.
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::Cut) {
        cut();
        return;
    }
    if (event == QKeySequence::Paste) {
        paste();
        return;
    }

    enum Motion {
        NextChar,
        PrevChar,
        NextWord,
        PrevWord,
        NextLine,
        PrevLine,
        LineStart,
        LineEnd,
        NextPage,
        PrevPage,
        DocStart,
        DocEnd
    };
    // Each motion matches both its move and its select sequence. Select keeps the anchor and
    // extends from it.
    static const struct {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Motion motion;
    } motions[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, NextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, PrevChar},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, NextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, PrevWord},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, NextLine},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, PrevLine},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, LineEnd},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, NextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, PrevPage},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, DocStart},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, DocEnd},
    };
    const QString &t = text();
    const qsizetype line = m_lines.lineOf(m_cursor);
    const qsizetype lineStart = m_lines.lineStart(line);
    for (const auto &m : motions) {
        const bool select = event->matches(m.select);
        if (!select && !event->matches(m.move))
            continue;
        qsizetype target = m_cursor;
        bool vertical = false;
        qsizetype lineStep = 0;
        switch (m.motion) {
        case NextChar:
            target = m_lines.nextPosition(m_cursor);
            break;
        case PrevChar:
            target = m_lines.previousPosition(m_cursor);
            break;
        case NextWord:
            // At a line end this moves one position. Otherwise it skips the rest of the word, then
            // spaces and punctuation up to the next word or line end: in "foo  bar", 0 goes to 5.
            if (target < t.size() && isLineEnd(t[target])) {
                target = m_lines.nextPosition(target);
                break;
            }
            while (target < t.size() && isWordChar(t[target]))
                ++target;
            while (target < t.size() && !isWordChar(t[target]) && !isLineEnd(t[target]))
                ++target;
            break;
        case PrevWord:
            // This mirrors NextWord: it skips non-word characters backwards, then the word,
            // stopping after a line end.
            if (target > 0 && isLineEnd(t[target - 1])) {
                target = m_lines.previousPosition(target);
                break;
            }
            while (target > 0 && !isWordChar(t[target - 1]) && !isLineEnd(t[target - 1]))
                --target;
            while (target > 0 && isWordChar(t[target - 1]))
                --target;
            break;
        case NextLine:
            vertical = true;
            lineStep = 1;
            break;
        case PrevLine:
            vertical = true;
            lineStep = -1;
            break;
        case NextPage:
            vertical = true;
            lineStep = visibleLines();
            break;
        case PrevPage:
            vertical = true;
            lineStep = -visibleLines();
            break;
        case LineStart:
            target = lineStart;
            break;
        case LineEnd:
            target = lineStart + m_lines.lineLength(line);
            break;
        case DocStart:
            target = 0;
            break;
        case DocEnd:
            target = t.size();
            break;
        }
        if (vertical) {
            // The x is taken on the first vertical move of a run and reused after. Passing a short
            // line then does not lose the column.
            if (m_wantedX < 0)
                m_wantedX = xOf(line, m_cursor - lineStart);
            const qsizetype to = std::clamp<qsizetype>(line + lineStep, 0, m_lines.lineCount() - 1);
            // Page moves scroll the view by the same count, so the cursor keeps its place on
            // screen. The scroll bar clamps the value to its range.
            if (std::abs(lineStep) > 1)
                verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                              static_cast<int>(lineStep));
            // In a tab or a character, the column lands on whichever side is nearer the wanted x.
            target = m_lines.lineStart(to) + columnAt(to, m_wantedX);
        }
        moveCursor(target, select, vertical);
        return;
    }

    const bool hasSelection = m_cursor != m_anchor;
    switch (event->key()) {
    case Qt::Key_Backspace:
        // With no selection, the anchor is put one position back, so replaceSelection removes that
        // one character.
        if (!hasSelection)
            m_anchor = m_lines.previousPosition(m_cursor);
        replaceSelection({});
        return;
    case Qt::Key_Delete:
        if (!hasSelection)
            m_anchor = m_lines.nextPosition(m_cursor);
        replaceSelection({});
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return writes the same CR LF that paste writes.
        replaceSelection(QStringLiteral("\r\n"));
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // By code point: a character outside the first plane arrives as a surrogate pair.
    if (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().front())) {
        replaceSelection(typed);
        return;
    }
    // Keys that neither move nor type go to the base class.
    QAbstractScrollArea::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // Moving first collapses any selection, so the primary selection is inserted at the click
        // without replacing text.
        moveCursor(pointToPosition(event->position()), false);
        paste(QClipboard::Selection);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    // Shift keeps the anchor, so the click extends the existing selection.
    moveCursor(pointToPosition(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event) {
    // As X11 programs do, text selected with the mouse can be pasted with the middle button.
    if (event->button() == Qt::LeftButton && QGuiApplication::clipboard()->supportsSelection())
        copy(QClipboard::Selection);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event) {
    const bool selected = m_cursor != m_anchor;
    QMenu menu(this);
    menu.addAction(tr("Cu&t"), this, &TextBox::cut)->setEnabled(selected);
    menu.addAction(tr("&Copy"), this, [this] { copy(); })->setEnabled(selected);
    menu.addAction(tr("&Paste"), this, [this] { paste(); })
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addAction(tr("Delete"), this, [this] { replaceSelection({}); })->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(tr("Select &All"), this, &TextBox::selectAll)->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
}

void TextBox::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() & Qt::LeftButton)
        moveCursor(pointToPosition(event->position()), true);
}

// Selects the run of word characters around the click.
void TextBox::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QString &t = text();
    const qsizetype pos = pointToPosition(event->position());
    qsizetype from = pos;
    qsizetype to = pos;
    while (from > 0 && isWordChar(t[from - 1]))
        --from;
    while (to < t.size() && isWordChar(t[to]))
        ++to;
    // On a non-word character, such as a space, that single position is selected instead.
    if (from == to)
        to = m_lines.nextPosition(pos);
    setSelection(from, to);
    if (QGuiApplication::clipboard()->supportsSelection())
        copy(QClipboard::Selection);
}

void TextBox::focusInEvent(QFocusEvent *event) {
    restartBlink();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event) {
    m_blink.stop();
    m_cursorShown = false;
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void TextBox::timerEvent(QTimerEvent *event) {
    // Other timers go to the base class.
    if (event->timerId() != m_blink.timerId())
        return QAbstractScrollArea::timerEvent(event);
    m_cursorShown = !m_cursorShown;
    viewport()->update();
}

void TextBox::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes visibleLines and the view width that both scroll ranges use.
    updateScrollBars();
}

void TextBox::changeEvent(QEvent *event) {
    // Metrics and caches are rebuilt before the base class handles the event.
    if (event->type() == QEvent::FontChange)
        fontChanged();
    QAbstractScrollArea::changeEvent(event);
}
