/*
 * Turns the URL lines of dropped "text/uri-list" data into local paths. uriListEntries splits the
 * list into URL lines. localPathOfUrl then checks the file: scheme and the host, cuts off any
 * query and fragment, percent-decodes what is left to raw bytes and maps them to a name with
 * decodeFileName.
 */
#include "fileurl.h"

#include "filenames.h"

#include <QSysInfo>

namespace {
// The value of one hex digit, or -1 for any other character, so that one sign test rejects a bad
// escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Each "%XY" as the byte it stands for; a "%" without two hex digits after it stays as it is.
QByteArray percentDecoded(QByteArrayView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The i + 2 bound keeps a trailing "%4" or "%" as written; "%G1" fails at the high digit
        // and stays literal too.
        const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

bool isThisMachine(QByteArrayView host) {
    if (host.isEmpty() || host.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray own = QSysInfo::machineHostName().toUtf8();
    return !own.isEmpty() && host.compare(own, Qt::CaseInsensitive) == 0;
}
} // namespace

QList<QByteArray> uriListEntries(QByteArrayView list) {
    QList<QByteArray> entries;
    for (const QByteArray &line : list.toByteArray().split('\n')) {
        const QByteArray entry = line.trimmed(); // CR and stray spaces around it
        if (!entry.isEmpty() && !entry.startsWith('#'))
            entries.append(entry);
    }
    return entries;
}

std::optional<QString> localPathOfUrl(QByteArrayView url) {
    constexpr QByteArrayView scheme = "file:";
    if (url.size() < scheme.size() ||
        url.first(scheme.size()).compare(scheme, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QByteArrayView rest = url.sliced(scheme.size());
    // "file:/tmp/a" has no authority and skips this step.
    if (rest.startsWith("//")) {
        rest = rest.sliced(2);
        const qsizetype slash = rest.indexOf('/');
        const QByteArrayView host = slash < 0 ? rest : rest.first(slash);
        if (!isThisMachine(host))
            return std::nullopt;
        rest = slash < 0 ? QByteArrayView() : rest.sliced(slash);
    }
    // A query or a fragment is no part of the path; in a file's name they come escaped.
    for (const char end : {'?', '#'}) {
        if (const qsizetype at = rest.indexOf(end); at >= 0)
            rest = rest.first(at);
    }
    if (!rest.startsWith('/'))
        return std::nullopt;
    // Decoding only after the cut keeps an escaped "%3F" in the name as a literal "?".
    const QByteArray bytes = percentDecoded(rest);
    if (bytes.contains('\0'))
        return std::nullopt;
    return decodeFileName(bytes);
}
