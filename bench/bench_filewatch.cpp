// The file list following a burst: a directory of 100,000 files on view, then 10,000 more
// created as fast as another thread can. Measured: the longest the event loop stood still from
// the start of the burst until the list was right, and how long after the burst's end the list
// showed every file. Goals: no stall over 100 ms, right within one second.

#include "lists.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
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
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
