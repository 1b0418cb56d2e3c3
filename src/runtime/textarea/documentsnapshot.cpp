#include "documentsnapshot.h"

#include "lineends.h"

#include <string>

namespace {
// Just after the last line end in [p, end), or null when there is none.
const char *afterLastLineEnd(const char *p, const char *end) {
    for (const char *q = end; q > p; --q) {
        if (q[-1] == '\n' || q[-1] == '\r')
            return q;
    }
    return nullptr;
}
} // namespace

void DocumentSnapshot::visit(qint64 from, const std::function<bool(const TextRun &)> &visit) const {
    std::string line; // a line begun in an earlier piece
    qint64 lineStart = 0;
    bool going = true;
    m_text.forEachPiece(from, [&](const char *p, qint64 n, qint64 at) {
        const char *const end = p + n;
        const char *const cut = afterLastLineEnd(p, end);
        if (!cut) {
            if (line.empty())
                lineStart = at;
            line.append(p, static_cast<size_t>(n));
            return true;
        }
        const char *rest = p;
        if (!line.empty()) {
            // No piece ends between CR and LF, so the first line end is whole in this piece.
            rest = pastLineEnd(findLineEnd(p, end), end);
            line.append(p, static_cast<size_t>(rest - p));
            going = visit({line, lineStart});
            line.clear();
        }
        if (going && rest < cut)
            going =
                visit({std::string_view(rest, static_cast<size_t>(cut - rest)), at + (rest - p)});
        if (going && cut < end) {
            lineStart = at + (cut - p);
            line.assign(cut, static_cast<size_t>(end - cut));
        }
        return going;
    });
    if (going && !line.empty())
        visit({line, lineStart});
}
