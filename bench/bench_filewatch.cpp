// The file list following a burst: a directory of 100,000 files on view, then 10,000 more
// created as fast as another thread can. Measured: the longest the event loop stood still from
// the start of the burst until the list was right, and how long after the burst's end the list
// showed every file. Goals: no stall over 100 ms, right within one second.
//
// With --trickle: a directory of 1,000,000 files on view gains one every 0.2 s for 10 s; the
// processor time, the longest stall and the memory kept. Goal: the cost of what changed, not of
// the whole directory at every change (today every change reads and sorts it all again).

#include "lists.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {
void createFiles(const QString &dir, int from, int count) {
    const QByteArray base = QFile::encodeName(dir) + "/file-";
    for (int i = from; i < from + count; ++i) {
        const QByteArray path = base + QByteArray::number(i) + ".txt";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}
qint64 residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

double processorSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// --trickle: a directory of 1,000,000 files on view gains one every 0.2 s for 10 s. Measured:
// the processor time the program spent meanwhile, the longest stall of the event loop, and the
// memory before, at its most and 3 s after the last file.
int trickle() {
    QTemporaryDir dir;
    constexpr int initial = 1'000'000;
    constexpr int added = 50;
    createFiles(dir.path(), 0, initial);
    FileList list(nullptr);
    list.resize(200, 400);
    list.setPath(dir.path());
    list.show();
    while (list.model()->rowCount() < initial)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QTest::qWait(1000);
    const qint64 rssBefore = residentBytes();
    qint64 rssMost = rssBefore;
    const double cpuBefore = processorSeconds();
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestStall = 0;
    int made = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
        rssMost = std::max(rssMost, residentBytes());
    });
    QTimer add;
    add.setInterval(200);
    QObject::connect(&add, &QTimer::timeout, [&] {
        createFiles(dir.path(), initial + made, 1);
        if (++made == added)
            add.stop();
    });
    tick.start();
    add.start();
    while (made < added || list.model()->rowCount() < initial + added)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double cpu = processorSeconds() - cpuBefore;
    const qint64 elapsed = clock.elapsed();
    QTest::qWait(3000);
    std::printf("%d files, one more every 0.2 s for 10 s: list right after %lld ms\n", initial,
                static_cast<long long>(elapsed));
    std::printf("processor time meanwhile: %.1f s\n", cpu);
    std::printf("longest stall of the event loop: %lld ms\n", static_cast<long long>(longestStall));
    std::printf("memory: %lld MB before, %lld MB at most, %lld MB 3 s after\n",
                static_cast<long long>(rssBefore >> 20), static_cast<long long>(rssMost >> 20),
                static_cast<long long>(residentBytes() >> 20));
    return 0;
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--trickle")))
        return trickle();
    QTemporaryDir dir;
    constexpr int initial = 100'000;
    constexpr int burst = 10'000;
    createFiles(dir.path(), 0, initial);

    FileList list(nullptr);
    list.resize(200, 400);
    list.setPath(dir.path());
    list.show();
    while (list.model()->rowCount() < initial) // read on another thread
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("file list of %d files; creating %d more\n", list.model()->rowCount(), burst);

    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> burstEnd{-1};
    qint64 lastTick = clock.elapsed();
    qint64 longestStall = 0;
    qint64 rightAt = -1;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
        if (list.model()->rowCount() == initial + burst && burstEnd >= 0) {
            rightAt = now;
            QCoreApplication::quit();
        }
        if (now > 30'000)
            QCoreApplication::quit();
    });
    tick.start();
    std::thread maker([&] {
        createFiles(dir.path(), initial, burst);
        burstEnd = clock.elapsed();
    });
    QCoreApplication::exec();
    maker.join();
    if (rightAt < 0) {
        std::printf("the list never showed all %d files\n", initial + burst);
        return 1;
    }
    std::printf("burst took %lld ms\n", static_cast<long long>(burstEnd.load()));
    std::printf("longest stall of the event loop: %lld ms (goal <= 100)\n",
                static_cast<long long>(longestStall));
    std::printf("list right %lld ms after the burst ended (goal <= 1000)\n",
                static_cast<long long>(rightAt - burstEnd));
    return 0;
}
