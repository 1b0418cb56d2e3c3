// Following directories through the kernel's one inotify instance of the program: every watch
// of a directory is told of its changes, a watch dropped by one follower stays for the others,
// and however many directories are followed, the program holds one instance. What the kernel
// has is read from /proc: the instance's descriptors, and the watches each one holds. This test
// program defines `inotify_add_watch` itself, so that something can happen between the kernel's
// answer and the adder's seeing it; every other call goes to the system.

#include "dirwatch.h"
#include "inotifyinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <vector>

namespace {
// Run once, by the next inotify_add_watch, after the kernel answered it. Adds come from many
// threads at once, so the hook is taken under a lock.
std::mutex afterNextAddLock;
std::function<void()> afterNextAdd;

std::function<void()> takeAfterNextAdd() {
    const std::lock_guard lock(afterNextAddLock);
    return std::exchange(afterNextAdd, {});
}

void setAfterNextAdd(std::function<void()> after) {
    const std::lock_guard lock(afterNextAddLock);
    afterNextAdd = std::move(after);
}
} // namespace

extern "C" int inotify_add_watch(int fd, const char *path, uint32_t mask) {
    static const auto next =
        reinterpret_cast<int (*)(int, const char *, uint32_t)>(::dlsym(RTLD_NEXT, __func__));
    const int descriptor = next(fd, path, mask);
    if (const auto after = takeAfterNextAdd()) {
        const int error = errno;
        after();
        errno = error;
    }
    return descriptor;
}

namespace {
// The program's inotify instances: its descriptors that lead to one.
QList<int> inotifyDescriptors() {
    QList<int> found;
    const QStringList entries = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files);
    for (const QString &entry : entries) {
        const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + entry);
        if (target.endsWith(QStringLiteral("anon_inode:inotify")))
            found.append(entry.toInt());
    }
    return found;
}

// How many watches of the kernel's, in all of the program's instances, are on the directory.
int watchesOn(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    const QByteArray inode = "ino:" + QByteArray::number(quint64(st.st_ino), 16) + ' ';
    int count = 0;
    for (int fd : inotifyDescriptors()) {
        QFile info(QStringLiteral("/proc/self/fdinfo/%1").arg(fd));
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : info.readAll().split('\n'))
            if (line.startsWith("inotify wd:") && line.contains(inode))
                ++count;
    }
    return count;
}

void touch(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
}
} // namespace

class TestDirWatch : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QString shared;
    QString other;

  private slots:
    void init() {
        // Each test begins with nothing followed: the instance of an earlier one is closed.
        QTRY_COMPARE(inotifyDescriptors().size(), 0);
        dir = std::make_unique<QTemporaryDir>();
        shared = QDir(dir->path()).canonicalPath() + QStringLiteral("/shared");
        other = QDir(dir->path()).canonicalPath() + QStringLiteral("/other");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QDir().mkpath(other));
    }
    void cleanup() { dir.reset(); }

    // Two followers of one directory: the kernel gives both the same watch. Both are told of a
    // change; when one drops the watch, the kernel keeps it for the other, which still hears;
    // when the last drops it, the kernel's goes too.
    void sameDirectoryTwice() {
        // Changes gathered for a second: a watch taken away from under the second follower
        // would be set again by its next settling, which cannot come sooner.
        DirectoryWatch first(nullptr, 1000);
        DirectoryWatch second(nullptr, 1000);
        QSignalSpy firstChanged(&first, &DirectoryWatch::changed);
        QSignalSpy secondChanged(&second, &DirectoryWatch::changed);
        first.watch(shared);
        second.watch(shared);
        QTRY_VERIFY(first.isReady() && second.isReady());
        QCOMPARE(watchesOn(shared), 1);

        touch(shared + QStringLiteral("/a.txt"));
        QTRY_VERIFY(firstChanged.size() == 1 && secondChanged.size() == 1);

        first.watch(other);
        QTRY_VERIFY(first.isReady());
        QCOMPARE(watchesOn(shared), 1); // still the second one's
        QCOMPARE(watchesOn(other), 1);
        touch(shared + QStringLiteral("/b.txt"));
        QTRY_COMPARE(secondChanged.size(), 2);
        QCOMPARE(firstChanged.size(), 1);

        second.watch(other);
        QTRY_VERIFY(second.isReady());
        QCOMPARE(watchesOn(shared), 0);
        QCOMPARE(watchesOn(other), 1);
    }

    // A directory removed and made again under two followers (that watch its parent too): the
    // kernel drops its watch for both, and both watch the new directory.
    void removedAndMadeAgain() {
        const QString path = shared + QStringLiteral("/inner");
        QVERIFY(QDir().mkpath(path));
        DirectoryWatch first(nullptr, 20);
        DirectoryWatch second(nullptr, 20);
        QSignalSpy firstChanged(&first, &DirectoryWatch::changed);
        QSignalSpy secondChanged(&second, &DirectoryWatch::changed);
        first.watch(path, true);
        second.watch(path, true);
        QTRY_VERIFY(first.isReady() && second.isReady());

        QVERIFY(QDir(path).removeRecursively());
        QTRY_VERIFY(firstChanged.size() >= 1 && secondChanged.size() >= 1);
        QVERIFY(QDir().mkpath(path));
        QTRY_COMPARE(watchesOn(path), 1);
        firstChanged.clear();
        secondChanged.clear();
        touch(path + QStringLiteral("/new.txt"));
        QTRY_VERIFY(firstChanged.size() >= 1 && secondChanged.size() >= 1);
    }

    // The kernel drops the watch of a directory that goes: every holder of it hears that it is
    // gone (a directory made again may get the same inode, and must be watched anew).
    void droppedByTheKernelForEveryHolder() {
        const QString path = shared + QStringLiteral("/inner");
        QVERIFY(QDir().mkpath(path));
        std::shared_ptr<InotifyInstance> instance = InotifyInstance::shared();
        QCOMPARE(instance->error(), 0);
        const std::shared_ptr<InotifyHolder> first = instance->holder();
        const std::shared_ptr<InotifyHolder> second = instance->holder();
        const int descriptor = first->add(QFile::encodeName(path), IN_DELETE_SELF | IN_ONLYDIR);
        QVERIFY(descriptor >= 0);
        QCOMPARE(second->add(QFile::encodeName(path), IN_DELETE_SELF | IN_ONLYDIR), descriptor);
        QVERIFY(first->isLive(descriptor) && second->isLive(descriptor));

        QVERIFY(QDir(path).removeRecursively());
        QTRY_VERIFY(!first->isLive(descriptor) && !second->isLive(descriptor));
        first->drop(descriptor);
        second->drop(descriptor);
        QVERIFY(QDir().mkpath(path));
        const int again = first->add(QFile::encodeName(path), IN_DELETE_SELF | IN_ONLYDIR);
        QVERIFY(again >= 0 && again != descriptor);
        QCOMPARE(watchesOn(path), 1);
    }

    // One holder adds the watch that another holds, and the other drops it just after the kernel
    // gave it, before the adder has counted it: the kernel's watch went with the drop, and the
    // adder must not keep its number as if it were there.
    void droppedWhileAnotherAdds() {
        std::shared_ptr<InotifyInstance> instance = InotifyInstance::shared();
        const std::shared_ptr<InotifyHolder> adder = instance->holder();
        const std::shared_ptr<InotifyHolder> dropper = instance->holder();
        const QByteArray path = QFile::encodeName(shared);
        const int held = dropper->add(path, IN_CREATE | IN_ONLYDIR);
        QVERIFY(held >= 0);
        setAfterNextAdd([&] { dropper->drop(held); });
        const int descriptor = adder->add(path, IN_CREATE | IN_ONLYDIR);
        QVERIFY(!takeAfterNextAdd()); // it ran
        QVERIFY(descriptor >= 0);
        QVERIFY(adder->isLive(descriptor));
        QCOMPARE(watchesOn(shared), 1);
        adder->drop(descriptor);
        QCOMPARE(watchesOn(shared), 0);
    }

    // Many directories followed, some of them more than once: one instance. Once none is, the
    // instance closes.
    void oneInstanceForAll() {
        std::vector<std::unique_ptr<DirectoryWatch>> watches;
        for (int i = 0; i < 24; ++i) {
            const QString path = dir->path() + QStringLiteral("/d%1").arg(i % 16);
            QVERIFY(QDir().mkpath(path));
            watches.push_back(std::make_unique<DirectoryWatch>(nullptr));
            watches.back()->watch(path, true);
        }
        QTRY_VERIFY(std::all_of(watches.begin(), watches.end(),
                                [](const auto &w) { return w->isReady(); }));
        QCOMPARE(inotifyDescriptors().size(), 1);
        QCOMPARE(watchesOn(dir->path() + QStringLiteral("/d3")), 1);
        QCOMPARE(watchesOn(dir->path()), 1); // the parent of them all
        watches.clear();
        QTRY_COMPARE(inotifyDescriptors().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDirWatch)
#include "tst_dirwatch.moc"
