/*
 * Converts line ends for the clipboard: withLfEnds turns LF, CR LF and lone CR into LF, and
 * withCrLfEnds turns each line end into CR LF. Both copy each run of text between line ends with
 * memcpy, then trim the buffer to what was written. SelectionMimeData offers the selection only as
 * text/plain and converts it to LF ends once, on the first request.
 */
#include "textclipboard.h"

#include "lineends.h"

#include <cstring>

// Each line end becomes one unit, so the output is never longer than the input: "a\r\nb\rc" (6
// units) becomes "a\nb\nc" (5 units).
QString withLfEnds(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    auto *o = reinterpret_cast<char16_t *>(out.data());
    const auto *p = reinterpret_cast<const char16_t *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        const char16_t *e = findLineEnd(p, end);
        std::memcpy(o, p, static_cast<size_t>(e - p) * sizeof(char16_t));
        o += e - p;
        if (e == end)
            break;
        *o++ = u'\n';
        // A CR LF pair is skipped as one end; a lone CR or LF is skipped as one unit.
        p = e + ((*e == u'\r' && e + 1 < end && e[1] == u'\n') ? 2 : 1);
    }
    out.truncate(o - reinterpret_cast<const char16_t *>(out.constData()));
    return out;
}

QString withCrLfEnds(QStringView text) {
    const auto *begin = reinterpret_cast<const char16_t *>(text.data());
    const auto *end = begin + text.size();
    qsizetype lineEnds = 0;
    // The count sizes the buffer, allowing at most one extra unit for each line end found, so
    // "a\nb" counts 1 and gets 4 units for "a\r\nb"; truncate drops any room left over.
    for (const char16_t *e = findLineEnd(begin, end); e < end; e = findLineEnd(e + 1, end))
        ++lineEnds;
    QString out(text.size() + lineEnds, Qt::Uninitialized); // room for a CR before every LF
    auto *o = reinterpret_cast<char16_t *>(out.data());
    for (const char16_t *p = begin; p < end;) {
        const char16_t *e = findLineEnd(p, end);
        std::memcpy(o, p, static_cast<size_t>(e - p) * sizeof(char16_t));
        o += e - p;
        if (e == end)
            break;
        *o++ = u'\r';
        *o++ = u'\n';
        p = e + ((*e == u'\r' && e + 1 < end && e[1] == u'\n') ? 2 : 1);
    }
    out.truncate(o - reinterpret_cast<const char16_t *>(out.constData()));
    return out;
}

SelectionMimeData::SelectionMimeData(QString selected) : m_selected(std::move(selected)) {}

QStringList SelectionMimeData::formats() const {
    return {QStringLiteral("text/plain")};
}

bool SelectionMimeData::hasFormat(const QString &mimeType) const {
    return mimeType == u"text/plain";
}

// Any other MIME type gets an empty QVariant.
QVariant SelectionMimeData::retrieveData(const QString &mimeType, QMetaType type) const {
    if (mimeType != u"text/plain")
        return {};
    // The LF text is cached in m_plain, so repeated requests convert once.
    if (!m_plain)
        m_plain = withLfEnds(m_selected);
    // A byte-array request gets UTF-8; any other type gets the QString.
    if (type.id() == QMetaType::QByteArray)
        return m_plain->toUtf8();
    return *m_plain;
}
