/*
 * Converts between the system's byte file names and QString without losing any bytes, and asks the
 * system about paths through those bytes. decodeFileName turns valid UTF-8 into UTF-16 and each
 * other byte into one escape unit. encodeFileName turns those units back into the same bytes.
 * displayFileName swaps the escapes for U+FFFD only for showing. The stat and access helpers
 * encode the path first.
 */
#include "filenames.h"

#include "bidi.h"
#include "utf8.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Only bytes 0x80 to 0xFF are ever escaped: ASCII is always copied by widenAscii first.
constexpr char16_t escapeBase = 0xDC00; // U+DC80..U+DCFF stand for bytes 0x80..0xFF

bool statPath(const QString &path, struct stat *st) {
    const QByteArray native = encodeFileName(path);
    // A path that encodes to no bytes, such as an empty one, counts as missing without asking the
    // system.
    return !native.isEmpty() && ::stat(native.constData(), st) == 0;
}
} // namespace

QString decodeFileName(QByteArrayView bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    QString name(bytes.size(), Qt::Uninitialized); // never more characters than bytes
    auto *const begin = reinterpret_cast<char16_t *>(name.data());
    char16_t *o = begin;
    while (p < end) {
        const qsizetype ascii = utf8::widenAscii(p, end, o, end - p, utf8::Stop::NonAscii);
        p += ascii;
        o += ascii;
        if (p == end)
            break;
        char32_t code;
        const int length = utf8::decode(p, end, code);
        // The byte cannot start valid UTF-8 here, so only that one byte is used up. For example,
        // 0xFF becomes U+DCFF.
        if (length <= 0) {
            *o++ = static_cast<char16_t>(escapeBase + *p++); // not UTF-8: the byte itself
        } else if (code >= 0x10000) {
            *o++ = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
            p += length;
        } else {
            *o++ = static_cast<char16_t>(code);
            p += length;
        }
    }
    name.truncate(o - begin);
    return name;
}

QByteArray encodeFileName(QStringView name) {
    // This is the largest size possible; the array is cut to the bytes actually written at the
    // end.
    QByteArray bytes(name.size() * utf8::maxBytesPerUnit, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const char16_t *>(name.data());
    const auto *const end = in + name.size();
    char *out = bytes.data();
    while (in < end) {
        // The encoder stops at the first unit it cannot encode; that unit is handled below, one
        // per pass.
        const utf8::Encoded done = utf8::encode(in, end, out);
        in = done.in;
        out = done.out;
        if (in == end)
            break;
        // A lone surrogate: a byte that was not UTF-8, or else U+FFFD as any other.
        if (*in >= escapeBase + 0x80 && *in <= escapeBase + 0xFF)
            *out++ = static_cast<char>(*in - escapeBase);
        else
            out = utf8::encode(QChar::ReplacementCharacter, out);
        // Each lone surrogate takes exactly one unit. So U+DCFF gives back byte 0xFF, and the name
        // round-trips.
        ++in;
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString displayFileName(const QString &name) {
    QString shown = withVisibleBidiControls(name);
    for (QChar &c : shown) {
        // Only the shown copy changes; the name still holds its escapes, so it can be opened
        // again.
        if (c.unicode() >= escapeBase + 0x80 && c.unicode() <= escapeBase + 0xFF)
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

bool pathExists(const QString &path) {
    struct stat st {};
    return statPath(path, &st);
}

bool isDirectoryPath(const QString &path) {
    struct stat st {};
    return statPath(path, &st) && S_ISDIR(st.st_mode);
}

bool isExecutablePath(const QString &path) {
    const QByteArray native = encodeFileName(path);
    return !native.isEmpty() && ::access(native.constData(), X_OK) == 0;
}
