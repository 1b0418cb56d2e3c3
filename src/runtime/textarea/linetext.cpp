/*
 * Reads a line from the string decoded whole or, for a long line, from one cached part of the
 * piece table, decoded again at a part boundary when a read falls outside it.
 */
#include "linetext.h"

#include <algorithm>

LineText::LineText(QString text) : m_size(text.size()), m_part(std::move(text)) {}

LineText::LineText(PieceTable pieces, qsizetype start, qsizetype length)
    : m_pieces(std::move(pieces)), m_start(start), m_size(length), m_whole(length <= partUnits) {
    if (m_whole)
        m_part = m_pieces.mid(m_start, m_size);
}

char16_t LineText::decodePart(qsizetype i) const {
    if (i < 0 || i >= m_size)
        return 0;
    qsizetype start = 0;
    return partAt(i, &start)[i - start].unicode();
}

QString LineText::partAt(qsizetype i, qsizetype *start) const {
    // A read outside the kept part decodes the partUnits-aligned part that holds i; e.g. i =
    // 70,000 gives a part start of 65,536 and up to 65,536 units, fewer at the line's end.
    if (!m_whole && !(i - m_partStart >= 0 && i - m_partStart < m_part.size())) {
        m_partStart = i / partUnits * partUnits;
        m_part = m_pieces.mid(m_start + m_partStart, std::min(partUnits, m_size - m_partStart));
    }
    *start = m_partStart;
    return m_part;
}

QString LineText::mid(qsizetype from, qsizetype length) const {
    from = std::clamp<qsizetype>(from, 0, m_size);
    length = std::clamp<qsizetype>(length, 0, m_size - from);
    if (m_whole)
        return m_part.mid(from, length);
    return m_pieces.mid(m_start + from, length);
}

LineText::Around LineText::around(qsizetype column) const {
    if (m_whole)
        return {m_part, 0};
    const qsizetype from = std::clamp<qsizetype>(column - reach, 0, m_size);
    return {mid(from, 2 * reach), from};
}
