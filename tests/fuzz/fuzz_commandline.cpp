// The command line splitter against the rules of "Starting programs" in docs/behaviour.md, as a
// round trip: any list of words, each written in double quotes with every quote in it tripled,
// splits back into the same words. Arbitrary text must split without a crash, and a blank line
// gives no word.

#include "launch.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString raw =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const LaunchCommand direct = parseCommandLine(raw);
    if (direct.blank != raw.trimmed().isEmpty() && !raw.contains(u'"'))
        std::abort();
    if (direct.blank && (!direct.program.isEmpty() || !direct.arguments.isEmpty()))
        std::abort();

    // The same bytes as words, split at NUL (no word may be the whole line of a path).
    const QStringList words = raw.split(QChar(0));
    QStringList quoted;
    for (const QString &word : words)
        quoted.append(u'"' + QString(word).replace(u'"', QStringLiteral("\"\"\"")) + u'"');
    const LaunchCommand parsed = parseCommandLine(quoted.join(u' '));
    const QStringList back = QStringList{parsed.program} + parsed.arguments;
    if (back != words || parsed.unclosedQuote || parsed.blank) {
        std::fprintf(stderr, "%lld words in, %lld out\n", static_cast<long long>(words.size()),
                     static_cast<long long>(back.size()));
        std::abort();
    }
    return 0;
}
