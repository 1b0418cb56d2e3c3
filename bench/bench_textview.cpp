// Reading and showing large text files, 10 MB and 100 MB (about 1.6 million lines):
//   plain    a plain C++ loop: std::getline into one reserved std::string, CR LF after each line
//   load     LoadTextFile
//   view     the whole "View Text File": load, fill the reader's text box, first paint
//   qplain   the same with Qt's QPlainTextEdit as the text area (the widget used before)
// beside `wc -l`, each as the median of several runs in fresh processes, with peak memory.
// Then files of other kinds, each viewed: one line of 100 MB, 50 MB of line ends, one letter
// with a million combining accents, 40 lines of a letter with 4,095 of them (and of one with
// 2,000 marks past U+FFFF), 100 MB of Cyrillic and of Chinese lines.
// Goals: view <= the plain loop; memory <= 1.2x the file (<= 1.5x for 50 MB of line ends).
// With --huge, instead: a 4.5 GB log, viewed beside the plain loop, then moved in (see huge()).
// With --follow [MB] [SECONDS], instead: a log of MB megabytes (200 unless given) viewed with
// Follow on, and 1 MB of lines appended to it each second for SECONDS (10): the window thread's
// time for each batch that came (taking it in, and painting), and how long after its write it
// showed (see follow()).

#include "benchsupport.h"
#include "clock.h"
#include "form1.h"
#include "form2.h"
#include "loadtextfile.h"
#include "textbox.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>

namespace {

void makeFile(const QString &path, qint64 bytes) {
    static const char *words[] = {"alpha",    "beta",   "gamma",     "delta", "launcher",
                                  "zorvelle", "file",   "directory", "drive", "text",
                                  "reader",   "window", "about",     "x"};
    QRandomGenerator random(42);
    QByteArray out;
    out.reserve(bytes + 200);
    qint64 line = 0;
    while (out.size() < bytes) {
        out += "line " + QByteArray::number(++line) + ":";
        const int count = 4 + random.bounded(10);
        for (int i = 0; i < count; ++i) {
            out += ' ';
            out += words[random.bounded(int(std::size(words)))];
        }
        out += '\n';
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(out);
}

double plainLoop(const QString &path) {
    QElapsedTimer timer;
    timer.start();
    std::ifstream in(QFile::encodeName(path).constData());
    std::string text;
    text.reserve(static_cast<size_t>(QFileInfo(path).size() * 1.05));
    std::string line;
    while (std::getline(in, line)) {
        text += line;
        text += "\r\n";
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    return text.empty() ? -1 : seconds;
}

bool readerShown() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Form2" && window->isVisible())
            return true;
    }
    return false;
}

// Moves in the text just shown, each shown before the next, to stderr: what a user does first
// in a large file.
void moves(TextBox &box) {
    QElapsedTimer timer;
    const auto timed = [&](const char *what, int code, Qt::KeyboardModifiers modifiers) {
        std::vector<double> times;
        for (int i = 0; i < 5; ++i) {
            QKeyEvent press(QEvent::KeyPress, code, modifiers);
            timer.start();
            QCoreApplication::sendEvent(&box, &press);
            box.viewport()->repaint();
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        std::fprintf(stderr, "  %-26s %8.2f ms (median of 5; goal <= 16)\n", what, times[2]);
    };
    box.setFocus();
    timed("Ctrl+A", Qt::Key_A, Qt::ControlModifier);
    timed("Shift+Down, all selected", Qt::Key_Down, Qt::ShiftModifier);
    timed("Ctrl+End", Qt::Key_End, Qt::ControlModifier);
    timed("Ctrl+Home", Qt::Key_Home, Qt::ControlModifier);
    timed("PageDown", Qt::Key_PageDown, {});
}

int child(const QString &mode, const QString &path) {
    setClockForTesting([] {
        static double now = 0;
        return now += 10; // no start-up pause
    });
    QPlainTextEdit *plain = nullptr;
    if (mode == u"view") {
        startApplication<Form1>();
        setClockForTesting({}); // the real clock again: a read shows its progress after 0.5 s
        form<Form1>().Text1->setText(path);
    } else if (mode == u"qplain") {
        plain = new QPlainTextEdit;
        plain->setLineWrapMode(QPlainTextEdit::NoWrap);
        plain->resize(593, 321);
        plain->show();
    }
    QCoreApplication::processEvents();
    const qint64 before = bench::memoryBytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    double seconds = 0;
    if (mode == u"plain") {
        seconds = plainLoop(path);
    } else if (mode == u"load") {
        const PieceTable text = LoadTextFile(path);
        seconds = timer.nsecsElapsed() / 1e9;
        if (text.isEmpty())
            return 1;
    } else if (mode == u"view") {
        form<Form1>().Command2->click();
        // The file is read on another thread; the reader is shown when its text has come.
        while (!readerShown())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        form<Form2>().repaint();
        seconds = timer.nsecsElapsed() / 1e9;
        const TextBox &box = *form<Form2>().Text1;
        if (box.textSize() == 0)
            return 1;
        // The last line as shown, for the parent to compare with the file's.
        if (qEnvironmentVariableIsSet("ZORV_BENCH_LAST_LINE"))
            std::fprintf(stderr, "last line: %s\n",
                         qPrintable(box.lines().line(box.lines().lineCount() - 2).toString()));
        if (qEnvironmentVariableIsSet("ZORV_BENCH_MOVES"))
            moves(*form<Form2>().Text1);
    } else if (mode == u"qplain") {
        plain->setPlainText(LoadTextFile(path).toString());
        plain->repaint();
        seconds = timer.nsecsElapsed() / 1e9;
    }
    bench::printSample(seconds, before);
    return 0;
}

// A log of 4.5 GB, past 32-bit positions: viewed once beside the plain loop once (each takes
// its size in memory, so it needs some 10 GB free), the last line compared. Not part of the
// usual run: `bench_textview --huge`, with TMPDIR on a volume with 4.5 GB to spare.
int huge() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.log"));
    constexpr qint64 bytes = 4'500'000'000;
    const QString block = dir.filePath(QStringLiteral("block.txt"));
    makeFile(block, 64 * 1000 * 1000);
    QByteArray blockBytes;
    {
        QFile in(block);
        in.open(QIODevice::ReadOnly);
        blockBytes = in.readAll();
    }
    const QByteArray lastLine = "the last line, after " + QByteArray::number(bytes) + " bytes";
    {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        for (qint64 written = 0; written < bytes; written += blockBytes.size())
            out.write(blockBytes);
        out.write(lastLine + "\n");
    }
    const double size = static_cast<double>(QFileInfo(path).size());
    const bench::Sample plain =
        bench::median({QStringLiteral("--child"), QStringLiteral("plain"), path}, 1);
    qputenv("ZORV_BENCH_LAST_LINE", "1");
    qputenv("ZORV_BENCH_MOVES", "1");
    const bench::Sample view =
        bench::median({QStringLiteral("--child"), QStringLiteral("view"), path}, 1);
    std::printf("\n%.2f GB log: plain loop %.1f s; View Text File %.1f s = %.2fx plain "
                "(goal <= 1.5x), peak +%.2f GB = %.2fx file (goal <= 1.2x); its last line "
                "should read \"%s\" (above)\n",
                size / 1e9, plain.seconds, view.seconds, view.seconds / plain.seconds,
                view.peakBytes / 1e9, view.peakBytes / size, lastLine.constData());
    return 0;
}

// Times every event the window's thread handles, and keeps the times of those in which the
// reader took a batch of a followed file in.
class TimedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override {
        if (m_depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        if (std::exchange(batchInEvent, false))
            batchMs.push_back(timer.nsecsElapsed() / 1e6);
        return handled;
    }
    static inline bool batchInEvent = false;
    static inline std::vector<double> batchMs;

  private:
    int m_depth = 0;
};

// A log of `megabytes` viewed with Follow on, the view at its end, while another thread appends
// 1 MB of lines to it each second. For each batch the reader took in: the window thread's busy
// time in the event-loop pass that took it (the answer taken, the text appended, the view
// painted), and the time from the write that brought it to the end of that pass. Goals: <= 16 ms
// a batch, <= 200 ms after the write.
int follow(qint64 megabytes, int seconds) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("followed.log"));
    makeFile(path, megabytes * 1000 * 1000);
    setClockForTesting([] {
        static double now = 0;
        return now += 10; // no start-up pause
    });
    startApplication<Form1>();
    setClockForTesting({});
    QElapsedTimer clock;
    clock.start();
    form<Form1>().Text1->setText(path);
    form<Form1>().Command2->click();
    while (!readerShown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::fprintf(stderr, "%lld MB log viewed in %.1f s\n", static_cast<long long>(megabytes),
                 clock.nsecsElapsed() / 1e9);
    Form2 &reader = form<Form2>();
    TextBox &box = *reader.Text1;
    reader.followCommand->setChecked(true);
    box.scrollToLine(box.lines().lineCount());
    const qint64 linesBefore = box.lines().lineCount();
    // The watch settles off the window's thread.
    while (!reader.follower()->isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // The window thread's time for each event that brought a batch (see TimedApplication).
    std::vector<double> latency;
    std::vector<double> paintMs;
    std::atomic<qint64> lastWriteNs{0};
    QObject::connect(reader.follower(), &FileFollow::grew, [&] {
        // After the reader's own handling: the text is in; its painting belongs to the batch.
        QElapsedTimer painting;
        painting.start();
        box.viewport()->repaint();
        paintMs.push_back(painting.nsecsElapsed() / 1e6);
        TimedApplication::batchInEvent = true;
        latency.push_back((clock.nsecsElapsed() - lastWriteNs.load()) / 1e6);
    });

    // One write of 1 MB of lines a second, on a thread of its own.
    QByteArray batch;
    for (qint64 n = 0; batch.size() < 1000 * 1000; ++n)
        batch += "appended line " + QByteArray::number(n) + ": alpha beta gamma delta\n";
    const int batchLines = static_cast<int>(batch.count('\n'));
    std::thread writer([&] {
        QFile out(path);
        if (!out.open(QIODevice::Append | QIODevice::Unbuffered))
            std::abort();
        for (int i = 0; i < seconds; ++i) {
            lastWriteNs = clock.nsecsElapsed();
            out.write(batch);
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });
    // The event loop as the program runs it, waiting for events between them; the last write's
    // batch comes within the last second.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000 + 1000, &loop, &QEventLoop::quit);
    loop.exec();
    writer.join();
    const qint64 linesAdded = box.lines().lineCount() - linesBefore;
    const auto report = [](const char *what, std::vector<double> v, const char *goal) {
        if (v.empty())
            return;
        std::sort(v.begin(), v.end());
        std::printf("  %-44s median %7.2f ms, 95th %7.2f ms, max %7.2f ms  %s\n", what,
                    v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back(),
                    goal);
    };
    std::printf("\n%lld MB log, Follow on, %d s of 1 MB a second: %zu batches, %lld lines added "
                "(%d written), the view %s at the end\n",
                static_cast<long long>(megabytes), seconds, TimedApplication::batchMs.size(),
                static_cast<long long>(linesAdded), batchLines * seconds,
                box.isAtEnd() ? "still" : "NOT");
    report("window thread, a batch (take, append, paint)", TimedApplication::batchMs,
           "(goal <= 16 ms)");
    report("  of which painting the view", paintMs, "");
    report("from the write to the batch shown", latency, "(goal <= 200 ms)");
    return linesAdded == qint64(batchLines) * seconds && box.isAtEnd() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]));
    const bool withQPlain = !app.arguments().contains(QStringLiteral("--no-qplain"));
    if (app.arguments().contains(QStringLiteral("--huge")))
        return huge();
    if (const qsizetype at = app.arguments().indexOf(QStringLiteral("--follow")); at >= 0) {
        const QStringList rest = app.arguments().mid(at + 1);
        const qint64 megabytes = rest.size() > 0 ? rest[0].toLongLong() : 200;
        const int seconds = rest.size() > 1 ? rest[1].toInt() : 10;
        return follow(megabytes > 0 ? megabytes : 200, seconds > 0 ? seconds : 10);
    }

    QTemporaryDir dir;
    for (const qint64 megabytes : {10, 100}) {
        const QString path = dir.filePath(QStringLiteral("text-%1MB.txt").arg(megabytes));
        makeFile(path, megabytes * 1000 * 1000);
        const double size = static_cast<double>(QFileInfo(path).size());
        // The 10 MB figures move with the machine's load by a few milliseconds: more runs.
        const int runs = megabytes >= 100 ? 5 : 15;
        auto sample = [&](const char *mode, int n) {
            return bench::median({QStringLiteral("--child"), QString::fromLatin1(mode), path}, n);
        };
        const double wc = bench::medianCommand(QStringLiteral("wc -l '%1'").arg(path), runs);
        const bench::Sample plain = sample("plain", runs);
        const bench::Sample load = sample("load", runs);
        const bench::Sample view = sample("view", runs);

        std::printf("\n%lld MB file (%.0f bytes), median of %d runs\n",
                    static_cast<long long>(megabytes), size, runs);
        auto row = [&](const char *what, const bench::Sample &s, const char *goal) {
            std::printf(
                "  %-34s %8.1f ms  %5.2fx plain  %6.1fx wc   peak +%7.1f MB = %4.2fx file  %s\n",
                what, s.seconds * 1000, s.seconds / plain.seconds, s.seconds / wc,
                s.peakBytes / 1e6, s.peakBytes / size, goal);
        };
        std::printf("  %-34s %8.1f ms\n", "wc -l", wc * 1000);
        row("plain C++ getline loop", plain, "");
        row("LoadTextFile", load, "(goal <= 1x plain, <= 1.2x file)");
        row("View Text File (load+fill+paint)", view, "(goal <= 1x plain, <= 1.2x file)");
        if (withQPlain)
            row("same with QPlainTextEdit (before)", sample("qplain", megabytes >= 100 ? 3 : runs),
                "");
        std::fflush(stdout);
    }

    // Unusual files: one line of 100 MB, 50 MB of nothing but line ends, lines in other scripts.
    const struct {
        const char *what;
        const char *name;
        QByteArray piece;
        qint64 bytes;
        const char *goal;
    } unusual[] = {
        {"one line of 100 MB", "single-line.txt", "abcdefghi ", 100'000'000, "(goal <= 1.2x file)"},
        {"50 MB of line ends", "line-ends.txt", "\n", 50'000'000, "(goal <= 1.5x file)"},
        {"a letter with 1,000,000 combining accents", "accents.txt",
         QByteArray("a") + QByteArray("\xcc\x81").repeated(1'000'000), 2'000'001, ""},
        {"40 lines of a letter with 4,095 accents", "accent-lines.txt",
         QByteArray("a") + QByteArray("\xcc\x81").repeated(4'095) + '\n', 40 * 8'192, ""},
        {"40 lines of a letter with 2,000 marks past U+FFFF", "wide-marks.txt",
         QByteArray("a") + QByteArray("\xf0\x9d\x85\xa5").repeated(2'000) + '\n', 40 * 8'002, ""},
        {"100 MB of Cyrillic lines", "cyrillic.txt",
         "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xd0\xbc\xd0\xb8\xd1\x80! "
         "\xd0\xa1\xd1\x82\xd1\x80\xd0\xbe\xd0\xba\xd0\xb0 "
         "\xd1\x82\xd0\xb5\xd0\xba\xd1\x81\xd1\x82\xd0\xb0\n",
         100'000'000, "(goal <= plain, <= 1.2x file)"},
        {"100 MB of Chinese lines", "chinese.txt",
         "\xe4\xbd\xa0\xe5\xa5\xbd\xef\xbc\x8c\xe4\xb8\x96\xe7\x95\x8c\xe3\x80\x82"
         "\xe8\xbf\x99\xe6\x98\xaf\xe4\xb8\x80\xe8\xa1\x8c\xe6\x96\x87\xe5\xad\x97\n",
         100'000'000, "(goal <= plain, <= 1.2x file)"},
    };
    for (const auto &u : unusual) {
        const QString path = dir.filePath(QString::fromLatin1(u.name));
        {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(u.piece.repeated(u.bytes / u.piece.size()));
        }
        const double size = static_cast<double>(QFileInfo(path).size());
        const bench::Sample view =
            bench::median({QStringLiteral("--child"), QStringLiteral("view"), path}, 3);
        const bench::Sample plain =
            bench::median({QStringLiteral("--child"), QStringLiteral("plain"), path}, 3);
        std::printf("\n%s, View Text File (median of 3): %.1f ms = %.2fx plain, peak +%.1f MB = "
                    "%.2fx file  %s\n",
                    u.what, view.seconds * 1000, view.seconds / plain.seconds, view.peakBytes / 1e6,
                    view.peakBytes / size, u.goal);
        std::fflush(stdout);
    }
    return 0;
}
