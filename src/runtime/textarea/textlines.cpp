#include "textlines.h"

#include "error.h"
#include "lineends.h"

#include <QCoreApplication>

#include <algorithm>
#include <system_error>
#include <thread>

#if defined(__SSE2__)
#include <xmmintrin.h> // _mm_prefetch
#endif

namespace {
void checkLength(qsizetype length) {
    if (length > TextLines::maxTextLength)
        throw RuntimeError(QCoreApplication::translate(
                               "TextBox", "The text is too long to show: it has %L1 characters, "
                                          "and a text box holds at most %L2.")
                               .arg(length)
                               .arg(TextLines::maxTextLength));
}
} // namespace

qsizetype TextLines::endOfLine(qsizetype start, qsizetype limit) const {
    const auto *d = reinterpret_cast<const char16_t *>(m_text.constData());
    const qsizetype to = limit < 0 ? m_text.size() : std::min(m_text.size(), limit);
    return findLineEnd(d + start, d + to) - d;
}

qsizetype TextLines::nextStart(qsizetype end) const {
    if (end >= m_text.size())
        return -1;
    const auto *d = reinterpret_cast<const char16_t *>(m_text.constData());
    return pastLineEnd(d + end, d + m_text.size()) - d;
}

size_t TextLines::markAtOrBeforeLine(qsizetype line) const {
    const auto it =
        std::upper_bound(m_marks.begin(), m_marks.end(), line,
                         [](qsizetype l, const Mark &m) { return l < qsizetype(m.line); });
    return static_cast<size_t>(it - m_marks.begin()) - 1;
}

size_t TextLines::markAtOrBeforePos(qsizetype pos) const {
    const auto it =
        std::upper_bound(m_marks.begin(), m_marks.end(), pos,
                         [](qsizetype p, const Mark &m) { return p < qsizetype(m.start); });
    return static_cast<size_t>(it - m_marks.begin()) - 1;
}

bool TextLines::keepsStart(Mark last, qsizetype line, qsizetype start, qsizetype length) const {
    return qsizetype(last.line) != line &&
           (line - qsizetype(last.line) >= m_everyLines ||
            start - qsizetype(last.start) > m_everyCharacters || length > m_everyCharacters);
}

TextLines::Indexed TextLines::indexLines(qsizetype line, qsizetype start, qsizetype scanFrom,
                                         qsizetype stopAt, std::vector<Mark> &marks, Mark last,
                                         qsizetype jumpFrom, qsizetype tailEnd) const {
    const auto *d = reinterpret_cast<const char16_t *>(m_text.constData());
    const qsizetype size = m_text.size();
    Indexed result{line, -1, line};
    qsizetype l = line;
    qsizetype s = start;
    qsizetype from = scanFrom;
    for (;;) {
        qsizetype e;
        if (jumpFrom >= 0 && from >= jumpFrom) {
            e = tailEnd;
        } else {
            const qsizetype limit = jumpFrom >= 0 ? std::min(size, jumpFrom) : size;
            e = findLineEnd(d + from, d + limit) - d;
            if (e == limit && jumpFrom >= 0)
                e = tailEnd; // past the change the old line goes on to its known end
        }
        const qsizetype length = e - s;
        if (length > result.longest) {
            result.longest = length;
            result.longestLine = l;
        }
        if (keepsStart(last, l, s, length)) {
            last = {static_cast<Offset>(l), static_cast<Offset>(s)};
            marks.push_back(last);
        }
        const qsizetype next = nextStart(e);
        if (next < 0 || next >= stopAt) {
            result.reached = l + 1;
            return result;
        }
        s = next;
        from = next;
        ++l;
    }
}

void TextLines::setText(const QString &text) {
    checkLength(text.size());
    m_text = text;
    indexWholeText();
}

// The same starts as indexLines() keeps, found faster for a whole text: the line ends of
// sixteen characters at a time come as one bit mask, and the lines between them are counted
// off it, whereas indexLines() starts a scan at every line. Lines from `from` (a line start)
// to `to` (a line start, or the text's end, where the last line ends without a line end).
TextLines::Part TextLines::indexPart(qsizetype from, qsizetype to) const {
    const auto *d = reinterpret_cast<const char16_t *>(m_text.constData());
    const qsizetype size = m_text.size();
    Part part;
    part.marks.push_back({0, static_cast<Offset>(from)});
    qsizetype line = 0;
    qsizetype start = from;
    Mark last = part.marks.back();
    const auto noteLine = [&](qsizetype length) {
        if (length > part.longest) {
            part.longest = length;
            part.longestLine = line;
        }
        if (keepsStart(last, line, start, length)) {
            last = {static_cast<Offset>(line), static_cast<Offset>(start)};
            part.marks.push_back(last);
        }
    };
    // The line that starts at `start` ends at `end`.
    const auto lineEnds = [&](qsizetype end) {
        noteLine(end - start);
        start = pastLineEnd(d + end, d + size) - d;
        ++line;
    };
    qsizetype i = from;
#if defined(__SSE2__)
    for (; to - i >= 16; i += 16) {
        _mm_prefetch(reinterpret_cast<const char *>(d + i + 1024), _MM_HINT_T0);
        for (unsigned mask = lineEndBits(d + i); mask != 0; mask &= mask - 1) {
            const qsizetype end = i + __builtin_ctz(mask);
            if (end >= start) // not the LF of a CR LF just counted
                lineEnds(end);
        }
    }
#endif
    for (; i < to; ++i) {
        if (isLineEnd(d[i]) && i >= start)
            lineEnds(i);
    }
    if (to == size) {
        noteLine(size - start); // the last line runs to the end of the text
        ++line;
    }
    part.lines = line;
    return part;
}

void TextLines::indexWholeText() {
    // Parts of at least m_partCharacters, as many as there are processors (up to four), each
    // starting at the line after a point spread evenly over the text.
    const qsizetype size = m_text.size();
    const auto processors = static_cast<qsizetype>(std::thread::hardware_concurrency());
    const qsizetype parts = std::clamp<qsizetype>(size / std::max<qsizetype>(1, m_partCharacters),
                                                  1, std::clamp<qsizetype>(processors, 2, 4));
    const auto *d = reinterpret_cast<const char16_t *>(m_text.constData());
    std::vector<qsizetype> bounds{0};
    for (qsizetype k = 1; k < parts; ++k) {
        const qsizetype at = std::max(bounds.back(), size / parts * k);
        const qsizetype next = nextStart(findLineEnd(d + at, d + size) - d);
        if (next < 0 || next >= size)
            break;
        bounds.push_back(next);
    }
    bounds.push_back(size);

    std::vector<Part> indexed(bounds.size() - 1);
    std::vector<std::jthread> threads;
    for (size_t k = 1; k < indexed.size(); ++k) {
        const auto index = [&, k] { indexed[k] = indexPart(bounds[k], bounds[k + 1]); };
        try {
            threads.emplace_back(index);
        } catch (const std::system_error &) {
            index(); // no thread to be had: this one indexes the part
        }
    }
    indexed[0] = indexPart(bounds[0], bounds[1]);
    threads.clear(); // joins them

    // The parts' starts go into one index of just the size they need (a text of line ends alone
    // has a start kept for every 64 characters).
    size_t kept = 0;
    for (const Part &part : indexed)
        kept += part.marks.size();
    std::vector<Mark> marks;
    marks.reserve(kept);
    qsizetype lines = 0;
    m_longest = 0;
    m_longestLine = 0;
    for (Part &part : indexed) {
        for (const Mark &mark : part.marks)
            marks.push_back({static_cast<Offset>(mark.line + lines), mark.start});
        part.marks = {};
        if (part.longest > m_longest) {
            m_longest = part.longest;
            m_longestLine = part.longestLine + lines;
        }
        lines += part.lines;
    }
    m_marks = std::move(marks);
    m_lineCount = lines;
}

qsizetype TextLines::lineStart(qsizetype line) const {
    const Mark &m = m_marks[markAtOrBeforeLine(line)];
    qsizetype s = m.start;
    for (qsizetype l = m.line; l < line; ++l)
        s = nextStart(endOfLine(s));
    return s;
}

qsizetype TextLines::lineLength(qsizetype line) const {
    return lengthFrom(line, lineStart(line));
}

qsizetype TextLines::lengthFrom(qsizetype line, qsizetype start) const {
    if (line + 1 >= m_lineCount)
        return m_text.size() - start;
    // The line after a long one is always kept: its start gives the end without a scan.
    const Mark &next = m_marks[markAtOrBeforeLine(line + 1)];
    if (qsizetype(next.line) == line + 1) {
        qsizetype end = qsizetype(next.start) - 1; // the last character of the line end
        if (m_text[end] == u'\n' && end > start && m_text[end - 1] == u'\r')
            --end;
        return end - start;
    }
    return endOfLine(start) - start;
}

QStringView TextLines::line(qsizetype line) const {
    const qsizetype start = lineStart(line);
    return QStringView(m_text).mid(start, lengthFrom(line, start));
}

qsizetype TextLines::lineOf(qsizetype pos) const {
    const size_t k = markAtOrBeforePos(pos);
    qsizetype l = m_marks[k].line;
    qsizetype s = m_marks[k].start;
    // Within a long line there is nothing to scan: the next line is kept too, or it is the last.
    if ((k + 1 < m_marks.size() && qsizetype(m_marks[k + 1].line) == l + 1) || l == m_lineCount - 1)
        return l;
    for (;;) {
        const qsizetype e = endOfLine(s, pos);
        if (e >= pos)
            return l;
        const qsizetype next = nextStart(e);
        if (next < 0 || next > pos)
            return l;
        s = next;
        ++l;
    }
}

void TextLines::replace(qsizetype pos, qsizetype removed, const QString &inserted) {
    // The whole text at once (select all, then type, delete or undo): the new text is taken as
    // it is, shared with the caller, rather than copied into the old one's place.
    if (pos == 0 && removed == m_text.size()) {
        setText(inserted);
        return;
    }
    checkLength(m_text.size() - removed + inserted.size());
    // The lines from the one before the change to the next kept start after it are indexed
    // again. Past the change, when only the rest of one line lies before that start, its end is
    // known and not scanned for: typing into a line of millions of characters scans only what
    // was typed.
    const qsizetype first = lineOf(std::max<qsizetype>(0, pos - 1));
    const qsizetype firstStart = lineStart(first);
    const size_t kept = markAtOrBeforeLine(first);
    const auto after =
        std::upper_bound(m_marks.begin(), m_marks.end(), pos + removed,
                         [](qsizetype p, const Mark &m) { return p < qsizetype(m.start); });
    const size_t nextKept = static_cast<size_t>(after - m_marks.begin());
    const bool hasNext = nextKept < m_marks.size();
    const qsizetype nextLine = hasNext ? qsizetype(m_marks[nextKept].line) : -1;
    const qsizetype nextStartOld = hasNext ? qsizetype(m_marks[nextKept].start) : -1;
    qsizetype tailEnd = -1;
    if (hasNext && lineOf(pos + removed) == nextLine - 1) {
        tailEnd = nextStartOld - 1;
        if (m_text[tailEnd] == u'\n' && tailEnd > 0 && m_text[tailEnd - 1] == u'\r')
            --tailEnd;
    } else if (!hasNext && lineOf(pos + removed) == m_lineCount - 1) {
        tailEnd = m_text.size(); // the change ends in the last line, which runs to the end
    }

    m_text.replace(pos, removed, inserted);
    const qsizetype delta = inserted.size() - removed;
    std::vector<Mark> fresh;
    const Indexed indexed = indexLines(first, firstStart, std::max(firstStart, pos - 1),
                                       hasNext ? nextStartOld + delta : m_text.size() + 1, fresh,
                                       m_marks[kept], tailEnd >= 0 ? pos + inserted.size() + 1 : -1,
                                       tailEnd >= 0 ? tailEnd + delta : -1);

    const qsizetype lineDelta = hasNext ? indexed.reached - nextLine : 0;
    std::vector<Mark> marks;
    marks.reserve(m_marks.size() + fresh.size());
    marks.insert(marks.end(), m_marks.begin(),
                 m_marks.begin() + static_cast<std::ptrdiff_t>(kept) + 1);
    marks.insert(marks.end(), fresh.begin(), fresh.end());
    for (size_t k = nextKept; k < m_marks.size(); ++k)
        marks.push_back({static_cast<Offset>(m_marks[k].line + lineDelta),
                         static_cast<Offset>(m_marks[k].start + delta)});
    m_marks = std::move(marks);
    m_lineCount = hasNext ? m_lineCount + lineDelta : indexed.reached;

    if (hasNext && m_longestLine >= nextLine)
        m_longestLine += lineDelta;
    else if (m_longestLine > first)
        m_longestLine = first; // indexed again; the longest length stays as a bound
    if (indexed.longest > m_longest) {
        m_longest = indexed.longest;
        m_longestLine = indexed.longestLine;
    }
    m_longestLine = std::min(m_longestLine, m_lineCount - 1);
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
