/*
 * Converts the snapshot's UTF-16 text to UTF-8 once, on first read, under a once-flag, in blocks
 * of up to 65,536 units. At each block's start it records the unit and byte offset as a mark, plus
 * one closing mark at the end. Every public method calls encode() first and then reads only the
 * bytes. Position conversions find the last mark at or before the target by binary search, then
 * walk at most about one block counting lead bytes.
 */
#include "stringsnapshot.h"

#include "bytesruns.h"

#include <algorithm>

namespace {
// Units per block, so a conversion never walks much more than 65,536 units past its mark.
constexpr qint64 blockUnits = 1 << 16;

bool isLeadOrAscii(char c) {
    // True for every byte except a UTF-8 continuation byte (bit pattern 10xxxxxx).
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}
// UTF-16 units of the character that the byte `c` starts.
int unitsOf(char c) {
    // A lead of 0xF0 or more starts a four-byte sequence, a code point outside the first plane,
    // which UTF-16 holds as two units; every shorter sequence is one unit.
    return static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1;
}
} // namespace

void StringSnapshot::encode() const {
    std::call_once(m_once, [this] {
        const QStringView text = m_text;
        m_bytes.reserve(text.size());
        for (qint64 at = 0; at < text.size();) {
            qint64 end = std::min<qint64>(text.size(), at + blockUnits);
            if (end < text.size() && text[end - 1].isHighSurrogate())
                ++end; // a surrogate pair stays in one block
            m_marks.push_back({at, m_bytes.size()});
            m_bytes += text.sliced(at, end - at).toUtf8();
            at = end;
        }
        // The closing mark bounds the last block; for an empty text it is the only mark, {0, 0}.
        m_marks.push_back({text.size(), m_bytes.size()});
        m_text = QString(); // the bytes are all that is read from now on
    });
}

qint64 StringSnapshot::byteSize() const {
    encode();
    return m_bytes.size();
}

void StringSnapshot::visit(qint64 from, const std::function<bool(const TextRun &)> &visit) const {
    encode();
    // A view of the bytes, cut at line ends as every source of runs does.
    const BytesRuns runs(QByteArray::fromRawData(m_bytes.constData(), m_bytes.size()));
    runs.visit(from, visit);
}

qint64 StringSnapshot::byteOfPosition(qint64 pos) const {
    encode();
    // upper_bound finds the first mark whose unit is past pos; the mark before it exists for any
    // pos from 0 up, since the first mark is at unit 0.
    auto mark = std::upper_bound(m_marks.begin(), m_marks.end(), pos,
                                 [](qint64 p, const Mark &m) { return p < m.unit; });
    const Mark from = *std::prev(mark);
    qint64 byte = from.byte;
    // Each turn passes one whole character, its lead and its continuation bytes, so a pos between
    // the two halves of a surrogate pair lands after the whole character.
    for (qint64 unit = from.unit; unit < pos && byte < m_bytes.size();) {
        unit += unitsOf(m_bytes[byte]);
        ++byte;
        while (byte < m_bytes.size() && !isLeadOrAscii(m_bytes[byte]))
            ++byte;
    }
    return byte;
}

qint64 StringSnapshot::positionOfByte(qint64 byte) const {
    encode();
    auto mark = std::upper_bound(m_marks.begin(), m_marks.end(), byte,
                                 [](qint64 b, const Mark &m) { return b < m.byte; });
    const Mark from = *std::prev(mark);
    qint64 unit = from.unit;
    // Only lead bytes count, so a byte inside a character counts that character as already
    // started.
    for (qint64 b = from.byte; b < byte && b < m_bytes.size(); ++b) {
        if (isLeadOrAscii(m_bytes[b]))
            unit += unitsOf(m_bytes[b]);
    }
    return unit;
}
