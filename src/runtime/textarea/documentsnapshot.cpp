#include "documentsnapshot.h"

void DocumentSnapshot::visit(qint64 from, qint64 to,
                             const std::function<bool(const TextRun &)> &visit) const {
    // Pieces that lie one after the other in memory (a file's bytes as read, until it is edited)
    // are given out as one run.
    const char *start = nullptr;
    qint64 length = 0;
    qint64 first = 0;
    bool going = true;
    m_text.forEachPiece(from, [&](const char *p, qint64 n, qint64 at) {
        if (start && start + length == p) {
            length += n;
            return first + length < to;
        }
        if (start)
            going = visit({std::string_view(start, static_cast<size_t>(length)), first});
        start = p;
        length = n;
        first = at;
        return going && first + length < to;
    });
    if (going && start)
        visit({std::string_view(start, static_cast<size_t>(length)), first});
}
