// Find against grep on the same generated file, in the same sitting: a word that occurs once
// near the end, found from the start; an expression with 10,000 matches, counted in parts on
// every core. The text is in memory as its UTF-8 bytes, as a text box keeps it; grep reads the
// file from the page cache (warmed first). Medians of five; the goals are ratios to grep's time.
//
//   bench_find [megabytes]     (200 by default)

#include "benchsupport.h"
#include "bytesruns.h"
#include "documentsnapshot.h"
#include "textsearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr int expressionMatches = 10000;

// Lines of words as a log has them, LF-ended; "zorvquux" once at 97 %, and "ERR-" with five
// digits in 10,000 lines spread evenly.
QByteArray generate(qint64 bytes) {
    static const char *const words[] = {
        "alpha",   "bravo",  "charlie", "delta",   "echo",    "request", "response",
        "server",  "client", "the",     "of",      "and",     "to",      "in",
        "is",      "log",    "error",   "warning", "info",    "debug",   "connection",
        "timeout", "user",   "session", "started", "stopped", "value",   "retry"};
    QRandomGenerator random(42);
    QByteArray text;
    text.reserve(bytes + 256);
    const qint64 every = bytes / expressionMatches;
    qint64 nextMark = every / 2;
    bool wordPlaced = false;
    while (text.size() < bytes) {
        const int count = random.bounded(3, 15);
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                text += ' ';
            text += words[random.bounded(int(std::size(words)))];
        }
        if (text.size() >= nextMark) {
            text += " ERR-" + QByteArray::number(random.bounded(10000, 100000));
            nextMark += every;
        }
        if (!wordPlaced && text.size() >= bytes / 100 * 97) {
            text += " zorvquux";
            wordPlaced = true;
        }
        text += '\n';
    }
    return text;
}

double medianSeconds(const std::function<void()> &work, int runs = 5) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        seconds.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

// grep's median time, its count checked against what it must find.
double grepSeconds(const QStringList &arguments, qint64 expected) {
    std::vector<double> seconds;
    for (int i = 0; i < 5; ++i) {
        QProcess grep;
        QElapsedTimer timer;
        timer.start();
        grep.start(QStringLiteral("grep"), arguments);
        grep.waitForFinished(-1);
        seconds.push_back(timer.nsecsElapsed() / 1e9);
        if (grep.readAllStandardOutput().trimmed().toLongLong() != expected) {
            std::fprintf(stderr, "grep %s did not count %lld\n", qPrintable(arguments.join(u' ')),
                         static_cast<long long>(expected));
            std::exit(1);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

// One line of the table; a goal of 0 marks a row given for comparison only.
void row(const char *what, double ours, double grep, double goal) {
    std::printf("%-52s %9.1f ms %9.1f ms %6.2fx", what, ours * 1e3, grep * 1e3, ours / grep);
    if (goal > 0)
        std::printf("  (goal <= %.1fx)%s", goal, ours / grep <= goal ? "" : "  MISSED");
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find.log"));
    const QByteArray text = generate(megabytes * 1000 * 1000);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 1;
    }
    const BytesRuns runs(text);
    const int parts = QThread::idealThreadCount();
    std::printf("find in %lld MB of generated log lines, %d cores; ours and grep's medians of 5\n",
                static_cast<long long>(megabytes), parts);
    grepSeconds({QStringLiteral("-c"), QStringLiteral("zorvquux"), path}, 1); // page cache
    const double grepWord =
        grepSeconds({QStringLiteral("-c"), QStringLiteral("zorvquux"), path}, 1);
    const auto findWord = [&](SearchOptions options, int inParts) {
        return medianSeconds([&] {
            TextSearch search(SearchPattern(QStringLiteral("zorvquux"), options), runs);
            search.setParts(inParts);
            if (!search.nextWrapping(0).match.isValid())
                std::exit(1);
        });
    };
    char what[96];
    std::snprintf(what, sizeof what, "a word once near the end, found (%d parts)", parts);
    row(what, findWord({}, parts), grepWord, 1.2);
    row("the same, match case", findWord({true, false, false}, parts), grepWord, 1.2);
    row("the same, whole words", findWord({false, true, false}, parts), grepWord, 1.2);
    row("the same, in one part", findWord({}, 1), grepWord, 0);
    {
        // As the find bar does it: the text box's document, the file's bytes in pieces.
        auto bytes = std::make_shared<TextBytes>(text.size());
        std::memcpy(bytes->data(), text.constData(), static_cast<size_t>(text.size()));
        bytes->setSize(text.size());
        const DocumentSnapshot snapshot{PieceTable(std::move(bytes))};
        row("the same, in the text box's document", medianSeconds([&] {
                TextSearch search(SearchPattern(QStringLiteral("zorvquux"), {}), snapshot);
                search.setParts(parts);
                if (!search.nextWrapping(snapshot.byteOfPosition(0)).match.isValid())
                    std::exit(1);
            }),
            grepWord, 1.2);
    }

    const QString expression = QStringLiteral("ERR-[0-9]{5}");
    const double grepCount = grepSeconds(
        {QStringLiteral("-c"), QStringLiteral("-E"), expression, path}, expressionMatches);
    const auto countAll = [&](SearchOptions options, int inParts) {
        return medianSeconds([&] {
            const TextSearch search(SearchPattern(expression, options), runs);
            if (search.count(0, inParts).total != expressionMatches)
                std::exit(1);
        });
    };
    std::snprintf(what, sizeof what, "10,000 matches of an expression, counted (%d parts)", parts);
    row(what, countAll({false, false, true}, parts), grepCount, 1.5);
    row("the same, match case", countAll({true, false, true}, parts), grepCount, 1.5);
    row("the same, in one part", countAll({false, false, true}, 1), grepCount, 0);

    // Next and previous from a match in the middle to its neighbours, as F3 and Shift+F3 do.
    TextSearch steps(SearchPattern(expression, {false, false, true}), runs);
    steps.setParts(parts);
    const TextSearch::Match middle = steps.next(text.size() / 2);
    const double next = medianSeconds([&] {
        if (!steps.nextWrapping(middle.to).match.isValid())
            std::exit(1);
    });
    const double previous = medianSeconds([&] {
        if (!steps.previousWrapping(middle.from).match.isValid())
            std::exit(1);
    });
    std::printf("next match / previous match, from one of the 10,000   %.2f ms / %.2f ms  "
                "(goal <= 16 ms)\n",
                next * 1e3, previous * 1e3);

    // F3 and Shift+F3 on one line of 100 MB with a match every 100 KB, in the text box's
    // document: a press costs what it looks at, not the rest of the line.
    {
        constexpr qint64 lineBytes = 100 * 1000 * 1000;
        constexpr qint64 every = 100 * 1000;
        auto bytes = std::make_shared<TextBytes>(lineBytes + 1);
        std::memset(bytes->data(), 'a', static_cast<size_t>(lineBytes));
        for (qint64 at = every / 2; at + 8 < lineBytes; at += every)
            std::memcpy(bytes->data() + at, "zorvquux", 8);
        bytes->data()[lineBytes] = '\n';
        bytes->setSize(lineBytes + 1);
        const DocumentSnapshot line{PieceTable(std::move(bytes))};
        TextSearch presses(SearchPattern(QStringLiteral("zorvquux"), {}), line);
        presses.setParts(parts);
        constexpr int pressCount = 40;
        std::vector<double> forth;
        std::vector<double> back;
        qint64 at = lineBytes / 2;
        for (int i = 0; i < pressCount; ++i) {
            QElapsedTimer timer;
            timer.start();
            const TextSearch::Found found = presses.nextWrapping(at);
            forth.push_back(timer.nsecsElapsed() / 1e9);
            if (!found.match.isValid())
                std::exit(1);
            at = found.match.to;
        }
        for (int i = 0; i < pressCount; ++i) {
            QElapsedTimer timer;
            timer.start();
            const TextSearch::Found found = presses.previousWrapping(at);
            back.push_back(timer.nsecsElapsed() / 1e9);
            if (!found.match.isValid())
                std::exit(1);
            at = found.match.from;
        }
        std::sort(forth.begin(), forth.end());
        std::sort(back.begin(), back.end());
        std::printf("F3 / Shift+F3 on one 100 MB line, median (slowest) of %d presses   "
                    "%.2f (%.2f) ms / %.2f (%.2f) ms  (goal <= 16 ms)\n",
                    pressCount, forth[forth.size() / 2] * 1e3, forth.back() * 1e3,
                    back[back.size() / 2] * 1e3, back.back() * 1e3);
    }
    return 0;
}
