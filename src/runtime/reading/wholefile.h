#pragma once

#include <QString>

// The largest file the program reads, 256 MiB: its text takes about twice as much memory.
inline constexpr qint64 maxInputFileBytes = 256LL * 1024 * 1024;

// Reads a whole text file into one string in one pass; the one reader of text files, which the
// input channels and the reader window both use. Decoded as UTF-8 (a leading byte-order mark
// dropped), as UTF-16 when the file starts with a UTF-16 byte-order mark, or as Latin-1 when the
// file is not valid UTF-8; every line end (LF, CR LF, a lone CR) made CR LF and a CR LF added
// after a last line that has none. A large UTF-8 or Latin-1 file is read in two parts at once,
// each on a processor of its own, the second part's text placed where the first part's ends.
class WholeFileReader {
  public:
    // `fd` is the open file, `size` what the system said its size was.
    WholeFileReader(int fd, const QString &path, qint64 size)
        : m_fd(fd), m_path(path), m_size(size) {}

    // Appends the text to `out`. Raises RuntimeError naming the path when a read fails or the
    // file is larger than maxInputFileBytes; `out` is then as it was.
    void readInto(QString &out);

  private:
    void readEncodedInto(QString &out);

    int m_fd;
    QString m_path;
    qint64 m_size;
    bool m_onePart = false;
};

// The message for a file larger than maxInputFileBytes.
QString fileTooLargeMessage(const QString &path);

// Tests make files be read in pieces this small (at least 4 bytes; 0 for the usual size), to
// reach every place a piece can end: inside a character, between CR and LF.
void setInputPieceBytesForTesting(qsizetype bytes);
// Tests make files this small (0 for the usual size) be read in two parts at once.
void setInputTwoPartsFromForTesting(qint64 bytes);
