/*
 * Gives out the held bytes that lie in text bytes [from, to) as runs whose ends fall on multiples
 * of runBytes from the buffer's start; the last run may reach past `to`.
 */
#include "bytesruns.h"

#include <algorithm>

void BytesRuns::visit(qint64 from, qint64 to,
                      const std::function<bool(const TextRun &)> &visit) const {
    const qint64 size = m_bytes.size();
    for (qint64 at = std::clamp<qint64>(from - m_first, 0, size); at < size && m_first + at < to;) {
        // Runs of `runBytes` counted from the start, whatever they cut.
        const qint64 end = std::min(size, (at / m_runBytes + 1) * m_runBytes);
        if (!visit({std::string_view(m_bytes.constData() + at, static_cast<size_t>(end - at)),
                    m_first + at}))
            return;
        at = end;
    }
}
