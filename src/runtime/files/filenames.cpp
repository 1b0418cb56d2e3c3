#include "filenames.h"

#include <QStringDecoder>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char16_t escapeBase = 0xDC00; // U+DC80..U+DCFF stand for bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at p, or 0 when the byte there starts none.
int sequenceLength(const unsigned char *p, const unsigned char *end) {
    const unsigned char c = *p;
    if (c < 0x80)
        return 1;
    int length = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        lo = c == 0xE0 ? 0xA0 : 0x80; // no overlong forms
        hi = c == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (end - p < length || p[1] < lo || p[1] > hi)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

// Valid UTF-8 as text, a leading byte-order mark included: it is part of the name.
QString fromUtf8(const unsigned char *bytes, qsizetype size) {
    const QByteArrayView view(reinterpret_cast<const char *>(bytes), size);
    if (!view.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(view); // which would drop the mark
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(view);
}

bool statPath(const QString &path, struct stat *st) {
    const QByteArray native = encodeFileName(path);
    return !native.isEmpty() && ::stat(native.constData(), st) == 0;
}
} // namespace

QString decodeFileName(QByteArrayView bytes) {
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = begin + bytes.size();
    const auto *run = begin; // the start of the valid bytes not yet decoded
    QString name;
    for (const unsigned char *p = begin; p < end;) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        if (const int length = sequenceLength(p, end)) {
            p += length;
            continue;
        }
        name += fromUtf8(run, p - run);
        name += QChar(static_cast<char16_t>(escapeBase + *p));
        run = ++p;
    }
    if (run == begin)
        return fromUtf8(begin, end - begin); // valid UTF-8, as nearly every name is
    name += fromUtf8(run, end - run);
    return name;
}

QByteArray encodeFileName(QStringView name) {
    const auto isSurrogate = [](QChar c) { return c.isSurrogate(); };
    if (std::none_of(name.begin(), name.end(), isSurrogate))
        return name.toUtf8();
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= escapeBase + 0x80 && c <= escapeBase + 0xFF) {
            bytes += static_cast<char>(c - escapeBase);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            bytes += name.mid(i, 2).toUtf8();
            ++i;
            continue;
        }
        bytes += name.mid(i, 1).toUtf8(); // any other lone surrogate becomes U+FFFD
    }
    return bytes;
}

QString displayFileName(const QString &name) {
    QString shown = name;
    for (QChar &c : shown) {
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
