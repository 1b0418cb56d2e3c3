// Read errors in the middle of a file, injected: this test program defines `read` itself, so
// the input channel's reads come here first. A read of the chosen file fails with EIO from its
// n-th call on; every other read goes to the system. The same for `pread`, which a large file is
// read with, in two parts at once. It defines `open` too, to see what is opened and to change
// the disk at the worst moment: between the check of a name and its opening.

#include "channels.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "loadtextfile.h"
#include "offthread.h"
#include "progressform.h"
#include "readpiece.h"
#include "readsupport.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QApplication>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// What the reads of a chosen file do, whichever thread reads it:
// - Fail: EIO from the n-th read on (counting from 1);
// - NoData: nothing to read for the first n reads (all when n < 0), as /proc/kmsg with no
//   message: without blocking EAGAIN; a blocking read would wait, so it is marked, held until
//   released (at most a few seconds), and fails;
// - Hold: every read waits until the file is released (at most `count` seconds, 5 when 0),
//   then goes to the system;
// - Trickle: every read waits a fifth of a second, then delivers at most `count` bytes, as a
//   slow network volume does;
// - Shrink, Grow: the count-th read finds the file cut to its first kilobyte, or grown by
//   another writer, and goes to the system.
enum class Injected { Fail, NoData, Hold, Trickle, Shrink, Grow };
struct Rule {
    Injected what;
    int count;
    bool held;
};
std::mutex injectedMutex;
std::condition_variable released;
std::map<QByteArray, Rule> rules; // by canonical path
std::atomic<int> reads = 0;       // of the chosen files
std::atomic<int> readsWaiting = 0;
std::atomic<bool> blockedWithoutData = false;

QByteArray canonical(const QString &path) {
    return QFile::encodeName(QFileInfo(path).canonicalFilePath());
}

void inject(const QString &path, Injected what, int count = 0) {
    const std::lock_guard lock(injectedMutex);
    rules[canonical(path)] = {what, count, what != Injected::Fail};
    reads = 0;
    blockedWithoutData = false;
}

void release(const QString &path = {}) {
    {
        const std::lock_guard lock(injectedMutex);
        for (auto &[file, rule] : rules) {
            if (path.isEmpty() || file == canonical(path))
                rule.held = false;
        }
    }
    released.notify_all();
}

void clearInjections() {
    release();
    const std::lock_guard lock(injectedMutex);
    rules.clear();
}

void waitForRelease(const QByteArray &file, int seconds = 5) {
    ++readsWaiting;
    std::unique_lock lock(injectedMutex);
    released.wait_for(lock, std::chrono::seconds(seconds), [&] {
        const auto rule = rules.find(file);
        return rule == rules.end() || !rule->second.held;
    });
    --readsWaiting;
}

// The file open at `fd`.
QByteArray fileOf(int fd) {
    char link[4096];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof link);
    return QByteArray(link, n > 0 ? n : 0);
}

// What a file that grows while it is read gains.
const QByteArray grownBy = QByteArray("a line that grows the file \xc3\xa9\n").repeated(200'000);

// Set by failsNow for a read of a trickling file, which then delivers little.
thread_local bool trickled = false;

// True, with errno set, when the read fails here; false when it goes to the system.
bool failsNow(int fd) {
    QByteArray file;
    Rule rule;
    {
        const std::lock_guard lock(injectedMutex);
        if (rules.empty())
            return false;
        file = fileOf(fd);
        const auto found = rules.find(file);
        if (found == rules.end())
            return false;
        rule = found->second;
    }
    const int nth = ++reads;
    switch (rule.what) {
    case Injected::Fail:
        if (nth < rule.count)
            return false;
        errno = EIO;
        return true;
    case Injected::NoData:
        if (rule.count >= 0 && nth > rule.count)
            return false;
        if (nth > 200) { // a reader that never gives up: ended here, so that the test can fail
            errno = EIO;
            return true;
        }
        if (!(::fcntl(fd, F_GETFL) & O_NONBLOCK)) {
            blockedWithoutData = true;
            waitForRelease(file);
            errno = EIO;
            return true;
        }
        errno = EAGAIN;
        return true;
    case Injected::Hold:
        waitForRelease(file, rule.count > 0 ? rule.count : 5);
        return false;
    case Injected::Trickle:
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        trickled = true;
        return false;
    case Injected::Shrink:
        if (nth == rule.count && ::truncate(file.constData(), 1024) != 0)
            qFatal("cannot shrink %s", file.constData());
        return false;
    case Injected::Grow:
        if (nth == rule.count) {
            QFile more(QFile::decodeName(file));
            if (!more.open(QIODevice::Append) || more.write(grownBy) != grownBy.size())
                qFatal("cannot grow %s", file.constData());
        }
        return false;
    }
    return false;
}

template <typename Fn> Fn real(const char *name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

// Every path opened while `recordOpens` is set; and the path whose opening is preceded by
// moving `swapIn` onto it, once.
std::mutex opensMutex;
bool recordOpens = false;
QList<QByteArray> opened;
QByteArray swapTarget;
QByteArray swapIn;
// Opening this path waits until released (at most a few seconds), as on a volume that hangs.
QByteArray holdOpening;
std::condition_variable openingReleased;
std::atomic<bool> openingHeld = false;

void beforeOpen(const char *path) {
    std::unique_lock lock(opensMutex);
    if (!holdOpening.isEmpty() && holdOpening == path) {
        openingHeld = true;
        openingReleased.wait_for(lock, std::chrono::seconds(5),
                                 [] { return holdOpening.isEmpty(); });
        openingHeld = false;
    }
    if (recordOpens)
        opened.append(path);
    if (!swapTarget.isEmpty() && swapTarget == path) {
        ::rename(swapIn.constData(), swapTarget.constData());
        swapTarget.clear();
    }
}

template <typename Open>
int forwardOpen(Open next, int dirfd, const char *path, int flags, va_list args) {
    beforeOpen(path);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
    return next(dirfd, path, flags, mode);
}
} // namespace

extern "C" int openat64(int dirfd, const char *path, int flags, ...) {
    static const auto next = real<int (*)(int, const char *, int, ...)>("openat64");
    va_list args;
    va_start(args, flags);
    const int fd = forwardOpen(next, dirfd, path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int openat(int dirfd, const char *path, int flags, ...) {
    static const auto next = real<int (*)(int, const char *, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const int fd = forwardOpen(next, dirfd, path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int open64(const char *path, int flags, ...) {
    static const auto next = real<int (*)(int, const char *, int, ...)>("openat64");
    va_list args;
    va_start(args, flags);
    const int fd = forwardOpen(next, AT_FDCWD, path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int open(const char *path, int flags, ...) {
    static const auto next = real<int (*)(int, const char *, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const int fd = forwardOpen(next, AT_FDCWD, path, flags, args);
    va_end(args);
    return fd;
}

// The most a read of a trickling file delivers.
std::atomic<size_t> trickleBytes = 0;

// The hardened headers declare read, pread and readlink inline, and clang takes a definition of
// the same name for a second one: the interposers below are functions of their own names that
// take the symbols' names.
extern "C" ssize_t interposedRead(int, void *, size_t) __asm__("read");
extern "C" ssize_t interposedPread64(int, void *, size_t, off_t) __asm__("pread64");
extern "C" ssize_t interposedPread(int, void *, size_t, off_t) __asm__("pread");

extern "C" ssize_t interposedRead(int fd, void *buffer, size_t size) {
    static const auto next = real<ssize_t (*)(int, void *, size_t)>("read");
    trickled = false;
    if (failsNow(fd))
        return -1;
    const size_t most = trickleBytes;
    return next(fd, buffer, trickled && most > 0 ? std::min(size, most) : size);
}

extern "C" ssize_t interposedPread64(int fd, void *buffer, size_t size, off_t offset) {
    static const auto next = real<ssize_t (*)(int, void *, size_t, off_t)>("pread64");
    return failsNow(fd) ? -1 : next(fd, buffer, size, offset);
}

extern "C" ssize_t interposedPread(int fd, void *buffer, size_t size, off_t offset) {
    return interposedPread64(fd, buffer, size, offset);
}

class TestReadErrors : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString big;

  private slots:
    void initTestCase() {
        useInstantClock();
        writeFixture(dir.filePath(QStringLiteral("old.txt")), "old text\n");
        // Eight pieces of the reader's 256 KiB, so that the failure can come in any pass.
        big = dir.filePath(QStringLiteral("big.txt"));
        writeFixture(big, (QByteArray(32768, 'x') + '\n').repeated(64));
    }
    void cleanup() {
        clearInjections();
        trickleBytes = 0;
        setReadWaitLimitForTesting(0);
        unloadAllForms();
    }

    void readErrorIsReportedAndTheReaderKeepsItsText_data() {
        QTest::addColumn<int>("from");
        QTest::newRow("first read") << 1;
        QTest::newRow("in the middle") << 5;
        QTest::newRow("at the end") << 9; // 2 MB in pieces of 256 KiB, then the end
    }
    void readErrorIsReportedAndTheReaderKeepsItsText() {
        QFETCH(int, from);
        startAndSettle<Form1>();
        Form1 &main = mainWindow();
        main.Text1->setText(dir.filePath(QStringLiteral("old.txt")));
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        waitForReads();
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));

        inject(big, Injected::Fail, from);
        ReportCapture capture;
        main.Text1->setText(big);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        waitForReads();
        QVERIFY(reads >= from); // the failure did happen
        QCOMPARE(capture.reports.size(), 1);
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(big), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Input/output error")), qPrintable(message));
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));

        // The file reads whole once the fault is gone.
        clearInjections();
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        waitForReads();
        QCOMPARE(form<Form2>().Text1->text().size(), 64 * (32768 + 2));
    }

    // A read that hangs (a dead network volume): the windows go on answering, the progress
    // window names the file, Cancel leaves the reader as it was, and a newer request wins over
    // an older one whose result comes late.
    void hungReadKeepsTheWindowsAnswering() {
        const CurrentDirectory cwd(dir.path()); // the about text is read meanwhile
        writeFixture(dir.filePath(QStringLiteral("ZORV.ABT")), "about\n");
        const QString old = dir.filePath(QStringLiteral("old.txt"));
        const QString second = dir.filePath(QStringLiteral("second.txt"));
        writeFixture(second, "second\n");
        startAndSettle<Form1>();
        Form1 &main = mainWindow();
        main.Text1->setText(old);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        waitForReads();
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));
        const auto progressShown = [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == u"ProgressForm")
                    return window->isVisible();
            }
            return false;
        };

        ReportCapture capture;
        inject(big, Injected::Hold);
        main.Text1->setText(big);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        bool fired = false;
        bool firedWhileHanging = false;
        QTimer::singleShot(50, [&] {
            fired = true;
            firedWhileHanging = readsWaiting > 0;
        });
        QTRY_VERIFY(fired);
        QVERIFY(firedWhileHanging);
        QTRY_VERIFY(progressShown());
        ProgressForm &progress = form<ProgressForm>();
        // The name isolated, so that it reads as written in a sentence of either direction.
        QVERIFY2(progress.Label1->text().contains(QString::fromUtf16(u"\u2068big.txt\u2069")),
                 qPrintable(progress.Label1->text()));
        QVERIFY2(progress.Label2->text().contains(QStringLiteral("bytes read")),
                 qPrintable(progress.Label2->text()));
        QCOMPARE(progress.Command1->text(), QStringLiteral("Cancel"));
        QCOMPARE(progress.Command1->objectName(), QStringLiteral("Command1"));
        // The other windows work meanwhile, the about text read by a channel of its own.
        QTest::mouseClick(main.Command4, Qt::LeftButton);
        QTRY_COMPARE(form<Form3>().Text1->text(), QStringLiteral("about\r\n"));

        QTest::mouseClick(progress.Command1, Qt::LeftButton);
        QVERIFY(!progress.isVisible());
        release();
        waitForReads();
        QCOMPARE(reads.load(), 1); // the cancelled read stopped at its next piece
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));
        QVERIFY(!progressShown());

        // Two requests hang; the first, superseded, ends first: its result is dropped, and the
        // second's is shown when it comes.
        inject(big, Injected::Hold);
        inject(second, Injected::Hold);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QTRY_COMPARE(readsWaiting.load(), 1);
        main.Text1->setText(second);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QTRY_COMPARE(readsWaiting.load(), 2);
        release(big);
        QTRY_COMPARE(BackgroundRead::threadsForTesting(), 1);
        QCoreApplication::processEvents(); // the first's result
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));
        release(second);
        waitForReads();
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("second\r\n"));
        QVERIFY(!progressShown());
        QVERIFY2(capture.reports.isEmpty(), qPrintable(capture.reports.value(0).second));
    }

    // A read that is slow but moves (a volume far away) is shown as progress for as long as it
    // takes, with the bytes read and Cancel, and its volume is never named as one that does not
    // answer; a read held still is, once it has returned nothing for five seconds.
    void slowReadIsProgressNotAHang_data() {
        QTest::addColumn<bool>("moving");
        QTest::newRow("a little every fifth of a second for 7 s") << true;
        QTest::newRow("held still") << false;
    }
    void slowReadIsProgressNotAHang() {
        QFETCH(bool, moving);
        setOffThreadLimitsForTesting({}); // the usual times; a volume named before may be again
        const QString slow = dir.filePath(QStringLiteral("slow.txt"));
        constexpr int piece = 1000;
        constexpr int pieces = 35; // a fifth of a second each
        writeFixture(slow, (QByteArray(piece - 1, 's') + '\n').repeated(pieces));
        startAndSettle<Form1>();
        Form1 &main = mainWindow();
        ReportCapture capture;
        const auto progressShown = [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == u"ProgressForm")
                    return window->isVisible();
            }
            return false;
        };
        if (moving) {
            trickleBytes = piece;
            inject(slow, Injected::Trickle);
        } else {
            inject(slow, Injected::Hold, 20);
        }
        main.Text1->setText(slow);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QTRY_VERIFY(progressShown());
        ProgressForm &progress = form<ProgressForm>();
        if (!moving) {
            QTRY_VERIFY_WITH_TIMEOUT(!capture.reports.isEmpty(), 10000);
            const QString message = capture.reports[0].second;
            QVERIFY2(message.contains(QStringLiteral("does not answer")), qPrintable(message));
            QVERIFY2(message.contains(quoted(QStorageInfo(dir.path()).rootPath())),
                     qPrintable(message));
            QTest::mouseClick(progress.Command1, Qt::LeftButton);
            release();
            waitForReads();
            QCOMPARE(capture.reports.size(), 1);
            return;
        }
        // Past the five seconds after which a silent volume is named, still moving.
        QTRY_VERIFY_WITH_TIMEOUT(reads >= 30, 15000);
        QVERIFY(progressShown());
        QVERIFY2(progress.Label2->text().contains(QStringLiteral("bytes read")),
                 qPrintable(progress.Label2->text()));
        QVERIFY2(capture.reports.isEmpty(), qPrintable(capture.reports.value(0).second));
        QTRY_VERIFY_WITH_TIMEOUT(!progressShown(), 5000);
        waitForReads();
        QVERIFY2(capture.reports.isEmpty(), qPrintable(capture.reports.value(0).second));
        QCOMPARE(form<Form2>().Text1->text().size(), pieces * (piece + 1));
    }

    // The about file is read off the window's thread too: while its read hangs, the About
    // window shows and answers, and its text comes once the read ends.
    void hungAboutReadKeepsTheWindowAnswering() {
        const CurrentDirectory cwd(dir.path());
        const QString about = dir.filePath(QStringLiteral("ZORV.ABT"));
        writeFixture(about, "about\n");
        startAndSettle<Form1>();
        inject(about, Injected::Hold);
        bool firedWhileHanging = false;
        QTimer::singleShot(50, [&] { firedWhileHanging = readsWaiting > 0; });
        QTest::mouseClick(mainWindow().Command4, Qt::LeftButton);
        Form3 &a = form<Form3>();
        QVERIFY(a.isVisible());
        QTRY_VERIFY(firedWhileHanging);
        QCOMPARE(a.Text1->text(), QString());
        QTest::mouseClick(a.Command1, Qt::LeftButton);
        QVERIFY(!a.isVisible());
        release();
        waitForReads();
        QTRY_COMPARE(a.Text1->text(), QStringLiteral("about\r\n"));
    }

    // "Execute Program" looks the program up off the window's thread: while the opening of
    // its path hangs, the window answers, and the program starts once the opening ends.
    void hungProgramLookupKeepsTheWindowAnswering() {
        const QString marker = dir.filePath(QStringLiteral("started"));
        const QString program = dir.filePath(QStringLiteral("program.sh"));
        writeFixture(program, "#!/bin/sh\ntouch '" + QFile::encodeName(marker) + "'\n");
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        startAndSettle<Form1>();
        {
            const std::lock_guard lock(opensMutex);
            holdOpening = QFile::encodeName(program);
        }
        bool firedWhileHanging = false;
        QTimer::singleShot(50, [&] { firedWhileHanging = openingHeld; });
        mainWindow().Text1->setText(program);
        QTest::mouseClick(mainWindow().Command1, Qt::LeftButton);
        QTRY_VERIFY(firedWhileHanging);
        QVERIFY(!QFile::exists(marker));
        {
            const std::lock_guard lock(opensMutex);
            holdOpening.clear();
        }
        openingReleased.notify_all();
        QTRY_VERIFY(QFile::exists(marker));
    }

    // The splash's picture is read off the window's thread: while its opening hangs, the splash
    // shows its own picture and the window answers; the file's comes once the opening ends.
    void hungPictureReadKeepsTheSplashAnswering() {
        const CurrentDirectory cwd(dir.path());
        const QString picture = dir.filePath(QStringLiteral("zorv.bmp"));
        QVERIFY(QFile::copy(QStringLiteral(":/zorv/splash-builtin.bmp"), picture));
        {
            const std::lock_guard lock(opensMutex);
            holdOpening = "zorv.bmp";
        }
        bool firedWhileHanging = false;
        QTimer::singleShot(50, [&] { firedWhileHanging = openingHeld; });
        Form4 &splash = form<Form4>(); // its Load reads the picture
        splash.Show();
        QTRY_VERIFY(firedWhileHanging);
        QVERIFY(splash.isLoadingPicture());
        {
            const std::lock_guard lock(opensMutex);
            holdOpening.clear();
        }
        openingReleased.notify_all();
        QTRY_VERIFY(!splash.isLoadingPicture());
        QCOMPARE(splash.Picture1->picture().toImage(), Form4::builtInPicture().toImage());
        QFile::remove(picture);
    }

    // Files that report size 0 (/proc) are read without blocking: one with nothing to read
    // (/proc/kmsg without a message) ends with a message after a bounded wait, and one whose
    // data comes after a while is read whole.
    void sizeZeroFileWaitIsBounded_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("emptyReads");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing ever") << "zero" << -1 << "nothing came to read";
        QTest::newRow("data after a wait") << "/proc/self/status" << 3 << "\r\nPid:";
    }
    void sizeZeroFileWaitIsBounded() {
        QFETCH(QString, path);
        QFETCH(int, emptyReads);
        QFETCH(QString, expected);
        if (path == u"zero") {
            path = dir.filePath(QStringLiteral("zero"));
            writeFixture(path, {});
        }
        setReadWaitLimitForTesting(0.3);
        inject(path, Injected::NoData, emptyReads);
        QString result;
        try {
            result = LoadTextFile(path).toString();
        } catch (const RuntimeError &e) {
            result = e.message();
        }
        QVERIFY(!blockedWithoutData);
        QVERIFY(reads > 1); // it did wait
        QVERIFY2(result.contains(expected), qPrintable(result.left(300)));
    }

    // Another program changes the file while it is read: one that grows (a log being written)
    // is read as far as it went, with room made for it; one cut short says so rather than show
    // a part as if it were all.
    void fileChangesWhileItIsRead_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("grows") << int(Injected::Grow);
        QTest::newRow("cut short") << int(Injected::Shrink);
    }
    void fileChangesWhileItIsRead() {
        QFETCH(int, change);
        const QString path = dir.filePath(QStringLiteral("changing.txt"));
        const QByteArray before = QByteArray("line \xc3\xa9\n").repeated(200'000);
        writeFixture(path, before);
        inject(path, Injected(change), 2);
        try {
            const PieceTable text = LoadTextFile(path);
            QCOMPARE(Injected(change), Injected::Grow);
            QVERIFY(reads >= 2);
            const QString expected = QString::fromUtf8(before + grownBy).replace(u'\n', u"\r\n"_qs);
            QCOMPARE(text.size(), expected.size());
            QVERIFY(text.toString() == expected);
        } catch (const RuntimeError &e) {
            QCOMPARE(Injected(change), Injected::Shrink);
            QVERIFY2(e.message().contains(u"changed while it was being read"_qs) &&
                         e.message().contains(path),
                     qPrintable(e.message()));
        }
    }

    // A device is refused by its name: opening one can act (/dev/ptmx makes a terminal pair).
    void deviceIsNeverOpened() {
        {
            const std::lock_guard lock(opensMutex);
            opened.clear();
            recordOpens = true;
        }
        QVERIFY_THROWS_EXCEPTION(RuntimeError, LoadTextFile(QStringLiteral("/dev/ptmx")));
        const std::lock_guard lock(opensMutex);
        recordOpens = false;
        QVERIFY2(!opened.contains("/dev/ptmx"), opened.join(' ').constData());
    }

    // Another file put in place of the checked one between the check and the opening.
    void fileSwappedBeforeOpeningIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another regular file") << "file"
                                              << "replaced";
        QTest::newRow("a FIFO") << "fifo"
                                << "FIFO";
    }
    void fileSwappedBeforeOpeningIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir swapDir;
        const QString path = swapDir.filePath(QStringLiteral("checked.txt"));
        writeFixture(path, "checked\n");
        const QString other = swapDir.filePath(QStringLiteral("other"));
        if (kind == u"file")
            writeFixture(other, "other\n");
        else
            QCOMPARE(::mkfifo(QFile::encodeName(other).constData(), 0600), 0);
        {
            const std::lock_guard lock(opensMutex);
            swapTarget = QFile::encodeName(path);
            swapIn = QFile::encodeName(other);
        }
        try {
            const QString text = LoadTextFile(path).toString();
            QFAIL(qPrintable(QStringLiteral("read: ") + text));
        } catch (const RuntimeError &e) {
            QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
        QVERIFY(!QFile::exists(other)); // the swap did happen
    }
};

QTEST_MAIN(TestReadErrors)
#include "tst_readerrors.moc"
