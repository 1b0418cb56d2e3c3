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
    // A line starts after an LF, or after a CR that no LF follows. Only the starts whose two
    // neighbouring characters the change touches can come or go: those from `pos` to the end of
    // the removed text. They are found again in the inserted text and at its edges; every later
    // start moves by the change in length. The cost is that of the change, however long the
    // line it lands on.
    checkLength(m_text.size() - removed + inserted.size());
    const auto firstIt = std::lower_bound(m_starts.begin() + 1, m_starts.end(),
                                          static_cast<Offset>(std::max<qsizetype>(1, pos)));
    const auto lastIt = std::upper_bound(firstIt, m_starts.end(), static_cast<Offset>(pos + removed));
    const qsizetype firstIndex = firstIt - m_starts.begin(); // the first line that may go
    const qsizetype erased = lastIt - firstIt;

    m_text.replace(pos, removed, inserted);
    const qsizetype delta = inserted.size() - removed;
    const qsizetype size = m_text.size();
    const auto *d = reinterpret_cast<const char16_t *>(m_text.constData());
    std::vector<Offset> fresh;
    // A line end at i in [from, to) starts a line at i + 1: from max(1, pos) to the end of the
    // inserted text.
    const qsizetype from = std::max<qsizetype>(1, pos) - 1;
    const qsizetype to = pos + inserted.size();
    for (qsizetype i = findLineEnd(d + from, d + to) - d; i < to;
         i = findLineEnd(d + i + 1, d + to) - d) {
        if (d[i] == u'\n' || i + 1 >= size || d[i + 1] != u'\n')
            fresh.push_back(static_cast<Offset>(i + 1));
    }

    const auto tail = m_starts.erase(m_starts.begin() + firstIndex,
                                     m_starts.begin() + firstIndex + erased);
    const auto afterFresh = m_starts.insert(tail, fresh.begin(), fresh.end()) +
                            static_cast<std::ptrdiff_t>(fresh.size());
    for (auto it = afterFresh; it != m_starts.end(); ++it)
        *it = static_cast<Offset>(*it + delta);

    const qsizetype added = static_cast<qsizetype>(fresh.size());
    if (m_longestLine >= firstIndex + erased)
        m_longestLine += added - erased;
    else if (m_longestLine >= firstIndex)
        m_longestLine = firstIndex - 1; // joined to the line before
    for (qsizetype l = firstIndex - 1; l <= firstIndex - 1 + added; ++l)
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
