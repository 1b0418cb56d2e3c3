// The lists when the disk changes at the worst moment. This test program defines `opendir`,
// `readdir`, `closedir`, `close`, `inotify_init1`, `inotify_add_watch` and `eventfd` itself, so
// the lists' calls come here first: a reading of a chosen directory can be held, made to fail, or
// have the directory change right after it; the kernel can refuse watches or an instance, or keep
// a watch waiting; a volume can be mounted just after the mount table was read. Every call not
// chosen goes to the system.

#include "bidi.h"
#include "dirsource.h"
#include "dirwatch.h"
#include "error.h"
#include "form1.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <dirent.h>
#include <dlfcn.h>
#include <mutex>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
template <typename Fn> Fn real(const char *name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

// What happens to the readings of one directory (by its path as opened).
struct Injection {
    std::mutex lock;
    std::condition_variable wake;
    QByteArray path;           // the directory chosen; empty: none
    QHash<DIR *, int> streams; // its streams open now, with the readdir calls made on each
    bool holdOpen = false;     // opendir waits until released
    bool holdWatch = false;    // inotify_add_watch waits until released
    // closedir waits until released (after the listing), once, off the window's thread: where
    // a reading in the background would be.
    bool holdClose = false;
    bool released = false;
    int failReadFrom = 0;            // readdir fails with EIO from this call on (1 = first)
    std::function<void()> afterList; // run once, in closedir, before the stream closes
    std::atomic<int> finished = 0;   // readings of the directory that have ended
    std::atomic<int> started = 0;
    std::atomic<bool> hanging = false; // a reading is held now

    void waitForRelease(std::unique_lock<std::mutex> &held) {
        // Bounded, so that code that reads on the window's thread fails the test, not hangs it.
        hanging = true;
        wake.wait_for(held, std::chrono::seconds(3), [this] { return released; });
        hanging = false;
    }
} injection;

// Chooses the directory, and what happens to it (set up under the lock).
void injectInto(const QString &path, const std::function<void(Injection &)> &setUp = {}) {
    std::lock_guard held(injection.lock);
    injection.path = QFile::encodeName(path);
    injection.holdOpen = injection.holdClose = injection.holdWatch = injection.released = false;
    injection.failReadFrom = 0;
    injection.afterList = {};
    injection.started = injection.finished = 0;
    if (setUp)
        setUp(injection);
}

void release() {
    std::lock_guard held(injection.lock);
    injection.released = true;
    injection.wake.notify_all();
}

void clearInjection() {
    release();
    injectInto({});
}

void failReadsFrom(int call) {
    std::lock_guard held(injection.lock);
    injection.failReadFrom = call;
}

bool chosen(const char *path) {
    return !injection.path.isEmpty() && injection.path == path;
}

// inotify_add_watch refuses with ENOSPC, as when the limit of watches is reached, for paths
// under this one.
QByteArray refuseWatchesUnder;

// inotify_init1 refuses with EMFILE, as when the user's limit of instances is reached; with
// `filesRefused`, the process has no descriptor left either: the next eventfd on the same thread
// fails too.
std::atomic<bool> refuseInstances = false;
std::atomic<bool> filesRefused = false;
thread_local bool failNextEventfd = false;

// A volume mounted at this path right after the first close of the mount table once armed.
QByteArray mountPoint;
std::atomic<bool> mountArmed = false;
} // namespace

extern "C" DIR *opendir(const char *name) {
    static const auto next = real<DIR *(*)(const char *)>("opendir");
    std::unique_lock held(injection.lock);
    if (!chosen(name)) {
        held.unlock();
        return next(name);
    }
    ++injection.started;
    if (injection.holdOpen)
        injection.waitForRelease(held);
    DIR *dir = next(name);
    if (dir)
        injection.streams.insert(dir, 0);
    return dir;
}

extern "C" dirent *readdir(DIR *dir) {
    static const auto next = real<dirent *(*)(DIR *)>("readdir");
    {
        std::lock_guard held(injection.lock);
        const auto stream = injection.streams.find(dir);
        if (stream != injection.streams.end() && injection.failReadFrom > 0 &&
            ++*stream >= injection.failReadFrom) {
            errno = EIO;
            return nullptr;
        }
    }
    return next(dir);
}

extern "C" int closedir(DIR *dir) {
    static const auto next = real<int (*)(DIR *)>("closedir");
    std::unique_lock held(injection.lock);
    if (!injection.streams.remove(dir)) {
        held.unlock();
        return next(dir);
    }
    if (auto after = std::exchange(injection.afterList, {}))
        after();
    if (injection.holdClose && QThread::currentThread() != qApp->thread()) {
        injection.holdClose = false;
        injection.waitForRelease(held);
    }
    ++injection.finished;
    held.unlock();
    return next(dir);
}

extern "C" int close(int fd) {
    static const auto next = real<int (*)(int)>("close");
    if (mountArmed) {
        char link[256];
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t n = ::readlink(proc.constData(), link, sizeof link);
        const QByteArray target(link, n > 0 ? n : 0);
        if (target.startsWith("/proc/") && target.endsWith("/mountinfo") &&
            mountArmed.exchange(false)) {
            const int result = next(fd);
            if (::mount("zorv-test", mountPoint.constData(), "tmpfs", 0, nullptr) != 0)
                qWarning("cannot mount at %s: %s", mountPoint.constData(), strerror(errno));
            return result;
        }
    }
    return next(fd);
}

extern "C" int inotify_add_watch(int fd, const char *path, uint32_t mask) {
    static const auto next = real<int (*)(int, const char *, uint32_t)>("inotify_add_watch");
    if (!refuseWatchesUnder.isEmpty() && QByteArray(path).startsWith(refuseWatchesUnder)) {
        errno = ENOSPC;
        return -1;
    }
    std::unique_lock held(injection.lock);
    if (chosen(path) && injection.holdWatch) {
        ++injection.started;
        injection.waitForRelease(held);
    }
    held.unlock();
    return next(fd, path, mask);
}

extern "C" int inotify_init1(int flags) {
    static const auto next = real<int (*)(int)>("inotify_init1");
    if (!refuseInstances)
        return next(flags);
    failNextEventfd = filesRefused;
    errno = EMFILE;
    return -1;
}

extern "C" int eventfd(unsigned int count, int flags) {
    static const auto next = real<int (*)(unsigned int, int)>("eventfd");
    if (std::exchange(failNextEventfd, false)) {
        errno = EMFILE;
        return -1;
    }
    return next(count, flags);
}

namespace {
QStringList rows(const QAbstractItemModel *model) {
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names.append(model->index(r, 0).data().toString());
    return names;
}

void touch(const QString &path) {
    writeFixture(path, "x\n");
}

// A mount namespace of the test's own, so that it may mount and nothing outside sees it. Made
// before any thread starts.
bool ownMountNamespace() {
    static const bool made = [] {
        const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER;
        return ::unshare(flags) == 0 &&
               ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return made;
}

// How often the user was told that changes may show late.
qsizetype toldLate(const ReportCapture &capture) {
    return std::count_if(capture.reports.begin(), capture.reports.end(), [](const auto &r) {
        return r.second.contains(QStringLiteral("changes may show late"));
    });
}
} // namespace

class TestListFaults : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QString root;
    QString other;

    Form1 &main() { return mainWindow(); }
    QStringList subdirectories() const {
        const DirList *dirs = mainWindow().Dir1;
        return rows(dirs->model()).mid(static_cast<int>(root.count(u'/')) + 1);
    }
    void open(const QString &path) {
        main().Dir1->setPath(path);
        QTRY_COMPARE(main().File1->path(), path);
    }

  private slots:
    void initTestCase() { useInstantClock(); }
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        root = QDir(dir->path()).canonicalPath() + QStringLiteral("/root");
        other = QDir(dir->path()).canonicalPath() + QStringLiteral("/other");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/sub")));
        QVERIFY(QDir().mkpath(other));
        touch(root + QStringLiteral("/a.txt"));
        touch(root + QStringLiteral("/b.txt"));
    }
    void cleanup() {
        clearInjection();
        refuseWatchesUnder.clear();
        refuseInstances = filesRefused = false;
        failNextEventfd = false;
        unloadAllForms();
        dir.reset();
    }

    // Made while the lists read the directory, between the listing and the end of the reading:
    // each list shows it, whether it opens the directory or starts there.
    void madeWhileReadIsShown_data() {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("opened") << false;
        QTest::newRow("at start") << true;
    }
    void madeWhileReadIsShown() {
        QFETCH(bool, atStart);
        injectInto(root, [this](Injection &i) {
            i.afterList = [this] {
                touch(root + QStringLiteral("/late.txt"));
                QDir(root).mkdir(QStringLiteral("late"));
            };
        });
        std::unique_ptr<CurrentDirectory> inside;
        if (atStart)
            inside = std::make_unique<CurrentDirectory>(root);
        startAndSettle<Form1>();
        if (!atStart)
            main().Dir1->setPath(root);
        QTRY_VERIFY(injection.finished >= 1);
        QTRY_COMPARE(rows(main().File1->model()), (QStringList{"a.txt", "b.txt", "late.txt"}));
        QTRY_COMPARE(subdirectories(), (QStringList{"late", "sub"}));
    }

    // A reading held after its listing while the directory changes and the lists move away and
    // back: when it ends at last, its old listing does not replace the newer one.
    void lateReadingDoesNotReplaceANewerList() {
        startAndSettle<Form1>();
        open(root);
        QTRY_COMPARE(rows(main().File1->model()), (QStringList{"a.txt", "b.txt"}));
        injectInto(root, [](Injection &i) { i.holdClose = true; });
        touch(root + QStringLiteral("/c.txt")); // the lists read again, and that reading is held
        QTRY_VERIFY(injection.started >= 1);
        touch(root + QStringLiteral("/d.txt"));
        open(other);
        open(root);
        QTRY_COMPARE(rows(main().File1->model()),
                     (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));
        release();
        QTRY_VERIFY(injection.finished >= 2);
        QTest::qWait(600); // the held reading's answer, had it been taken, and a refresh after
        QCOMPARE(rows(main().File1->model()), (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));
    }

    // A change while a reading goes on is not dropped: the reading, held after its listing,
    // cannot have seen it, so the directory is read again once that reading ends.
    void changeDuringAReadingIsReadAgain() {
        startAndSettle<Form1>();
        open(root);
        QTRY_COMPARE(rows(main().File1->model()), (QStringList{"a.txt", "b.txt"}));
        injectInto(root, [](Injection &i) { i.holdClose = true; });
        touch(root + QStringLiteral("/c.txt")); // the lists read again, and that reading is held
        QTRY_VERIFY(injection.hanging);
        auto *watch = DirectorySource::follow(root)->findChild<DirectoryWatch *>();
        QVERIFY(watch);
        QSignalSpy changes(watch, &DirectoryWatch::changed);
        touch(root + QStringLiteral("/d.txt"));
        QTRY_VERIFY(changes.count() > 0); // told of it while the reading is held
        release();
        QTRY_COMPARE(rows(main().File1->model()),
                     (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));
    }

    // readdir() failing part way: said once, with the directory and the reason; the lists keep
    // what they showed, and follow again once the directory reads.
    void failingReadIsReportedOnce() {
        for (const char *name : {"c.txt", "d.txt", "e.txt"})
            touch(root + u'/' + QLatin1String(name));
        startAndSettle<Form1>();
        open(root);
        const QStringList files{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
        QTRY_COMPARE(rows(main().File1->model()), files);
        ReportCapture capture;
        injectInto(root);
        failReadsFrom(4);
        touch(root + QStringLiteral("/f.txt"));
        QTRY_COMPARE(capture.reports.size(), 1);
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(root), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Input/output error")), qPrintable(message));
        QCOMPARE(rows(main().File1->model()), files);
        QCOMPARE(subdirectories(), QStringList{"sub"});
        const int before = injection.finished;
        touch(root + QStringLiteral("/g.txt"));
        QTRY_VERIFY(injection.finished > before); // read, and failed, again
        QTest::qWait(100);
        QCOMPARE(capture.reports.size(), 1);
        QCOMPARE(rows(main().File1->model()), files);

        failReadsFrom(0);
        touch(root + QStringLiteral("/h.txt"));
        QTRY_COMPARE(main().File1->model()->rowCount(), 8);
        // Opening it while it fails is refused with the reason; the lists stay where they are.
        open(other);
        failReadsFrom(2);
        capture.reports.clear();
        main().Dir1->setPath(root);
        QTRY_COMPARE(capture.reports.size(), 1);
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("Input/output error")),
                 qPrintable(capture.reports[0].second));
        QCOMPARE(main().Dir1->path(), other);
        QCOMPARE(main().File1->path(), other);
    }

    // A directory whose reading hangs: the window goes on (a timer fires while it hangs),
    // another directory opens meanwhile, and the hung reading's answer, when it comes, is
    // dropped. The list being read keeps its entries, under the busy pointer.
    void hungReadingBlocksNothing() {
        startAndSettle<Form1>();
        open(other);
        injectInto(root, [](Injection &i) { i.holdOpen = true; });
        bool firedWhileHung = false;
        QTimer::singleShot(50, this, [&] { firedWhileHung = injection.hanging; });
        main().Dir1->setPath(root);
        QTRY_VERIFY(injection.started == 1);
        QTRY_VERIFY(firedWhileHung);
        QCOMPARE(main().Dir1->path(), other);
        QTRY_COMPARE(main().Dir1->viewport()->cursor().shape(), Qt::BusyCursor);
        const QString sub = root + QStringLiteral("/sub");
        open(sub);
        QCOMPARE(main().Dir1->viewport()->cursor().shape(), Qt::ArrowCursor);
        release();
        QTRY_COMPARE(injection.finished.load(), 1);
        QTest::qWait(100);
        QCOMPARE(main().Dir1->path(), sub);
        QCOMPARE(main().File1->path(), sub);
    }

    // A directory whose reading hangs, opened again and again as an impatient user does: it is
    // read once, not once per opening, and another directory still opens meanwhile.
    void hungDirectoryOpenedAgainIsReadOnce() {
        startAndSettle<Form1>();
        open(other);
        injectInto(root, [](Injection &i) { i.holdOpen = true; });
        for (int i = 0; i < 20; ++i) {
            main().Dir1->setPath(root);
            QCoreApplication::processEvents(); // what the last opening let go is deleted
            QTRY_VERIFY(injection.hanging);
        }
        const QString third = QDir(dir->path()).canonicalPath() + QStringLiteral("/third");
        QVERIFY(QDir().mkpath(third));
        open(third);
        QCOMPARE(injection.started.load(), 1);
        release();
        QTRY_COMPARE(injection.finished.load(), 1);
        QCOMPARE(main().Dir1->path(), third);
    }

    // Setting the watch looks the path up, and hangs as a reading does: the window goes on, and
    // another directory opens meanwhile.
    void hungWatchBlocksNothing() {
        startAndSettle<Form1>();
        open(other);
        injectInto(root, [](Injection &i) { i.holdWatch = true; });
        bool firedWhileHung = false;
        QTimer::singleShot(50, this, [&] { firedWhileHung = injection.hanging; });
        main().Dir1->setPath(root);
        QTRY_VERIFY(injection.started >= 1);
        QTRY_VERIFY(firedWhileHung);
        QCOMPARE(main().Dir1->path(), other);
        const QString sub = root + QStringLiteral("/sub");
        open(sub);
        QCOMPARE(rows(main().File1->model()), QStringList{});
        release();
        QTest::qWait(100);
        QCOMPARE(main().Dir1->path(), sub);
    }

    // Two lists waiting for the same hung directory share its reading; when one of them has
    // moved on meanwhile, the answer is the other's alone.
    void answerToAnOlderRequestIsDropped() {
        DirList dirs(nullptr);
        FileList files(nullptr);
        injectInto(root, [](Injection &i) { i.holdOpen = true; });
        files.setPath(root);
        dirs.setPath(root);
        QTRY_VERIFY(injection.hanging);
        const QString sub = root + QStringLiteral("/sub");
        dirs.setPath(sub);
        QTRY_COMPARE(dirs.path(), sub);
        QSignalSpy changes(&dirs, &DirList::changed);
        release();
        QTRY_COMPARE(files.path(), root);
        QCOMPARE(rows(files.model()), (QStringList{"a.txt", "b.txt"}));
        QTest::qWait(100);
        QCOMPARE(dirs.path(), sub);
        QCOMPARE(changes.count(), 0);
    }

    // The kernel refuses to watch: the user is told once, and the lists still follow, late, by
    // reading again while the window shows.
    void refusedWatchFallsBackToReadingAgain() {
        refuseWatchesUnder = QFile::encodeName(root);
        ReportCapture capture;
        const auto told = [&] { return toldLate(capture); };
        startAndSettle<Form1>();
        open(root);
        QTRY_COMPARE(told(), 1);
        touch(root + QStringLiteral("/c.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(rows(main().File1->model()),
                                  (QStringList{"a.txt", "b.txt", "c.txt"}), 8000);
        open(root + QStringLiteral("/sub"));
        QTest::qWait(100);
        QCOMPARE(told(), 1); // once for the run

        main().hide();
        touch(root + QStringLiteral("/sub/hidden.txt"));
        QTest::qWait(4000);
        QCOMPARE(rows(main().File1->model()), QStringList{});
        main().show();
        QTRY_COMPARE_WITH_TIMEOUT(rows(main().File1->model()), QStringList{"hidden.txt"}, 8000);
    }

    // The kernel gives the program no inotify instance: the user is told which limit was reached,
    // once, and the lists still follow by reading again.
    void refusedInstanceFallsBackToReadingAgain_data() {
        QTest::addColumn<bool>("filesLeft");
        QTest::addColumn<QString>("named");
        QTest::newRow("limit of instances")
            << true << isolated(QStringLiteral("fs.inotify.max_user_instances"));
        QTest::newRow("limit of open files") << false << systemReason(EMFILE);
    }
    void refusedInstanceFallsBackToReadingAgain() {
        QFETCH(bool, filesLeft);
        QFETCH(QString, named);
        refuseInstances = true;
        filesRefused = !filesLeft;
        ReportCapture capture;
        const auto told = [&] { return toldLate(capture); };
        startAndSettle<Form1>();
        open(root);
        QTRY_COMPARE(told(), 1);
        const QString message =
            std::find_if(capture.reports.begin(), capture.reports.end(), [](const auto &r) {
                return r.second.contains(QStringLiteral("changes may show late"));
            })->second;
        QVERIFY2(message.contains(named), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("watches")), qPrintable(message));
        touch(root + QStringLiteral("/c.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(rows(main().File1->model()),
                                  (QStringList{"a.txt", "b.txt", "c.txt"}), 8000);
        QCOMPARE(told(), 1);
    }

    // A volume mounted just after the drive list read the mount table, as it starts: the kernel's
    // notice of it still comes.
    void volumeMountedAsTheDriveListStarts() {
        if (!ownMountNamespace())
            QSKIP("no mount namespace of our own here");
        const QString point = QDir(dir->path()).canonicalPath() + QStringLiteral("/volume");
        QVERIFY(QDir().mkpath(point));
        mountPoint = QFile::encodeName(point);
        mountArmed = true;
        startAndSettle<Form1>();
        DriveList *drives = main().Drive1;
        QTRY_VERIFY(!mountArmed); // mounted
        const auto listed = [&] {
            for (int i = 0; i < drives->count(); ++i)
                if (drives->itemText(i) == point)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(listed(), 3000);
        QVERIFY(::umount2(QFile::encodeName(point).constData(), MNT_DETACH) == 0);
        QTRY_VERIFY(!listed());
    }

    // A volume whose mount point has an override in it (a USB stick's label can): the drive
    // list shows the control as a box, and choosing it opens the very mount point.
    void volumeWithABidiControl() {
        if (!ownMountNamespace())
            QSKIP("no mount namespace of our own here");
        const QString base = QDir(dir->path()).canonicalPath();
        const QString point = base + QString::fromUtf16(u"/usb\u202Eevil");
        QVERIFY(QDir().mkpath(point));
        startAndSettle<Form1>();
        QVERIFY(::mount("zorv-test", QFile::encodeName(point).constData(), "tmpfs", 0, nullptr) ==
                0);
        DriveList *drives = main().Drive1;
        QTRY_VERIFY_WITH_TIMEOUT(drives->findData(point) >= 0, 3000);
        const int index = drives->findData(point);
        QCOMPARE(drives->itemText(index), base + QString::fromUtf16(u"/usb\u25AFevil"));
        drives->setCurrentIndex(index);
        emit drives->activated(index); // as the user's choice
        QCOMPARE(drives->drive(), point);
        QTRY_COMPARE(main().Dir1->path(), point);
        QVERIFY(::umount2(QFile::encodeName(point).constData(), MNT_DETACH) == 0);
    }
};

int main(int argc, char *argv[]) {
    ownMountNamespace(); // before QApplication starts any thread
    QApplication app(argc, argv);
    TestListFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listfaults.moc"
