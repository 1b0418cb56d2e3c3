#include "textclipboard.h"

#include "lineends.h"
#include "utf8.h"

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
        p = pastLineEnd(e, last);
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

QByteArray utf8WithLfEnds(QStringView text) {
    QByteArray out(text.size() * utf8::maxBytesPerUnit, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const char16_t *>(text.data());
    const auto *const end = in + text.size();
    char *o = out.data();
    for (;;) {
        const utf8::Encoded done = utf8::encode(in, end, o, utf8::LineEnds::Lf);
        o = done.out;
        if (done.in == end)
            break;
        o = utf8::encode(QChar::ReplacementCharacter, o); // a lone surrogate has no UTF-8 form
        in = done.in + 1;
    }
    out.truncate(o - out.constData());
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
    if (type.id() == QMetaType::QByteArray) {
        if (!m_utf8)
            m_utf8 = utf8WithLfEnds(m_selected);
        return *m_utf8;
    }
    if (!m_plain)
        m_plain = withLfEnds(m_selected);
    return *m_plain;
}
