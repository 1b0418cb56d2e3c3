// The file list taking a directory of 100,000 empty files (read, sort, fill) and painting it,
// and both lists opening a directory of 10,000 subdirectories, each beside `ls -1 | wc -l` on
// the same directory. Goal: at most 2x ls.

#include "benchsupport.h"
#include "lists.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int files = 100000;

// The lists read on another thread: the time counts until the list shows the directory.
template <typename List> void openAndWait(List &list, const QString &path) {
    list.setPath(path);
    while (list.isOpening())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
constexpr int runs = 7;

// Opening a directory as the main window does: the directory list, then the file list.
int childDirectories(const QString &path) {
    DirList dirs(nullptr);
    FileList list(nullptr);
    dirs.resize(129, 156);
    list.resize(153, 162);
    dirs.show();
    list.show();
    QCoreApplication::processEvents();
    const qint64 before = bench::memoryBytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    openAndWait(dirs, path);
    openAndWait(list, dirs.path()); // the same reading as the directory list's
    dirs.repaint();
    list.repaint();
    bench::printSample(timer.nsecsElapsed() / 1e9, before);
    return dirs.count() > 10000 ? 0 : 1;
}

int child(const QString &path) {
    FileList list(nullptr);
    list.resize(153, 162);
    list.show();
    QCoreApplication::processEvents();
    const qint64 before = bench::memoryBytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    openAndWait(list, path);
    list.repaint();
    bench::printSample(timer.nsecsElapsed() / 1e9, before);
    return list.model()->rowCount() == files ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--child-directories") == 0)
        return childDirectories(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    for (int i = 0; i < files; ++i) {
        const QByteArray name = QFile::encodeName(dir.path()) + "/File_" +
                                QByteArray::number(i * 7919 % files) + (i % 2 ? ".TXT" : ".dat");
        ::close(::open(name.constData(), O_CREAT | O_WRONLY, 0644));
    }
    const double ls =
        bench::medianCommand(QStringLiteral("ls -1 '%1' | wc -l").arg(dir.path()), runs);
    const bench::Sample list = bench::median({QStringLiteral("--child"), dir.path()}, runs);
    std::printf("file list, %d files, median of %d runs\n", files, runs);
    std::printf("  ls -1 | wc -l            %8.1f ms\n", ls * 1000);
    std::printf("  FileList setPath+paint   %8.1f ms  (%.2fx ls; goal <= 2x)  peak +%.1f MB\n",
                list.seconds * 1000, list.seconds / ls, list.peakBytes / 1e6);

    QTemporaryDir subdirectories;
    for (int i = 0; i < 10000; ++i)
        QDir(subdirectories.path()).mkdir(QStringLiteral("Folder_%1").arg(i * 7919 % 10000));
    const double lsDirs =
        bench::medianCommand(QStringLiteral("ls -1 '%1' | wc -l").arg(subdirectories.path()), runs);
    const bench::Sample open =
        bench::median({QStringLiteral("--child-directories"), subdirectories.path()}, runs);
    std::printf("opening a directory of 10,000 subdirectories, median of %d runs\n", runs);
    std::printf("  ls -1 | wc -l            %8.1f ms\n", lsDirs * 1000);
    std::printf("  both lists, fill+paint   %8.1f ms  (%.2fx ls; goal <= 2x)  peak +%.1f MB\n",
                open.seconds * 1000, open.seconds / lsDirs, open.peakBytes / 1e6);
    return 0;
}
