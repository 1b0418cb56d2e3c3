#pragma once

#include <QString>

// A regular file opened for reading, and nothing else: the type is checked by name before the
// file is opened, so that opening has no side effect (a FIFO's waiting writer released, a
// terminal pair made by /dev/ptmx), and checked again on the descriptor, which must be the
// very file that was checked. Raises RuntimeError naming the path and the reason.
struct RegularFile {
    int fd = -1;     // close-on-exec; the caller closes it
    qint64 size = 0; // as the system reports it on the descriptor (0 for /proc files)
};

// The descriptor is in blocking mode, except for a file that reports size 0: see readPiece().
RegularFile openRegularFile(const QString &path);
