#include "regularfile.h"

#include "error.h"
#include "filenames.h"
#include "wholefile.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fileKind(mode_t mode) {
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "it is a directory, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile",
                                           "it is a FIFO (named pipe), not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "it is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "it is a device, not a regular file");
    return QCoreApplication::translate("RegularFile", "it is not a regular file");
}

[[noreturn]] void refuse(const QString &path, const QString &reason) {
    throw RuntimeError(QCoreApplication::translate("RegularFile", "Cannot open %1: %2.")
                           .arg(quoted(path), reason));
}

// Refuses what is not a regular file. (Its size is for the reader to weigh against the memory
// that is free.)
void expectRegular(const QString &path, const struct stat &st) {
    if (!S_ISREG(st.st_mode))
        refuse(path, fileKind(st.st_mode));
}

} // namespace

RegularFile openRegularFile(const QString &path) {
    if (path.isEmpty())
        throw RuntimeError(QCoreApplication::translate(
            "RegularFile", "No file name was given: the path is empty."));
    const QByteArray native = encodeFileName(path);
    struct stat named {};
    if (::stat(native.constData(), &named) != 0)
        refuse(path, systemReason(errno));
    expectRegular(path, named);

    // The name may point elsewhere by now. Opened so that even a FIFO or a device put in its
    // place cannot block and cannot become the controlling terminal; the descriptor then says
    // what was opened.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        refuse(path, systemReason(errno));
    struct stat opened {};
    try {
        if (::fstat(fd, &opened) != 0)
            refuse(path, systemReason(errno));
        expectRegular(path, opened);
        if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
            refuse(path,
                   QCoreApplication::translate(
                       "RegularFile", "it was replaced by another file while it was being opened"));
        // A file that reports size 0 (of /proc, /sys) may wait for data that never comes
        // (/proc/kmsg): it is read without blocking, and the wait bounded.
        const int flags = ::fcntl(fd, F_GETFL);
        if (opened.st_size > 0 && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0))
            refuse(path, systemReason(errno));
    } catch (...) {
        ::close(fd);
        throw;
    }
    return {fd, opened.st_size};
}
