#include "textclipboard.h"

#include "lineends.h"
#include "utf8.h"

#include <cstring>

QByteArray utf8WithLfEnds(const PieceTable &text) {
    QByteArray out(text.byteSize(), Qt::Uninitialized); // LF is never longer than what it replaces
    char *o = out.data();
    text.forEachPiece(0, [&](const char *p, qint64 n, qint64) {
        const char *const end = p + n;
        while (p < end) {
            const char *e = findLineEnd(p, end);
            std::memcpy(o, p, static_cast<size_t>(e - p));
            o += e - p;
            if (e == end)
                break;
            *o++ = '\n';
            p = pastLineEnd(e, end); // no piece ends between CR and LF
        }
        return true;
    });
    out.truncate(o - out.constData());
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
    if (!m_utf8)
        m_utf8 = utf8WithLfEnds(m_selected);
    if (type.id() == QMetaType::QByteArray)
        return *m_utf8;
    return utf8::toString(m_utf8->constData(), m_utf8->size());
}
