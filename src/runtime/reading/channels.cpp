#include "channels.h"

#include "error.h"
#include "lineends.h"
#include "readpiece.h"
#include "regularfile.h"
#include "utf8.h"
#include "wholefile.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

// A decoder that can tell whether it still holds the start of a character: an odd byte at the
// end of UTF-16 text stays in its state and would be lost without a word.
class Decoder : public QStringDecoder {
  public:
    using QStringDecoder::QStringDecoder;
    bool holdsPartialCharacter() const { return state.remainingChars != 0; }
};

class InputChannel {
  public:
    InputChannel(const QString &path, int fd, qint64 size)
        : m_path(path), m_fd(fd), m_size(size), m_raw(inputPieceBytes(), Qt::Uninitialized) {}
    ~InputChannel() { ::close(m_fd); }
    InputChannel(const InputChannel &) = delete;
    InputChannel &operator=(const InputChannel &) = delete;

    qint64 size() const { return m_size; }

    bool atEnd() {
        while (m_pos >= m_text.size()) {
            if (!fill())
                return true;
        }
        return false;
    }

    QStringView readLine() {
        // Lines handed out as views cannot be taken back: make sure of the encoding first.
        if (m_encoding == Encoding::MaybeUtf8)
            validateRest();
        if (atEnd())
            throw RuntimeError(
                QStringLiteral("Cannot read past the end of %1.").arg(quoted(m_path)));
        qsizetype scanned = 0; // characters after m_pos known to hold no line end
        for (;;) {
            const char16_t *d = reinterpret_cast<const char16_t *>(m_text.constData());
            const qsizetype n = m_text.size();
            const qsizetype i = findLineEnd(d + m_pos + scanned, d + n) - d;
            // A CR at the end of what is decoded may be the first half of CR LF: look further.
            const bool needMore = i == n || (d[i] == u'\r' && i + 1 == n);
            if (needMore) {
                scanned = i - m_pos;
                if (fill())
                    continue;
            }
            const QStringView line(d + m_pos, i - m_pos);
            m_pos = i;
            if (i < n) {
                m_pos = i + 1;
                if (d[i] == u'\r' && m_pos < n && d[m_pos] == u'\n')
                    ++m_pos;
            }
            return line;
        }
    }

    // Appends the next line to `out` piece by piece as it is decoded, so that a line of any
    // length is held once, in `out`, and not a second time here. Only once the encoding is
    // settled: a line appended cannot be taken back.
    void readLineInto(QString &out) {
        if (atEnd())
            throw RuntimeError(
                QStringLiteral("Cannot read past the end of %1.").arg(quoted(m_path)));
        for (;;) {
            const char16_t *d = reinterpret_cast<const char16_t *>(m_text.constData());
            const qsizetype n = m_text.size();
            const qsizetype i = findLineEnd(d + m_pos, d + n) - d;
            out.append(QStringView(d + m_pos, i - m_pos));
            m_pos = i;
            // No line end in what is decoded, or a CR that may be the first half of CR LF.
            if (i == n || (d[i] == u'\r' && i + 1 == n)) {
                if (fill())
                    continue;
                if (i < n)
                    m_pos = i + 1; // a CR at the very end
                return;
            }
            m_pos = i + 1;
            if (d[i] == u'\r' && d[m_pos] == u'\n')
                ++m_pos;
            return;
        }
    }

    // Appends every line left, each followed by CR LF, as a loop of readLineInto() would. From
    // a channel nothing was read from yet, UTF-8 or Latin-1 goes through in one pass straight
    // into `out`, decoded and with its line ends made CR LF on the way.
    void readAllLinesInto(QString &out) {
        if (m_encoding == Encoding::Unknown && m_bytesRead == 0) {
            WholeFileReader reader(m_fd, m_path, m_size);
            if (reader.readInto(out)) {
                m_encoding = reader.readAsLatin1() ? Encoding::Latin1 : Encoding::Utf8;
                m_bytesRead = reader.bytesRead();
                m_atRawEnd = true;
                return;
            }
        }
        if (m_encoding == Encoding::MaybeUtf8)
            validateRest();
        while (!atEnd()) {
            readLineInto(out);
            out += u"\r\n";
        }
    }

  private:
    [[noreturn]] void fail(int err) const { throw RuntimeError(readFailedMessage(m_path, err)); }

    // The encoding is chosen by the first piece: a byte-order mark means UTF-16; otherwise the
    // file is taken for UTF-8 while it is decoded, and read again from the start as Latin-1
    // at the first byte that says otherwise, so that every line is decoded the same way and
    // valid UTF-8, nearly every file, is read only once.
    enum class Encoding { Unknown, MaybeUtf8, Utf8, Utf16, Latin1 };

    // `counted`: the bytes are read for the text, not only looked at.
    bool readRaw(ssize_t &n, bool counted = true) {
        n = readPiece(m_fd, m_raw.data(), m_raw.size(), -1, m_path, counted);
        return n > 0;
    }

    void startOverAsLatin1() {
        if (::lseek(m_fd, 0, SEEK_SET) < 0)
            fail(errno);
        restartReadProgress();
        m_encoding = Encoding::Latin1;
        m_decoder = Decoder(QStringConverter::Latin1);
        m_text.clear();
        m_pos = 0;
        m_bytesRead = 0;
        m_atRawEnd = false;
    }

    // Reads the rest of the file without decoding it, to settle between UTF-8 and Latin-1.
    void validateRest() {
        const off_t here = ::lseek(m_fd, 0, SEEK_CUR);
        Utf8Validator rest = m_utf8;
        qint64 total = m_bytesRead;
        ssize_t n = 0;
        bool valid = true;
        while (valid && readRaw(n, false)) {
            total += n;
            if (total > maxInputFileBytes)
                throw RuntimeError(fileTooLargeMessage(m_path));
            valid = rest.feed(QByteArrayView(m_raw.constData(), n));
        }
        if (!valid || !rest.finish()) {
            startOverAsLatin1();
            return;
        }
        m_encoding = Encoding::Utf8;
        if (here < 0 || ::lseek(m_fd, here, SEEK_SET) < 0)
            fail(errno);
    }

    // Decodes the next piece of the file behind what is left unread. False at the end.
    bool fill() {
        if (m_atRawEnd)
            return false;
        ssize_t n = 0;
        if (!readRaw(n)) {
            if (m_encoding == Encoding::MaybeUtf8 && !m_utf8.finish()) {
                startOverAsLatin1(); // cut off in the middle of a sequence
                return fill();
            }
            m_atRawEnd = true;
            // Bytes that end the file in the middle of a character show as U+FFFD.
            if (!m_decoder.holdsPartialCharacter())
                return false;
            m_text.remove(0, m_pos);
            m_pos = 0;
            m_text.append(QChar::ReplacementCharacter);
            return true;
        }
        const QByteArrayView piece(m_raw.constData(), n);
        if (m_encoding == Encoding::Unknown) {
            const auto b0 = n >= 2 ? static_cast<unsigned char>(m_raw[0]) : 0;
            const auto b1 = n >= 2 ? static_cast<unsigned char>(m_raw[1]) : 0;
            if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
                m_encoding = Encoding::Utf16;
                m_decoder =
                    Decoder(b0 == 0xFF ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            } else {
                m_encoding = Encoding::MaybeUtf8;
                m_decoder = Decoder(QStringConverter::Utf8);
            }
        }
        if (m_encoding == Encoding::MaybeUtf8 && !m_utf8.feed(piece)) {
            startOverAsLatin1();
            return fill();
        }
        m_bytesRead += n;
        if (m_bytesRead > maxInputFileBytes)
            throw RuntimeError(fileTooLargeMessage(m_path));
        m_text.remove(0, m_pos);
        m_pos = 0;
        const qsizetype old = m_text.size();
        m_text.resize(old + m_decoder.requiredSpace(n));
        const QChar *end = m_decoder.appendToBuffer(m_text.data() + old, piece);
        m_text.resize(end - m_text.constData());
        return true;
    }

    QString m_path;
    int m_fd;
    qint64 m_size;
    QByteArray m_raw;
    Decoder m_decoder;
    QString m_text; // decoded, from m_pos on not yet read
    qsizetype m_pos = 0;
    qint64 m_bytesRead = 0;
    bool m_atRawEnd = false;
    Encoding m_encoding = Encoding::Unknown;
    Utf8Validator m_utf8; // the bytes so far, while the file may be UTF-8
};

std::array<std::unique_ptr<InputChannel>, 256> channels;

std::unique_ptr<InputChannel> &slot(int channel) {
    if (channel < 1 || channel > 255)
        throw RuntimeError(QStringLiteral("Bad file channel number %1.").arg(channel));
    return channels[static_cast<size_t>(channel)];
}

InputChannel &openChannel(int channel) {
    auto &s = slot(channel);
    if (!s)
        throw RuntimeError(QStringLiteral("File channel %1 is not open.").arg(channel));
    return *s;
}

} // namespace

void OpenForInput(int channel, const QString &path) {
    auto &s = slot(channel);
    if (s)
        throw RuntimeError(QStringLiteral("File channel %1 is already open.").arg(channel));
    const RegularFile file = openRegularFile(path);
    try {
        s = std::make_unique<InputChannel>(path, file.fd, file.size);
    } catch (...) {
        // The channel owns the descriptor only once it exists.
        if (!s)
            ::close(file.fd);
        throw;
    }
}

bool Eof(int channel) {
    return openChannel(channel).atEnd();
}

QStringView LineInput(int channel) {
    return openChannel(channel).readLine();
}

void LineInputAll(int channel, QString &text) {
    openChannel(channel).readAllLinesInto(text);
}

qint64 Lof(int channel) {
    return openChannel(channel).size();
}

void Close(int channel) {
    if (channel >= 1 && channel <= 255)
        channels[static_cast<size_t>(channel)].reset();
}
