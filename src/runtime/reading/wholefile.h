#pragma once

#include "piecetable.h"

#include <QByteArray>
#include <QString>

// Where a text read from a file stands against the file, so that what is written to the file
// later can be read alone (followread.h): which file it was, how far it was read and how its
// bytes became the text.
struct FileOrigin {
    enum class Encoding { Utf8, Latin1, Utf16 };
    quint64 device = 0;
    quint64 inode = 0;   // 0: no file (a text not read from one)
    qint64 bytes = 0;    // of the file, read so far
    qint64 modified = 0; // the file's time of last change then, in nanoseconds
    Encoding encoding = Encoding::Utf8;
    bool lineEndAdded = false; // its last line had no line end: the text has one the file lacks
    bool endsInCr = false;     // the last byte read was a CR: an LF next is the same line end
    QByteArray carry;          // bytes read that are not text yet: a character the end cut off
};

// Reads a whole text file into memory of our own, once, and hands it over as a document's text:
// the one reader of text files, which the input channels and the reader window both use. UTF-8
// is kept as it is (a leading byte-order mark left out); a file that starts with a UTF-16
// byte-order mark, or that is not valid UTF-8 (read as Latin-1, so no byte is lost), is made
// UTF-8 once, as it is read. The line ends stay as the file has them: the document reads every
// one as CR LF. A last line without a line end gets one.
//
// Any size that memory allows: a file is refused when the memory it needs is not free, with a
// message that names both sizes, and a read that runs out of memory on the way stops cleanly.
class WholeFileReader {
  public:
    // `fd` is the open file, `size` what the system said its size was.
    WholeFileReader(int fd, const QString &path, qint64 size)
        : m_fd(fd), m_path(path), m_size(size) {}

    // The text. Raises RuntimeError naming the path when a read fails, memory runs short, or the
    // file got shorter while it was being read.
    PieceTable read();
    // After read(): where the text stands against the file.
    const FileOrigin &origin() const { return m_origin; }

  private:
    int m_fd;
    QString m_path;
    qint64 m_size;
    FileOrigin m_origin;
};

// Room for `capacity` bytes of text; raises RuntimeError naming the path when memory is short.
std::shared_ptr<TextBytes> textRoom(const QString &path, qint64 capacity);
// The bytes [p, p + n) read as Latin-1 (each byte one character), made UTF-8.
std::shared_ptr<TextBytes> latin1AsUtf8(const QString &path, const char *p, qint64 n);

// Tests make files be read in pieces this small (at least 4 bytes; 0 for the usual size), to
// reach every place a piece can end: inside a character, between CR and LF.
void setInputPieceBytesForTesting(qsizetype bytes);
// Tests say how much memory is free (0: what the system says).
void setAvailableMemoryForTesting(qint64 bytes);
