#include "bytesruns.h"

#include "lineends.h"

#include <algorithm>

void BytesRuns::visit(qint64 from, const std::function<bool(const TextRun &)> &visit) const {
    const char *const begin = m_bytes.constData();
    const char *const end = begin + m_bytes.size();
    const char *p = begin + std::clamp<qint64>(from - m_first, 0, m_bytes.size());
    while (p < end) {
        // The first line end at or after the run's wanted length ends it.
        const char *at = p + std::max<qint64>(1, std::min<qint64>(m_runBytes, end - p));
        if (at < end && at[-1] == '\r' && at[0] == '\n') {
            ++at; // a CR LF stays whole
        } else if (at < end && !isLineEnd(static_cast<char16_t>(at[-1]))) {
            const char *e = findLineEnd(at, end);
            at = e == end ? end : pastLineEnd(e, end);
        }
        const TextRun run{std::string_view(p, static_cast<size_t>(at - p)), m_first + (p - begin)};
        if (!visit(run))
            return;
        p = at;
    }
}
