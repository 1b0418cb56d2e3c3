#include "textunits.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace {
// Characters looked at on either side of a position. Clusters are short; words are found in a
// larger window so that one finder serves a walk over many of them.
constexpr qsizetype clusterWindow = 256;
constexpr qsizetype wordWindow = 4096;
// A boundary found this close to a window's cut edge may not be one of the whole line (the rules
// look at the characters around, a dictionary at a word or so): the window moves on instead.
constexpr qsizetype context = 64;

// The boundaries of one kind in a line, found in a window that follows the positions asked for.
class Boundaries {
  public:
    Boundaries(QTextBoundaryFinder::BoundaryType type, QStringView line, qsizetype window)
        : m_type(type), m_line(line), m_window(window) {}

    // The first boundary after `pos`, or the line's length.
    qsizetype after(qsizetype pos) {
        for (;;) {
            if (pos >= m_line.size())
                return m_line.size();
            if (!covers(pos))
                look(pos);
            m_finder->setPosition(pos - m_from);
            const qsizetype b = m_finder->toNextBoundary();
            const qsizetype at = b < 0 ? m_to : m_from + b;
            if (trusted(at))
                return at;
            // None up to the window's trusted end: go on from there.
            const qsizetype edge = m_to - context;
            if (edge > pos)
                pos = edge;
            else
                look(pos);
        }
    }

    // The last boundary before `pos`, or 0.
    qsizetype before(qsizetype pos) {
        for (;;) {
            if (pos <= 0)
                return 0;
            if (!covers(pos))
                look(pos);
            m_finder->setPosition(pos - m_from);
            const qsizetype b = m_finder->toPreviousBoundary();
            const qsizetype at = b < 0 ? m_from : m_from + b;
            if (trusted(at))
                return at;
            const qsizetype edge = m_from + context;
            if (edge < pos)
                pos = edge;
            else
                look(pos);
        }
    }

  private:
    bool trusted(qsizetype at) const {
        return (m_from == 0 || at >= m_from + context) &&
               (m_to == m_line.size() || at <= m_to - context);
    }
    bool covers(qsizetype pos) const {
        return m_finder && (m_from == 0 || pos >= m_from + context) &&
               (m_to == m_line.size() || pos < m_to - context);
    }
    void look(qsizetype around) {
        m_from = std::max<qsizetype>(0, around - m_window);
        m_to = std::min(m_line.size(), around + m_window);
        m_finder.emplace(m_type, m_line.mid(m_from, m_to - m_from));
    }

    QTextBoundaryFinder::BoundaryType m_type;
    QStringView m_line;
    qsizetype m_window;
    qsizetype m_from = 0;
    qsizetype m_to = 0;
    std::optional<QTextBoundaryFinder> m_finder;
};

// Calls f with each code point of text[from, to) until it returns true; whether one did.
template <typename F> bool anyCodePoint(QStringView text, qsizetype from, qsizetype to, F f) {
    for (qsizetype i = from; i < to; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < to && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        if (f(c))
            return true;
    }
    return false;
}

bool isWord(QStringView line, qsizetype from, qsizetype to) {
    return anyCodePoint(line, from, to, [](char32_t c) { return QChar::isLetterOrNumber(c); });
}

// Pictographs and the marks that only emoji sequences use: a keycap, the emoji presentation
// selector, the skin tones (regional indicators and most pictographs are "other symbols").
bool isEmojiPart(char32_t c) {
    return QChar::category(c) == QChar::Symbol_Other || c == 0x20E3 || c == 0xFE0F ||
           (c >= 0x1F3FB && c <= 0x1F3FF);
}
} // namespace

namespace textunits {

qsizetype nextCluster(QStringView line, qsizetype column) {
    return Boundaries(QTextBoundaryFinder::Grapheme, line, clusterWindow).after(column);
}

qsizetype previousCluster(QStringView line, qsizetype column) {
    return Boundaries(QTextBoundaryFinder::Grapheme, line, clusterWindow).before(column);
}

qsizetype clusterStart(QStringView line, qsizetype column) {
    if (column <= 0 || column >= line.size())
        return std::clamp<qsizetype>(column, 0, line.size());
    return previousCluster(line, column + 1);
}

qsizetype longestCluster(QStringView line) {
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, line);
    qsizetype longest = 0;
    for (qsizetype from = 0, to; (to = clusters.toNextBoundary()) > 0; from = to)
        longest = std::max(longest, to - from);
    return longest;
}

qsizetype backspaceStart(QStringView line, qsizetype column) {
    const qsizetype start = previousCluster(line, column);
    if (column - start <= 1 || anyCodePoint(line, start, column, isEmojiPart))
        return start;
    const bool pair = line[column - 1].isLowSurrogate() && line[column - 2].isHighSurrogate();
    return column - (pair ? 2 : 1);
}

Piece pieceAt(QStringView line, qsizetype column) {
    Boundaries words(QTextBoundaryFinder::Word, line, wordWindow);
    const qsizetype to = words.after(column);
    const qsizetype from = words.before(column + 1);
    return {from, to, isWord(line, from, to)};
}

qsizetype nextWordStart(QStringView line, qsizetype column) {
    Boundaries words(QTextBoundaryFinder::Word, line, wordWindow);
    for (qsizetype at = words.after(column); at < line.size();) {
        const qsizetype end = words.after(at);
        if (isWord(line, at, end))
            return at;
        at = end;
    }
    return line.size();
}

qsizetype previousWordStart(QStringView line, qsizetype column) {
    Boundaries words(QTextBoundaryFinder::Word, line, wordWindow);
    for (qsizetype end = column; end > 0;) {
        const qsizetype at = words.before(end);
        if (isWord(line, at, end))
            return at;
        end = at;
    }
    return 0;
}

} // namespace textunits
