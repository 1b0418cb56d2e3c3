#pragma once

#include <QString>

// The largest file the program reads, 256 MiB: its text takes about twice as much memory.
inline constexpr qint64 maxInputFileBytes = 256LL * 1024 * 1024;

// Reads a whole text file into one string in one pass, which is how the reader window gets
// its text: decoded as UTF-8 (a leading byte-order mark dropped), or as Latin-1 when the file
// is not valid UTF-8, every line end (LF, CR LF, a lone CR) made CR LF and a CR LF added after a
// last line that has none. A large file is read in two parts at once, each on a processor of
// its own, the second part's text placed where the first part's ends.
class WholeFileReader {
  public:
    // `fd` is the open file at its start, `size` what the system said its size was.
    WholeFileReader(int fd, const QString &path, qint64 size)
        : m_fd(fd), m_path(path), m_size(size) {}

    // Appends the text to `out`. False, with nothing appended and the file at its start again,
    // for a file that starts with a UTF-16 byte-order mark. Raises RuntimeError naming the path
    // when a read fails or the file is larger than maxInputFileBytes.
    bool readInto(QString &out);
    qint64 bytesRead() const { return m_bytesRead; }
    bool readAsLatin1() const { return m_latin1; }

  private:
    bool readEncodedInto(QString &out);

    int m_fd;
    QString m_path;
    qint64 m_size;
    qint64 m_bytesRead = 0;
    bool m_latin1 = false;
    bool m_onePart = false;
};

// How many bytes an input channel reads at a time.
qsizetype inputPieceBytes();
// The message for a file larger than maxInputFileBytes.
QString fileTooLargeMessage(const QString &path);

// Tests make channels read in pieces this small (at least 4 bytes; 0 for the usual size), to
// reach every place a piece can end: inside a character, between CR and LF.
void setInputPieceBytesForTesting(qsizetype bytes);
// Tests make files this small (0 for the usual size) be read in two parts at once.
void setInputTwoPartsFromForTesting(qint64 bytes);
