#include "textclipboard.h"

#include "lineends.h"

#include <cstring>

namespace {
// Copies `text` to `out`, which has room, with every line end (CR LF, LF or a lone CR) written
// as `end`; returns the characters written.
qsizetype copyWithLineEnds(QStringView text, QStringView end, QChar *out) {
    auto *o = reinterpret_cast<char16_t *>(out);
    const auto *p = reinterpret_cast<const char16_t *>(text.data());
    const auto *last = p + text.size();
    while (p < last) {
        const char16_t *e = findLineEnd(p, last);
        std::memcpy(o, p, static_cast<size_t>(e - p) * sizeof(char16_t));
        o += e - p;
        if (e == last)
            break;
        std::memcpy(o, end.data(), static_cast<size_t>(end.size()) * sizeof(char16_t));
        o += end.size();
        p = e + ((*e == u'\r' && e + 1 < last && e[1] == u'\n') ? 2 : 1);
    }
    return o - reinterpret_cast<char16_t *>(out);
}
} // namespace

QString withLfEnds(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    out.truncate(copyWithLineEnds(text, u"\n", out.data()));
    return out;
}

QString withCrLfEnds(QStringView text) {
    const auto *begin = reinterpret_cast<const char16_t *>(text.data());
    const auto *end = begin + text.size();
    qsizetype lineEnds = 0;
    for (const char16_t *e = findLineEnd(begin, end); e < end; e = findLineEnd(e + 1, end))
        ++lineEnds;
    QString out(text.size() + lineEnds, Qt::Uninitialized); // room for a CR before every LF
    out.truncate(copyWithLineEnds(text, u"\r\n", out.data()));
    return out;
}

SelectionMimeData::SelectionMimeData(QString selected) : m_selected(std::move(selected)) {}

QStringList SelectionMimeData::formats() const {
    return {QStringLiteral("text/plain")};
}

bool SelectionMimeData::hasFormat(const QString &mimeType) const {
    return mimeType == u"text/plain";
}

QVariant SelectionMimeData::retrieveData(const QString &mimeType, QMetaType type) const {
    if (mimeType != u"text/plain")
        return {};
    if (!m_plain)
        m_plain = withLfEnds(m_selected);
    if (type.id() == QMetaType::QByteArray)
        return m_plain->toUtf8();
    return *m_plain;
}
