#include "textlines.h"

#include "error.h"
#include "lineends.h"

#include <algorithm>

void TextLines::scanLineStarts(qsizetype from, qsizetype to, bool includeEnd,
                               std::vector<Offset> &starts) const {
    const auto *d = reinterpret_cast<const char16_t *>(m_text.constData());
    const qsizetype size = m_text.size();
    for (qsizetype i = findLineEnd(d + from, d + to) - d; i < to;
         i = findLineEnd(d + i + 1, d + to) - d) {
        if (d[i] == u'\r' && i + 1 < size && d[i + 1] == u'\n')
            ++i;
        if (i + 1 < to || includeEnd)
            starts.push_back(static_cast<Offset>(i + 1));
    }
}

namespace {
void checkLength(qsizetype length) {
    if (length > TextLines::maxTextLength)
        throw RuntimeError(QStringLiteral("The text is too long to show: %1 characters, the most "
                                          "a text box holds is %2.")
                               .arg(length)
                               .arg(TextLines::maxTextLength));
}
} // namespace

void TextLines::setText(const QString &text) {
    checkLength(text.size());
    m_text = text;
    m_starts.clear();
    m_starts.reserve(static_cast<size_t>(text.size() / 48 + 1));
    m_starts.push_back(0);
    scanLineStarts(0, m_text.size(), true, m_starts);
    // The longest line by its start-to-start distance, which counts its line end too: one
    // character for LF or CR, two for CR LF. A line of the greatest distance with a one-character
    // end is the longest there is; failing that, every line of that distance ends in CR LF and
    // any of them is as long as a line can be.
    Offset widestDistance = 0;
    for (size_t l = 1; l < m_starts.size(); ++l)
        widestDistance = std::max<Offset>(widestDistance, m_starts[l] - m_starts[l - 1]);
    m_longest = 0;
    m_longestLine = 0;
    for (size_t l = 1; l < m_starts.size(); ++l) {
        if (m_starts[l] - m_starts[l - 1] != widestDistance)
            continue;
        noteLength(static_cast<qsizetype>(l - 1));
        if (m_longest + 1 == widestDistance)
            break;
    }
    noteLength(lineCount() - 1);
}

qsizetype TextLines::lineLength(qsizetype line) const {
    const qsizetype start = lineStart(line);
    if (line + 1 >= lineCount())
        return m_text.size() - start;
    qsizetype end = lineStart(line + 1) - 1; // the last character of the line end
    if (m_text[end] == u'\n' && end > start && m_text[end - 1] == u'\r')
        --end;
    return end - start;
}

qsizetype TextLines::lineOf(qsizetype pos) const {
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), static_cast<Offset>(pos));
    return static_cast<qsizetype>(it - m_starts.begin()) - 1;
}

void TextLines::noteLength(qsizetype line) {
    const qsizetype length = lineLength(line);
    if (length > m_longest) {
        m_longest = length;
        m_longestLine = line;
    }
}

void TextLines::replace(qsizetype pos, qsizetype removed, const QString &inserted) {
    // The whole text at once (select all, then type, delete or undo): the new text is taken as
    // it is, shared with the caller, rather than copied into the old one's place.
    if (pos == 0 && removed == m_text.size()) {
        setText(inserted);
        return;
    }
    // A change can join or split the line ends next to it (a CR meeting an LF), so the lines
    // from the one before the change to the one after it are indexed again.
    const qsizetype first = std::max<qsizetype>(0, lineOf(pos) - 1);
    const qsizetype last = std::min(lineCount() - 1, lineOf(pos + removed) + 1);
    const qsizetype scanFrom = lineStart(first);
    const bool toTheEnd = last + 1 >= lineCount();
    const qsizetype oldEnd = toTheEnd ? m_text.size() : lineStart(last + 1);

    checkLength(m_text.size() - removed + inserted.size());
    m_text.replace(pos, removed, inserted);
    const qsizetype delta = inserted.size() - removed;

    std::vector<Offset> fresh{static_cast<Offset>(scanFrom)};
    scanLineStarts(scanFrom, oldEnd + delta, toTheEnd, fresh);
    const auto firstIt = m_starts.begin() + first;
    const auto tail = m_starts.erase(firstIt, m_starts.begin() + last + 1);
    const auto afterFresh = m_starts.insert(tail, fresh.begin(), fresh.end()) +
                            static_cast<std::ptrdiff_t>(fresh.size());
    for (auto it = afterFresh; it != m_starts.end(); ++it)
        *it = static_cast<Offset>(*it + delta);

    if (m_longestLine > last)
        m_longestLine += static_cast<qsizetype>(fresh.size()) - (last + 1 - first);
    for (qsizetype l = first; l < first + static_cast<qsizetype>(fresh.size()); ++l)
        noteLength(l);
    m_longestLine = std::min(m_longestLine, lineCount() - 1);
}

qsizetype TextLines::nextPosition(qsizetype pos) const {
    if (pos >= m_text.size())
        return m_text.size();
    const QChar c = m_text[pos];
    if (pos + 1 < m_text.size()) {
        const QChar n = m_text[pos + 1];
        if ((c == u'\r' && n == u'\n') || (c.isHighSurrogate() && n.isLowSurrogate()))
            return pos + 2;
    }
    return pos + 1;
}

qsizetype TextLines::previousPosition(qsizetype pos) const {
    if (pos <= 0)
        return 0;
    if (pos >= 2) {
        const QChar p = m_text[pos - 2];
        const QChar c = m_text[pos - 1];
        if ((p == u'\r' && c == u'\n') || (p.isHighSurrogate() && c.isLowSurrogate()))
            return pos - 2;
    }
    return pos - 1;
}
