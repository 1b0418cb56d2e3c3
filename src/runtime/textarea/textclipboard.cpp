/*
 * Turns a selection's stored bytes into the plain text other programs paste, each line end written
 * as LF. LfEndedReader picks up at m_byte on every read, while SelectionMimeData builds the whole
 * text once, when first asked.
 */
#include "textclipboard.h"

#include "lineends.h"
#include "utf8.h"

#include <cstring>

qint64 LfEndedReader::read(char *out, qint64 room) {
    char *o = out;
    char *const full = out + room;
    m_text.forEachPiece(m_byte, [&](const char *start, qint64 n, qint64 first) {
        const char *p = start;
        const char *const end = start + n;
        while (p < end && o < full) {
            const char *e = findLineEnd(p, end);
            const qint64 copied = std::min<qint64>(e - p, full - o);
            std::memcpy(o, p, static_cast<size_t>(copied));
            o += copied;
            p += copied;
            // The LF is written only once the run before the line end has been copied whole and
            // room is left; otherwise p stays at e, and the next read writes it first.
            if (p == e && e < end && o < full) {
                *o++ = '\n';
                p = pastLineEnd(e, end); // no piece ends between CR and LF
            }
        }
        // Saves where this piece was left, so the next read resumes there; returning false stops
        // the walk once `out` is full.
        m_byte = first + (p - start);
        return o < full;
    });
    return o - out;
}

QByteArray utf8WithLfEnds(const PieceTable &text) {
    if (text.isEmpty())
        return {};
    QByteArray out(text.byteSize(), Qt::Uninitialized); // LF is never longer than what it replaces
    out.truncate(LfEndedReader(text).read(out.data(), out.size()));
    return out;
}

SelectionMimeData::SelectionMimeData(PieceTable selected) : m_selected(std::move(selected)) {}

QStringList SelectionMimeData::formats() const {
    return {QStringLiteral("text/plain")};
}

bool SelectionMimeData::hasFormat(const QString &mimeType) const {
    return mimeType == u"text/plain";
}

QVariant SelectionMimeData::retrieveData(const QString &mimeType, QMetaType type) const {
    if (mimeType != u"text/plain")
        return {};
    // Built on first request and kept, shared by the byte and the string answers.
    if (!m_utf8)
        m_utf8 = utf8WithLfEnds(m_selected);
    if (type.id() == QMetaType::QByteArray)
        return *m_utf8;
    return utf8::toString(m_utf8->constData(), m_utf8->size());
}
