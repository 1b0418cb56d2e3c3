#include "textlayout.h"

#include "textunits.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
// Lines longer than the engine's limit keep the x position of every stride-th column, so that
// finding a place in a line of millions of characters costs at most one stride of additions.
constexpr qsizetype stride = 1024;
constexpr size_t cachedLongLines = 16;
// The most characters of a long line drawn at once: far more than a screen's width holds.
constexpr qsizetype maxCharactersDrawn = 2048;
// Laid-out lines kept: a screen's worth several times over.
constexpr size_t cachedLayouts = 256;

// Control characters are shown as their visible symbols rather than left out; the line and
// paragraph separators as a symbol too, since the engine would break the line at them.
char16_t displayChar(char16_t c) {
    if (c < 0x20 && c != u'\t')
        return static_cast<char16_t>(0x2400 + c);
    if (c == 0x7F)
        return 0x2421;
    if (c == 0x2028 || c == 0x2029)
        return 0x2424;
    return c;
}

// Adds the advances of d[from, end) to x for as long as they are known and add up alone (no
// tab, no surrogate). Kept out of line: inlined into a loop that also calls charEnd(), the
// compiler keeps the sum in memory, at twice the time a character.
struct KnownRun {
    qsizetype end;
    double x;
};
[[gnu::noinline]] KnownRun addKnownAdvances(const char16_t *d, qsizetype from, qsizetype end,
                                            const float *advances, double x) {
    qsizetype i = from;
    for (; i < end; ++i) {
        const char16_t c = d[i];
        const float advance = advances[c];
        if (advance < 0 || c == u'\t' || QChar::isSurrogate(c))
            break;
        x += advance;
    }
    return {i, x};
}

bool isRightToLeftClass(QChar::Direction d) {
    return d == QChar::DirR || d == QChar::DirAL || d == QChar::DirRLE || d == QChar::DirRLO ||
           d == QChar::DirRLI;
}
} // namespace

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

void TextLayout::setFont(const QFont &font) {
    m_font = font;
    m_plainFont = font;
    m_plainFont.setKerning(false); // advances then add up to exactly where glyphs are drawn
    m_metrics.emplace(m_plainFont);
    m_lineHeight = std::max(1, static_cast<int>(std::ceil(m_metrics->lineSpacing())));
    m_ascent = static_cast<int>(std::ceil(m_metrics->ascent()));
    m_tabWidth = std::max(1.0, 8 * m_metrics->horizontalAdvance(u' '));
    m_advances.assign(0x10000, -1.0f);
    m_wideAdvances.clear();
    clear();
}

void TextLayout::clear() {
    m_layouts.clear();
    m_checkpointCache.clear();
}

void TextLayout::setPreedit(qsizetype line, qsizetype column, const QString &text) {
    const auto forget = [this](qsizetype l) {
        m_layouts.remove_if([l](const auto &entry) { return entry.first == l; });
    };
    forget(m_preedit.line);
    m_preedit = text.isEmpty() ? Preedit{} : Preedit{line, column, text};
    forget(line);
}

QTextLayout *TextLayout::laidOut(qsizetype line, const LineText &text) const {
    if (text.size() > engineLimit) // also never decoded whole
        return nullptr;
    for (auto it = m_layouts.begin(); it != m_layouts.end(); ++it) {
        if (it->first == line) {
            m_layouts.splice(m_layouts.begin(), m_layouts, it);
            return m_layouts.front().second.get();
        }
    }
    if (textunits::longestCluster(text.whole()) > clusterLimit)
        return keep(line, nullptr); // kept as added up, not looked at again
    QString shown = text.whole().toString();
    for (QChar &c : shown)
        c = QChar(displayChar(c.unicode()));
    auto layout = std::make_unique<QTextLayout>(shown, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Every line starts at x = 0, also a right-to-left one: the text box moves it to the right.
    // The direction is the first strong character's, whatever the interface's language.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setTabStopDistance(m_tabWidth);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    if (m_preedit.line == line)
        layout->setPreeditArea(static_cast<int>(m_preedit.column), m_preedit.text);
    layout->beginLayout();
    QTextLine row = layout->createLine();
    if (row.isValid()) {
        row.setLineWidth(0);
        row.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return keep(line, std::move(layout));
}

QTextLayout *TextLayout::keep(qsizetype line, std::unique_ptr<QTextLayout> layout) const {
    m_layouts.emplace_front(line, std::move(layout));
    if (m_layouts.size() > cachedLayouts)
        m_layouts.pop_back();
    return m_layouts.front().second.get();
}

double TextLayout::width(qsizetype line, const LineText &text) const {
    if (QTextLayout *layout = laidOut(line, text)) {
        const QTextLine row = layout->lineAt(0);
        return row.isValid() ? std::max(row.horizontalAdvance(), row.naturalTextWidth()) : 0;
    }
    // A long line's width is kept and follows its edits: added up once, not at every key.
    LongLine &known = longLine(line);
    if (known.width < 0) {
        known.width = sumToColumn(line, text, text.size());
        // The checkpoints now reach the last stride; what lies after it is looked at here.
        bool tab = known.tabSeen;
        for (qsizetype i = (static_cast<qsizetype>(known.xs.size()) - 1) * stride;
             !tab && i < text.size(); ++i)
            tab = text[i] == u'\t';
        known.tabFree = !tab;
    }
    return known.width;
}

bool TextLayout::isRightToLeft(qsizetype line, const LineText &text) const {
    const QTextLayout *layout = laidOut(line, text);
    return layout && layout->textOption().textDirection() == Qt::RightToLeft;
}

bool TextLayout::hasVisualOrder(qsizetype line, const LineText &text) const {
    // Text being composed counts in the engine's positions: the caret moves logically there.
    if (m_preedit.line == line || !laidOut(line, text))
        return false;
    const QStringView whole = text.whole();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const char16_t c = whole[i].unicode();
        if (c < 0x0590) // nothing before Hebrew reads right to left
            continue;
        char32_t codePoint = c;
        if (QChar::isHighSurrogate(c) && i + 1 < whole.size() && whole[i + 1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(c, whole[++i].unicode());
        if (isRightToLeftClass(QChar::direction(codePoint)))
            return true;
    }
    return false;
}

qsizetype TextLayout::visualStep(qsizetype line, const LineText &text, qsizetype column,
                                 bool toRight) const {
    QTextLayout *layout = laidOut(line, text);
    if (!layout)
        return -1;
    const int from = static_cast<int>(std::clamp<qsizetype>(column, 0, text.size()));
    const int to = toRight ? layout->rightCursorPosition(from) : layout->leftCursorPosition(from);
    return to == from ? -1 : to;
}

double TextLayout::cursorToX(qsizetype line, const LineText &text, qsizetype column,
                             qsizetype preeditCursor) const {
    if (QTextLayout *layout = laidOut(line, text)) {
        const QTextLine row = layout->lineAt(0);
        if (!row.isValid())
            return 0;
        // Positions in the engine count the text being composed where it stands.
        qsizetype at = std::clamp<qsizetype>(column, 0, text.size());
        if (m_preedit.line == line && at >= m_preedit.column)
            at += at == m_preedit.column ? preeditCursor : m_preedit.text.size();
        return row.cursorToX(static_cast<int>(at));
    }
    return sumToColumn(line, text, column);
}

qsizetype TextLayout::xToCursor(qsizetype line, const LineText &text, double x) const {
    if (QTextLayout *layout = laidOut(line, text)) {
        const QTextLine row = layout->lineAt(0);
        if (!row.isValid())
            return 0;
        qsizetype at = row.xToCursor(x, QTextLine::CursorBetweenCharacters);
        if (m_preedit.line == line && at > m_preedit.column)
            at = std::max(m_preedit.column, at - m_preedit.text.size());
        return std::clamp<qsizetype>(at, 0, text.size());
    }
    return columnAtX(line, text, x, true);
}

std::pair<double, double> TextLayout::characterEdges(qsizetype line, const LineText &text,
                                                     qsizetype column, qsizetype end) const {
    column = std::clamp<qsizetype>(column, 0, text.size());
    end = std::clamp<qsizetype>(end, column, text.size());
    QTextLayout *layout = laidOut(line, text);
    if (!layout)
        return {sumToColumn(line, text, column), sumToColumn(line, text, end)};
    const QTextLine row = layout->lineAt(0);
    if (!row.isValid())
        return {0, 0};
    const bool tab = end - column == 1 && text[column] == u'\t';
    if (m_preedit.line == line && column >= m_preedit.column) {
        column += m_preedit.text.size();
        end += m_preedit.text.size();
    }
    // A tab's glyph knows nothing of tab stops: its box runs from one caret place to the next.
    if (tab) {
        const double a = row.cursorToX(static_cast<int>(column));
        const double b = row.cursorToX(static_cast<int>(end));
        return {std::min(a, b), std::max(a, b)};
    }
    // Not the caret's places at the two ends, which at a change of direction lie at the ends of
    // different runs, but where the glyphs of these very characters are placed.
    QRectF box;
    for (const QGlyphRun &run :
         row.glyphRuns(static_cast<int>(column), static_cast<int>(end - column)))
        box |= run.boundingRect();
    if (box.isNull()) {
        const double x = row.cursorToX(static_cast<int>(column));
        return {x, x};
    }
    return {box.left(), box.right()};
}

qsizetype TextLayout::characterAt(qsizetype line, const LineText &text, double x) const {
    if (x >= width(line, text))
        return text.size();
    if (QTextLayout *layout = laidOut(line, text)) {
        const QTextLine row = layout->lineAt(0);
        if (!row.isValid())
            return 0;
        qsizetype at = row.xToCursor(x, QTextLine::CursorOnCharacter);
        if (m_preedit.line == line && at > m_preedit.column)
            at = std::max(m_preedit.column, at - m_preedit.text.size());
        return std::clamp<qsizetype>(at, 0, std::max<qsizetype>(0, text.size() - 1));
    }
    return std::min(columnAtX(line, text, x, false), std::max<qsizetype>(0, text.size() - 1));
}

void TextLayout::draw(QPainter &painter, qsizetype line, const LineText &text, QPointF origin,
                      double left, double right, qsizetype selFrom, qsizetype selTo,
                      const QPalette &palette) const {
    QTextLayout *layout = laidOut(line, text);
    if (!layout)
        return drawSummed(painter, line, text, origin, left, right, selFrom, selTo, palette);
    const QTextLine row = layout->lineAt(0);
    if (!row.isValid())
        return;
    QList<QTextLayout::FormatRange> selections;
    if (selFrom < selTo) {
        QTextLayout::FormatRange selected;
        selected.start = static_cast<int>(selFrom);
        selected.length = static_cast<int>(selTo - selFrom);
        selected.format.setBackground(palette.brush(QPalette::Highlight));
        selected.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    if (m_preedit.line == line) {
        QTextLayout::FormatRange composing;
        composing.start = static_cast<int>(m_preedit.column);
        composing.length = static_cast<int>(m_preedit.text.size());
        composing.format.setFontUnderline(true);
        selections.append(composing);
    }
    // Every row has the same baseline, whatever fonts the engine fell back to for a script.
    const QPointF at(origin.x(), origin.y() + m_ascent - row.ascent());
    painter.setPen(palette.color(QPalette::Text));
    layout->draw(&painter, at, selections,
                 QRectF(origin.x() + left, origin.y(), right - left, m_lineHeight));
}

// --- the long-line path --------------------------------------------------------------------

double TextLayout::advanceOf(char16_t c) const {
    float &advance = m_advances[c];
    if (advance < 0)
        advance = static_cast<float>(m_metrics->horizontalAdvance(QChar(displayChar(c))));
    return advance;
}

double TextLayout::advanceOf(char32_t codePoint) const {
    // Kept too: a character the font lacks is measured through the font fallback, which asks
    // fontconfig each time (40 lines of 2,000 musical marks took 160-330 ms a key).
    const auto [it, added] = m_wideAdvances.try_emplace(codePoint, 0.0f);
    if (added)
        it->second =
            static_cast<float>(m_metrics->horizontalAdvance(QString::fromUcs4(&codePoint, 1)));
    return it->second;
}

template <typename Text> double TextLayout::charEnd(const Text &line, qsizetype i, double x) const {
    ++m_summed;
    const char16_t c = line[i].unicode();
    if (c == u'\t')
        return (std::floor(x / m_tabWidth) + 1) * m_tabWidth;
    if (QChar::isHighSurrogate(c) && i + 1 < line.size() && line[i + 1].isLowSurrogate())
        return x + advanceOf(QChar::surrogateToUcs4(c, line[i + 1].unicode()));
    if (QChar::isLowSurrogate(c) && i > 0 && line[i - 1].isHighSurrogate())
        return x; // counted with its high half
    return x + advanceOf(c);
}

TextLayout::LongLine &TextLayout::longLine(qsizetype line) const {
    for (auto it = m_checkpointCache.begin(); it != m_checkpointCache.end(); ++it) {
        if (it->first == line) {
            m_checkpointCache.splice(m_checkpointCache.begin(), m_checkpointCache, it);
            return m_checkpointCache.front().second;
        }
    }
    m_checkpointCache.emplace_front(line, LongLine{});
    if (m_checkpointCache.size() > cachedLongLines)
        m_checkpointCache.pop_back();
    return m_checkpointCache.front().second;
}

// Works out checkpoints up to the one of column upTo * stride (or the line's last one).
void TextLayout::extendCheckpoints(LongLine &known, const LineText &text, qsizetype upTo) const {
    std::vector<double> &xs = known.xs;
    while (static_cast<qsizetype>(xs.size()) <= upTo &&
           static_cast<qsizetype>(xs.size()) * stride <= text.size()) {
        const qsizetype from = (static_cast<qsizetype>(xs.size()) - 1) * stride;
        double x = xs.back();
        // A stride never crosses the start of a part of a long line: it is read in one go.
        qsizetype partStart = 0;
        const QString part = text.partAt(from, &partStart);
        const char16_t *d = QStringView(part).utf16() + (from - partStart);
        // Runs of characters whose advance is known already are added up here, in a loop that
        // calls nothing (so the sum stays in a register); tabs, surrogates and characters not
        // measured yet go through charEnd(). The sum is the same, in the same order.
        const float *advances = m_advances.data();
        for (qsizetype i = 0; i < stride;) {
            const KnownRun run = addKnownAdvances(d, i, stride, advances, x);
            m_summed += run.end - i;
            i = run.end;
            x = run.x;
            if (i < stride) {
                known.tabSeen = known.tabSeen || d[i] == u'\t';
                x = charEnd(text, from + i, x);
                ++i;
            }
        }
        xs.push_back(x);
    }
}

TextLayout::Run TextLayout::measure(QStringView text) const {
    Run run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\t' || c == u'\r' || c == u'\n')
            run.plain = false;
        run.advance = charEnd(text, i, run.advance);
    }
    return run;
}

void TextLayout::textEdited(qsizetype line, qsizetype column, qsizetype removedLines,
                            qsizetype insertedLines, Run removed, Run inserted) {
    const qsizetype shift = insertedLines - removedLines;
    const qsizetype lastTouched = line + removedLines;
    // Engine layouts are cheap to make again: the edited lines and their neighbours go.
    for (auto it = m_layouts.begin(); it != m_layouts.end();) {
        if (it->first >= line - 1 && it->first <= lastTouched + 1) {
            it = m_layouts.erase(it);
            continue;
        }
        if (it->first > lastTouched)
            it->first += shift;
        ++it;
    }
    // A long line keeps what lies before the change.
    for (auto it = m_checkpointCache.begin(); it != m_checkpointCache.end();) {
        if (it->first == line) {
            LongLine &l = it->second;
            l.xs.resize(std::min(l.xs.size(), static_cast<size_t>(column / stride + 1)));
            const bool additive = l.width >= 0 && l.tabFree && removedLines == 0 &&
                                  insertedLines == 0 && removed.plain && inserted.plain;
            l.width = additive ? l.width + inserted.advance - removed.advance : -1;
        } else if (it->first > line && it->first <= lastTouched + 1) {
            it = m_checkpointCache.erase(it);
            continue;
        } else if (it->first > lastTouched) {
            it->first += shift;
        }
        ++it;
    }
}

double TextLayout::sumToColumn(qsizetype line, const LineText &text, qsizetype column) const {
    column = std::clamp<qsizetype>(column, 0, text.size());
    qsizetype i = 0;
    double x = 0;
    if (text.size() > stride) {
        LongLine &known = longLine(line);
        const std::vector<double> &xs = known.xs;
        const qsizetype k = column / stride;
        extendCheckpoints(known, text, k);
        x = xs[static_cast<size_t>(k)];
        i = k * stride;
    }
    for (; i < column; ++i)
        x = charEnd(text, i, x);
    return x;
}

qsizetype TextLayout::columnAtX(qsizetype line, const LineText &text, double x, bool nearest,
                                double *start) const {
    qsizetype i = 0;
    double cx = 0;
    if (text.size() > stride) {
        LongLine &known = longLine(line);
        const std::vector<double> &xs = known.xs;
        // Only as far along the line as x lies.
        while (xs.back() <= x && static_cast<qsizetype>(xs.size()) * stride <= text.size())
            extendCheckpoints(known, text, static_cast<qsizetype>(xs.size()));
        const auto k =
            std::max<std::ptrdiff_t>(0, std::upper_bound(xs.begin(), xs.end(), x) - xs.begin() - 1);
        i = k * stride;
        cx = xs[static_cast<size_t>(k)];
    }
    for (; i < text.size(); ++i) {
        const double nx = charEnd(text, i, cx);
        if (nx > cx && x < (nearest ? (cx + nx) / 2 : nx))
            break;
        cx = nx;
    }
    // Never between the halves of a surrogate pair.
    if (i > 0 && i < text.size() && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
        --i;
    if (start)
        *start = cx;
    return i;
}

void TextLayout::drawSummed(QPainter &painter, qsizetype line, const LineText &text, QPointF origin,
                            double left, double right, qsizetype selFrom, qsizetype selTo,
                            const QPalette &palette) const {
    painter.save();
    painter.setFont(m_plainFont);
    const double y = origin.y();
    QRectF selected;
    if (selFrom < selTo) {
        const double xa = sumToColumn(line, text, selFrom);
        const double xb = sumToColumn(line, text, selTo);
        selected = QRectF(origin.x() + xa, y, xb - xa, m_lineHeight);
        painter.fillRect(selected, palette.highlight());
    }
    double x = 0;
    const qsizetype firstColumn = columnAtX(line, text, left, false, &x);
    auto drawText = [&](const QColor &color) {
        painter.setPen(color);
        QString run;
        double runX = x;
        auto flush = [&] {
            if (!run.isEmpty())
                painter.drawText(QPointF(origin.x() + runX, y + m_ascent), run);
            run.clear();
        };
        double cx = x;
        qsizetype i = firstColumn;
        // Characters that take no room (a million combining accents on one letter) would all be
        // drawn, and shaped, at one place: no more are drawn than any screen could show.
        const qsizetype last = std::min(text.size(), firstColumn + maxCharactersDrawn);
        // Nor more marks on one character than clusterLimit: drawn on the same place, they
        // would be shaped together in a time that grows with the square of their number.
        qsizetype marks = 0;
        for (; i < last && cx < right; ++i) {
            const double nx = charEnd(text, i, cx);
            if (!text[i].isLowSurrogate()) { // the high half counted the pair
                char32_t c = text[i].unicode();
                if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                    text[i + 1].isLowSurrogate())
                    c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
                marks = QChar::isMark(c) ? marks + 1 : 0;
            }
            if (text[i] == u'\t') {
                flush();
            } else if (marks <= clusterLimit) {
                if (run.isEmpty())
                    runX = cx;
                run += QChar(displayChar(text[i].unicode()));
            }
            cx = nx;
        }
        if (i < text.size() && text[i].isLowSurrogate() && marks <= clusterLimit)
            run += text[i];
        flush();
    };
    if (selected.isEmpty()) {
        drawText(palette.color(QPalette::Text));
    } else {
        const QRectF band(origin.x() + left, y, right - left, m_lineHeight);
        painter.setClipRegion(
            QRegion(band.toAlignedRect()).subtracted(QRegion(selected.toAlignedRect())));
        drawText(palette.color(QPalette::Text));
        painter.setClipRect(selected);
        drawText(palette.color(QPalette::HighlightedText));
    }
    // Text being composed, over the line at its place: this path does no layout of its own.
    if (m_preedit.line == line) {
        QFont underlined = m_plainFont;
        underlined.setUnderline(true);
        painter.setClipping(false);
        painter.setFont(underlined);
        const double px = origin.x() + sumToColumn(line, text, m_preedit.column);
        const double width = QFontMetricsF(underlined).horizontalAdvance(m_preedit.text);
        painter.fillRect(QRectF(px, y, width, m_lineHeight), palette.base());
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(QPointF(px, y + m_ascent), m_preedit.text);
    }
    painter.restore();
}
