#include "textbox.h"

#include "accessibleevents.h"
#include "textclipboard.h"
#include "textunits.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace {
constexpr int marginLeft = 3;
constexpr int marginTop = 1;
// What input methods are told of the text around the cursor, and of the selection, at most.
constexpr qsizetype inputMethodWindow = 1024;

int clampToInt(double value) {
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(INT_MAX / 2)));
}

// The most steps a scroll bar's range holds; tests make it smaller.
int scrollBarLimit = INT_MAX / 2;
} // namespace

TextBox::TextBox(QWidget *parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TextBox::horizontalScrollBarMoved);
    fontChanged();
}

void TextBox::setText(const QString &text) {
    const QString old = m_lines.text();
    m_lines.setText(text);
    m_history.clear();
    m_preedit.clear();
    m_layout.setPreedit(-1, 0, {});
    m_cursor = m_anchor = 0;
    m_wantedX = -1;
    m_layout.clear();
    m_contentWidth = 0;
    noteLineWidth(m_lines.longestLine());
    verticalScrollBar()->setValue(0);
    setScrollX(0);
    updateScrollBars();
    viewport()->update();
    if (accessibleEventsWanted()) {
        // The change events carry the texts themselves to the screen reader; for a large file
        // the caret's move makes it read afresh instead.
        if (old.size() + text.size() <= 1024 * 1024) {
            QAccessibleTextUpdateEvent event(this, 0, old, text);
            sendAccessibleEvent(&event);
        }
        QAccessibleTextCursorEvent caret(this, 0);
        sendAccessibleEvent(&caret);
    }
}

void TextBox::replaceRange(qsizetype from, qsizetype to, const QString &text) {
    from = std::clamp<qsizetype>(from, 0, this->text().size());
    to = std::clamp<qsizetype>(to, from, this->text().size());
    if (from == to && text.isEmpty())
        return;
    m_history.closeStep();
    edit(from, to - from, text, EditHistory::Kind::Other);
}

void TextBox::scrollToPosition(qsizetype pos) {
    ensureVisible(std::clamp<qsizetype>(pos, 0, text().size()));
    viewport()->update();
}

void TextBox::notifyChange(qsizetype position, const QString &removed, const QString &inserted) {
    if (!accessibleEventsWanted())
        return;
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, static_cast<int>(position), removed);
        sendAccessibleEvent(&event);
    }
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(this, static_cast<int>(position), inserted);
        sendAccessibleEvent(&event);
    }
}

void TextBox::setSelection(qsizetype anchor, qsizetype cursor) {
    const qsizetype size = text().size();
    m_history.closeStep();
    m_anchor = std::clamp<qsizetype>(anchor, 0, size);
    moveCursor(std::clamp<qsizetype>(cursor, 0, size), true);
    publishSelection();
}

namespace {
std::function<void(const QMimeData &)> &primaryHook() {
    static std::function<void(const QMimeData &)> hook;
    return hook;
}
} // namespace

void TextBox::setPrimarySelectionHook(std::function<void(const QMimeData &)> hook) {
    primaryHook() = std::move(hook);
}

void TextBox::publishSelection() const {
    if (m_cursor == m_anchor)
        return;
    if (primaryHook())
        primaryHook()(SelectionMimeData(selectedText()));
    else if (QGuiApplication::clipboard()->supportsSelection())
        copy(QClipboard::Selection);
}

QString TextBox::selectedText() const {
    const qsizetype from = std::min(m_cursor, m_anchor);
    return text().mid(from, std::max(m_cursor, m_anchor) - from);
}

void TextBox::copy(QClipboard::Mode mode) const {
    if (m_cursor == m_anchor)
        return;
    // Other programs here expect LF between lines; the conversion waits until one asks.
    QGuiApplication::clipboard()->setMimeData(new SelectionMimeData(selectedText()), mode);
}

void TextBox::cut() {
    copy();
    replaceSelection({});
}

void TextBox::paste(QClipboard::Mode mode) {
    replaceSelection(withCrLfEnds(QGuiApplication::clipboard()->text(mode)));
}

void TextBox::undo() {
    if (!m_history.canUndo())
        return;
    const TextChange &change = m_history.takeUndo();
    replaceText(change.position, change.inserted.size(), change.removed);
    notifyChange(change.position, change.inserted, change.removed);
    m_anchor = std::clamp<qsizetype>(change.anchorBefore, 0, text().size());
    moveCursor(std::clamp<qsizetype>(change.cursorBefore, 0, text().size()), true);
}

void TextBox::redo() {
    if (!m_history.canRedo())
        return;
    const TextChange &change = m_history.takeRedo();
    replaceText(change.position, change.removed.size(), change.inserted);
    notifyChange(change.position, change.removed, change.inserted);
    moveCursor(change.position + change.inserted.size(), false);
}

qsizetype TextBox::nextCharacter(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype start = m_lines.lineStart(line);
    if (pos - start >= m_lines.lineLength(line))
        return m_lines.nextPosition(pos); // over the line end
    return start + textunits::nextCluster(m_lines.line(line), pos - start);
}

qsizetype TextBox::previousCharacter(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype start = m_lines.lineStart(line);
    const qsizetype column = pos - start;
    if (column == 0 || column > m_lines.lineLength(line))
        return m_lines.previousPosition(pos); // over a line end, or out of the middle of one
    return start + textunits::previousCluster(m_lines.line(line), column);
}

qsizetype TextBox::backspaceStart(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype start = m_lines.lineStart(line);
    const qsizetype column = pos - start;
    if (column == 0 || column > m_lines.lineLength(line))
        return m_lines.previousPosition(pos);
    return start + textunits::backspaceStart(m_lines.line(line), column);
}

qsizetype TextBox::nextWord(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype start = m_lines.lineStart(line);
    if (pos - start >= m_lines.lineLength(line))
        return m_lines.nextPosition(pos); // over the line end
    return start + textunits::nextWordStart(m_lines.line(line), pos - start);
}

qsizetype TextBox::previousWord(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype start = m_lines.lineStart(line);
    const qsizetype column = pos - start;
    if (column == 0 || column > m_lines.lineLength(line))
        return m_lines.previousPosition(pos);
    return start + textunits::previousWordStart(m_lines.line(line), column);
}

qsizetype TextBox::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

double TextBox::horizontalOffset() const {
    return m_scrollX;
}

void TextBox::setScrollBarLimitForTesting(int steps) {
    scrollBarLimit = steps > 0 ? steps : INT_MAX / 2;
}

void TextBox::setScrollX(double x) {
    m_scrollX = std::clamp(x, 0.0, m_maxScrollX);
    QScrollBar *h = horizontalScrollBar();
    const int value = m_scrollX >= m_maxScrollX
                          ? h->maximum()
                          : static_cast<int>(std::lround(m_scrollX / m_scrollUnit));
    m_settingScrollBar = true;
    h->setValue(std::min(value, h->maximum()));
    m_settingScrollBar = false;
    viewport()->update();
}

void TextBox::horizontalScrollBarMoved(int value) {
    if (m_settingScrollBar)
        return;
    // The scroll bar's own moves, by the user: its steps are scroll units of pixels.
    m_scrollX = value >= horizontalScrollBar()->maximum()
                    ? m_maxScrollX
                    : std::min(m_maxScrollX, value * m_scrollUnit);
    viewport()->update();
}

int TextBox::visibleLines() const {
    return std::max(1, (viewport()->height() - marginTop) / m_layout.lineHeight());
}

double TextBox::xOf(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype column = pos - m_lines.lineStart(line);
    return m_layout.cursorToX(line, m_lines.line(line), column,
                              pos == m_cursor ? m_preeditCursor : 0);
}

QPointF TextBox::positionToPoint(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    return {xOf(pos) - horizontalOffset() + marginLeft,
            static_cast<double>((line - firstVisibleLine()) * m_layout.lineHeight() + marginTop)};
}

qsizetype TextBox::lineAtY(double y) const {
    const auto row = static_cast<qsizetype>(std::floor((y - marginTop) / m_layout.lineHeight()));
    return std::clamp<qsizetype>(firstVisibleLine() + row, 0, m_lines.lineCount() - 1);
}

qsizetype TextBox::pointToPosition(QPointF point) const {
    const qsizetype line = lineAtY(point.y());
    return m_lines.lineStart(line) +
           m_layout.xToCursor(line, m_lines.line(line),
                              point.x() - marginLeft + horizontalOffset());
}

QRectF TextBox::characterBox(qsizetype pos) const {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype start = m_lines.lineStart(line);
    const QStringView text = m_lines.line(line);
    const QPointF at = positionToPoint(pos);
    if (pos - start >= text.size())
        return {at.x(), at.y(), m_layout.averageCharWidth(), double(m_layout.lineHeight())};
    const auto [left, right] =
        m_layout.characterEdges(line, text, pos - start, nextCharacter(pos) - start);
    const double shift = marginLeft - horizontalOffset();
    return {left + shift, at.y(), right - left, double(m_layout.lineHeight())};
}

std::pair<qsizetype, qsizetype> TextBox::wordAtPoint(QPointF point) const {
    const qsizetype line = lineAtY(point.y());
    const qsizetype start = m_lines.lineStart(line);
    const QStringView text = m_lines.line(line);
    const qsizetype column =
        m_layout.characterAt(line, text, point.x() - marginLeft + horizontalOffset());
    if (column >= text.size()) // right of the line's end: the line end
        return {start + text.size(), m_lines.nextPosition(start + text.size())};
    const textunits::Piece piece = textunits::pieceAt(text, column);
    if (piece.word)
        return {start + piece.from, start + piece.to};
    const qsizetype cluster = textunits::clusterStart(text, column);
    return {start + cluster, start + textunits::nextCluster(text, cluster)};
}

QRect TextBox::cursorRect() const {
    const QPointF at = positionToPoint(m_cursor);
    return QRect(static_cast<int>(std::floor(at.x())), static_cast<int>(at.y()), 1,
                 m_layout.lineHeight());
}

void TextBox::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette &pal = palette();
    const double left = horizontalOffset() - marginLeft;
    const double right = left + viewport()->width();
    const qsizetype selFrom = std::min(m_cursor, m_anchor);
    const qsizetype selTo = std::max(m_cursor, m_anchor);
    const int lineHeight = m_layout.lineHeight();
    double widestInView = 0;

    int y = marginTop;
    for (qsizetype line = firstVisibleLine();
         line < m_lines.lineCount() && y < viewport()->height(); ++line, y += lineHeight) {
        const QStringView text = m_lines.line(line);
        const qsizetype start = m_lines.lineStart(line);
        const qsizetype a = std::clamp<qsizetype>(selFrom - start, 0, text.size());
        const qsizetype b = std::clamp<qsizetype>(selTo - start, 0, text.size());
        m_layout.draw(painter, line, text, QPointF(-left, y), left, right, a, b, pal);
        const double width = m_layout.width(line, text);
        if (selFrom <= start + text.size() && selTo > start + text.size()) // the line end too
            painter.fillRect(QRectF(width - left, y, m_layout.averageCharWidth(), lineHeight),
                             pal.highlight());
        widestInView = std::max(widestInView, width);
    }
    if (m_cursorShown && hasFocus()) {
        const QPointF at = positionToPoint(m_cursor);
        painter.fillRect(QRectF(std::floor(at.x()), at.y(), 1, lineHeight),
                         pal.color(QPalette::Text));
    }
    // The scroll range starts from the line with the most characters; a line in view that is
    // wider in pixels widens it.
    if (widestInView > m_contentWidth) {
        m_contentWidth = widestInView;
        QMetaObject::invokeMethod(this, &TextBox::updateScrollBars, Qt::QueuedConnection);
    }
}

void TextBox::fontChanged() {
    m_layout.setFont(font());
    m_contentWidth = 0;
    noteLineWidth(m_lines.longestLine());
    updateScrollBars();
    viewport()->update();
}

void TextBox::noteLineWidth(qsizetype line) {
    const double width = m_layout.width(line, m_lines.line(line));
    if (width > m_contentWidth) {
        m_contentWidth = width;
        updateScrollBars();
    }
}

void TextBox::updateScrollBars() {
    const int lines = visibleLines();
    QScrollBar *v = verticalScrollBar();
    v->setRange(0, clampToInt(static_cast<double>(m_lines.lineCount() - lines)));
    v->setPageStep(lines);
    v->setSingleStep(1);
    // The horizontal position is kept in pixels as a double; the scroll bar, whose range is an
    // int, moves in units of as many pixels as it takes to hold the widest line.
    QScrollBar *h = horizontalScrollBar();
    const int width = viewport()->width();
    m_maxScrollX = std::max(0.0, std::ceil(m_contentWidth) + 2 * marginLeft + 1 - width);
    m_scrollUnit = std::max(1.0, std::ceil(m_maxScrollX / scrollBarLimit));
    m_settingScrollBar = true;
    h->setRange(0, static_cast<int>(std::ceil(m_maxScrollX / m_scrollUnit)));
    h->setPageStep(std::max(1, static_cast<int>(width / m_scrollUnit)));
    h->setSingleStep(
        std::max(1, static_cast<int>(2 * std::floor(m_layout.averageCharWidth()) / m_scrollUnit)));
    m_settingScrollBar = false;
    setScrollX(m_scrollX);
}

void TextBox::ensureVisible(qsizetype pos) {
    const qsizetype line = m_lines.lineOf(pos);
    QScrollBar *v = verticalScrollBar();
    const int lines = visibleLines();
    if (line < v->value())
        v->setValue(static_cast<int>(line));
    else if (line >= v->value() + lines)
        v->setValue(static_cast<int>(line - lines + 1));

    const double x = xOf(pos);
    if (x > m_contentWidth) {
        m_contentWidth = x;
        updateScrollBars();
    }
    const int width = viewport()->width() - 2 * marginLeft - 1;
    if (x < m_scrollX)
        setScrollX(x - width / 4.0);
    else if (x > m_scrollX + width)
        setScrollX(x - width * 3 / 4.0);
}

void TextBox::moveCursor(qsizetype pos, bool extend, bool keepColumn) {
    const bool selectionBefore = m_cursor != m_anchor;
    m_cursor = pos;
    if (!extend)
        m_anchor = pos;
    if (!keepColumn)
        m_wantedX = -1;
    ensureCursorVisible();
    restartBlink();
    viewport()->update();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    if (accessibleEventsWanted()) {
        QAccessibleTextCursorEvent caret(this, static_cast<int>(m_cursor));
        sendAccessibleEvent(&caret);
        if (extend || selectionBefore) {
            QAccessibleTextSelectionEvent selection(this,
                                                    static_cast<int>(std::min(m_cursor, m_anchor)),
                                                    static_cast<int>(std::max(m_cursor, m_anchor)));
            sendAccessibleEvent(&selection);
        }
    }
}

void TextBox::replaceText(qsizetype pos, qsizetype length, const QString &with) {
    const qsizetype line = m_lines.lineOf(pos);
    const qsizetype column = pos - m_lines.lineStart(line);
    const qsizetype removedLines = m_lines.lineOf(pos + length) - line;
    const qsizetype linesBefore = m_lines.lineCount();
    const bool whole = pos == 0 && length == text().size();
    const TextLayout::Run removed =
        whole ? TextLayout::Run{} : m_layout.measure(QStringView(text()).mid(pos, length));
    m_lines.replace(pos, length, with);
    if (whole)
        m_layout.clear();
    else
        m_layout.textEdited(line, column, removedLines,
                            removedLines + m_lines.lineCount() - linesBefore, removed,
                            m_layout.measure(with));
    if (!m_preedit.isEmpty()) {
        const qsizetype at = m_lines.lineOf(m_cursor);
        m_layout.setPreedit(at, m_cursor - m_lines.lineStart(at), m_preedit);
    }
    // Only the lines the change made can be wider than before; the widest one is not walked
    // again, since the scroll range never has to shrink.
    noteLineWidth(line);
    noteLineWidth(m_lines.lineOf(pos + with.size()));
}

void TextBox::edit(qsizetype from, qsizetype length, const QString &replacement,
                   EditHistory::Kind kind) {
    // The whole text is handed to the history as it is, not copied.
    TextChange change{from, length == text().size() ? text() : text().mid(from, length),
                      replacement, m_anchor, m_cursor};
    m_cursor = m_anchor = from + replacement.size();
    replaceText(from, length, replacement);
    notifyChange(from, change.removed, replacement);
    m_history.record(std::move(change), kind);
    updateScrollBars();
    moveCursor(m_cursor, false);
}

void TextBox::replaceSelection(const QString &replacement, EditHistory::Kind kind) {
    const qsizetype from = std::min(m_cursor, m_anchor);
    const qsizetype length = std::max(m_cursor, m_anchor) - from;
    if (length == 0 && replacement.isEmpty())
        return;
    edit(from, length, replacement, kind);
}

void TextBox::restartBlink() {
    m_cursorShown = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

bool TextBox::moveByKey(QKeyEvent *event) {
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
            target = nextCharacter(m_cursor);
            break;
        case PrevChar:
            target = previousCharacter(m_cursor);
            break;
        case NextWord:
            target = nextWord(m_cursor);
            break;
        case PrevWord:
            target = previousWord(m_cursor);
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
            if (m_wantedX < 0)
                m_wantedX = xOf(m_cursor);
            const qsizetype to = std::clamp<qsizetype>(line + lineStep, 0, m_lines.lineCount() - 1);
            if (std::abs(lineStep) > 1)
                verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                              static_cast<int>(lineStep));
            target = m_lines.lineStart(to) + m_layout.xToCursor(to, m_lines.line(to), m_wantedX);
        }
        m_history.closeStep();
        moveCursor(target, select, vertical);
        if (select)
            publishSelection();
        return true;
    }
    return false;
}

void TextBox::keyPressEvent(QKeyEvent *event) {
    if (event == QKeySequence::Undo) {
        undo();
        return;
    }
    // Ctrl+Shift+Z and Ctrl+Y both redo, whatever the desktop's own binding.
    if (event == QKeySequence::Redo ||
        event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        event->keyCombination() ==
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
        redo();
        return;
    }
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
    if (moveByKey(event))
        return;

    const bool hasSelection = m_cursor != m_anchor;
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (hasSelection) {
            replaceSelection({}, EditHistory::Kind::Deleting);
        } else if (const qsizetype from = backspaceStart(m_cursor); from < m_cursor) {
            edit(from, m_cursor - from, {}, EditHistory::Kind::Deleting);
        }
        return;
    case Qt::Key_Delete:
        if (hasSelection) {
            replaceSelection({}, EditHistory::Kind::Deleting);
        } else if (const qsizetype to = nextCharacter(m_cursor); to > m_cursor) {
            edit(m_cursor, to - m_cursor, {}, EditHistory::Kind::Deleting);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        replaceSelection(QStringLiteral("\r\n"), EditHistory::Kind::Typing);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // By code point: a character outside the first plane arrives as a surrogate pair.
    if (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().front())) {
        replaceSelection(typed, EditHistory::Kind::Typing);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event) {
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        // The replacement range counts from the cursor.
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            const qsizetype from = m_cursor + event->replacementStart();
            m_anchor = std::clamp<qsizetype>(from, 0, text().size());
            m_cursor = std::clamp<qsizetype>(from + event->replacementLength(), 0, text().size());
        }
        replaceSelection(event->commitString(), EditHistory::Kind::Typing);
    }
    m_preedit = event->preeditString();
    m_preeditCursor = m_preedit.size();
    for (const QInputMethodEvent::Attribute &a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor)
            m_preeditCursor = std::clamp<qsizetype>(a.start, 0, m_preedit.size());
    }
    if (m_preedit.isEmpty())
        m_preeditCursor = 0;
    const qsizetype line = m_lines.lineOf(m_cursor);
    m_layout.setPreedit(line, m_cursor - m_lines.lineStart(line), m_preedit);
    ensureCursorVisible();
    viewport()->update();
    event->accept();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Input methods get the cursor's line, or a window of it around the cursor.
    const qsizetype line = m_lines.lineOf(m_cursor);
    const qsizetype start = m_lines.lineStart(line);
    const QStringView lineText = m_lines.line(line);
    const qsizetype column = m_cursor - start;
    const qsizetype from = std::max<qsizetype>(0, column - inputMethodWindow / 2);
    const QStringView around = lineText.mid(from, inputMethodWindow);
    const auto inWindow = [&](qsizetype pos) {
        return static_cast<int>(std::clamp<qsizetype>(pos - start - from, 0, around.size()));
    };
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
        return QRectF(cursorRect().translated(viewport()->geometry().topLeft()));
    case Qt::ImAnchorRectangle: {
        const QPointF at = positionToPoint(m_anchor) + viewport()->geometry().topLeft();
        return QRectF(at.x(), at.y(), 1, m_layout.lineHeight());
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return inWindow(m_cursor);
    case Qt::ImAnchorPosition:
        return inWindow(m_anchor);
    case Qt::ImSurroundingText:
        return around.toString();
    case Qt::ImTextBeforeCursor:
        return around.left(inWindow(m_cursor)).toString();
    case Qt::ImTextAfterCursor:
        return around.mid(inWindow(m_cursor)).toString();
    case Qt::ImCurrentSelection: {
        const qsizetype selFrom = std::min(m_cursor, m_anchor);
        const qsizetype length =
            std::min(std::max(m_cursor, m_anchor) - selFrom, inputMethodWindow);
        return text().mid(selFrom, length);
    }
    case Qt::ImAbsolutePosition:
        return static_cast<qlonglong>(m_cursor);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void TextBox::mousePressEvent(QMouseEvent *event) {
    m_history.closeStep();
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        moveCursor(pointToPosition(event->position()), false);
        paste(QClipboard::Selection);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const bool triple =
        m_doubleClicked &&
        event->timestamp() - m_doubleClickTime <
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_doubleClicked = false;
    if (triple) { // the line with its line end
        const qsizetype line = lineAtY(event->position().y());
        const qsizetype start = m_lines.lineStart(line);
        setSelection(start,
                     line + 1 < m_lines.lineCount() ? m_lines.lineStart(line + 1) : text().size());
        m_unitSelected = true;
        m_clickPoint = event->position();
        return;
    }
    m_unitSelected = false;
    moveCursor(pointToPosition(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        publishSelection();
}

void TextBox::contextMenuEvent(QContextMenuEvent *event) {
    const bool selected = m_cursor != m_anchor;
    QMenu menu(this);
    menu.addAction(tr("&Undo"), this, &TextBox::undo)->setEnabled(canUndo());
    menu.addAction(tr("&Redo"), this, &TextBox::redo)->setEnabled(canRedo());
    menu.addSeparator();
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
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // A word or line just selected stays until the pointer really moves.
    if (m_unitSelected &&
        (event->position() - m_clickPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    m_unitSelected = false;
    moveCursor(pointToPosition(event->position()), true);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const auto [from, to] = wordAtPoint(event->position());
    setSelection(from, to);
    m_doubleClicked = true;
    m_doubleClickTime = event->timestamp();
    m_unitSelected = true;
    m_clickPoint = event->position();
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
    if (event->timerId() != m_blink.timerId())
        return QAbstractScrollArea::timerEvent(event);
    m_cursorShown = !m_cursorShown;
    viewport()->update();
}

void TextBox::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TextBox::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        fontChanged();
    QAbstractScrollArea::changeEvent(event);
}
