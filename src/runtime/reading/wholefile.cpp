#include "wholefile.h"

#include "crlfdecoder.h"
#include "error.h"
#include "readpiece.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

constexpr qsizetype defaultPieceBytes = 1 << 18;
constexpr qint64 defaultTwoPartsFrom = 8 << 20;
qsizetype pieceBytes = defaultPieceBytes;
qint64 twoPartsFrom = defaultTwoPartsFrom;

using Encoding = CrLfDecoder::Encoding;

// The bytes of a file, a piece at a time: read in order from where the file stands, or (when
// an end is given) read at their offsets from `offset` to `end`, which leaves the file's
// position alone and so lets two threads read at once.
class Bytes {
  public:
    // `counted`: the bytes are read for the text, not only measured or looked at.
    Bytes(int fd, QString path, qint64 offset, qint64 end = -1, bool counted = true)
        : m_fd(fd), m_path(std::move(path)), m_next(offset), m_end(end), m_counted(counted),
          m_raw(pieceBytes, Qt::Uninitialized) {}

    const char *data() const { return m_raw.constData() + m_begin; }
    qsizetype size() const { return m_kept - m_begin; }
    void consume(qsizetype n) { m_begin += n; }
    qint64 position() const { return m_next - size(); } // of data() in the file

    // Reads more behind the bytes kept; false at the end.
    bool fill() {
        std::memmove(m_raw.data(), data(), size());
        m_kept = size();
        m_begin = 0;
        qsizetype want = m_raw.size() - m_kept;
        if (want == 0)
            return true; // full: what is there is used first
        if (m_end >= 0)
            want = static_cast<qsizetype>(std::min<qint64>(want, m_end - m_next));
        if (want == 0)
            return false;
        const qsizetype n = readPiece(m_fd, m_raw.data() + m_kept, want, m_end >= 0 ? m_next : -1,
                                      m_path, m_counted);
        m_next += n;
        m_kept += n;
        if (m_next > maxInputFileBytes)
            throw RuntimeError(fileTooLargeMessage(m_path));
        return n > 0;
    }

  private:
    int m_fd;
    QString m_path;
    qint64 m_next; // offset of the next byte to read
    qint64 m_end;
    bool m_counted;
    QByteArray m_raw;
    qsizetype m_begin = 0; // m_raw[m_begin, m_kept) is read and not used yet
    qsizetype m_kept = 0;
};

struct Decoded {
    qsizetype written = 0;
    bool valid = true; // false: not UTF-8
    bool fits = true;  // false: the text needs more room than there was
};

// Decodes `in` to its end into `out`, which has `room` characters. `grow(needed)` may give
// more room (it returns the new `out` and sets `room`), or returns null when it cannot.
template <typename Grow>
Decoded decodeAll(Bytes &in, CrLfDecoder &decoder, char16_t *out, qsizetype room, Grow grow) {
    Decoded result;
    for (;;) {
        const bool atEnd = !in.fill();
        const qsizetype needed = result.written + CrLfDecoder::roomFor(in.size());
        if (needed > room) {
            if (char16_t *moved = grow(needed, room))
                out = moved;
        }
        const auto r = decoder.decode(in.data(), in.size(), out + result.written,
                                      room - result.written, atEnd);
        result.written += r.written;
        in.consume(r.consumed);
        if (!r.valid) {
            result.valid = false;
            return result;
        }
        // Left over: at most the start of a character, unless the room ran out.
        if ((atEnd && in.size() > 0) || in.size() > 3) {
            result.fits = false;
            return result;
        }
        if (atEnd)
            return result;
    }
}

// The characters the bytes from `from` to `end` become.
qsizetype measure(int fd, const QString &path, qint64 from, qint64 end, Encoding encoding) {
    Bytes in(fd, path, from, end, false);
    CrLfDecoder decoder(encoding);
    qsizetype count = 0;
    while (in.fill()) {
        count += decoder.measure(in.data(), in.size());
        in.consume(in.size());
    }
    return count;
}

// A place near `at` to cut the file in two for UTF-8 or Latin-1 alike: not between CR and LF,
// and not before a continuation byte, which valid UTF-8 never has at the start of a character.
// (Should four continuation bytes follow one another, the text is not UTF-8 anyway, and the
// part that starts with them finds so.)
qint64 cutNear(int fd, const QString &path, qint64 at) {
    Bytes in(fd, path, at - 1, at + 4, false);
    in.fill();
    const auto *b = reinterpret_cast<const unsigned char *>(in.data());
    qsizetype k = 1;
    while (k < std::min<qsizetype>(in.size(), 4) &&
           ((b[k] & 0xC0) == 0x80 || (b[k - 1] == '\r' && b[k] == '\n')))
        ++k;
    return at - 1 + k;
}

// The first of two parts, on a thread of its own: measured, the measure handed over at once
// so that the other part can be placed behind it, then decoded into `text`.
void decodeFirstPart(int fd, const QString &path, qint64 from, qint64 cut, Encoding encoding,
                     char16_t *text, std::promise<qsizetype> &measured, Decoded &result,
                     ReadProgress *progress) {
    const ReadProgressScope scope(progress);
    try {
        const qsizetype size = measure(fd, path, from, cut, encoding);
        measured.set_value(size);
        Bytes part(fd, path, from, cut);
        CrLfDecoder decoder(encoding);
        result =
            decodeAll(part, decoder, text, size, [](qsizetype, qsizetype &) { return nullptr; });
        result.fits = result.fits && result.written == size;
    } catch (...) {
        // Before the measure, the exception goes to the waiting thread; after it, the part is
        // only said not to fit, and is read again in order.
        try {
            measured.set_exception(std::current_exception());
        } catch (const std::future_error &) {
            result.fits = false;
        }
    }
}

} // namespace

void WholeFileReader::readInto(QString &out) {
    const qsizetype start = out.size();
    try {
        readEncodedInto(out);
    } catch (...) {
        out.truncate(start); // not the room made for the text
        throw;
    }
}

void WholeFileReader::readEncodedInto(QString &out) {
    const qsizetype start = out.size();
    // UTF-8 until a byte says otherwise, then Latin-1; UTF-16 when the file starts with its
    // byte-order mark.
    Encoding encoding = Encoding::Utf8;
    for (bool firstPass = true;; firstPass = false) {
        if (::lseek(m_fd, 0, SEEK_SET) < 0)
            throw RuntimeError(readFailedMessage(m_path, errno));
        restartReadProgress();
        Bytes in(m_fd, m_path, 0);
        // The first three bytes tell a byte-order mark.
        while (in.size() < 3 && in.fill()) {
        }
        const QByteArrayView head(in.data(), in.size());
        if (firstPass && head.startsWith("\xFF\xFE"))
            encoding = Encoding::Utf16LE;
        else if (firstPass && head.startsWith("\xFE\xFF"))
            encoding = Encoding::Utf16BE;
        const bool utf16 = encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE;
        if (utf16)
            in.consume(2);
        else if (encoding == Encoding::Utf8 && head.startsWith("\xEF\xBB\xBF"))
            in.consume(3);
        const qint64 from = in.position();

        // All the room the file can need, made before a second thread writes into it.
        out.resize(start + CrLfDecoder::roomFor(std::max<qint64>(m_size - from, in.size())));
        auto *text = reinterpret_cast<char16_t *>(out.data()) + start;
        qsizetype room = out.size() - start;

        // A large file: the first part is measured and decoded by a second thread while this
        // one waits for the measure and then decodes the second part behind it.
        const bool twoParts = !m_onePart && !utf16 && m_size - from >= twoPartsFrom &&
                              std::thread::hardware_concurrency() > 1;
        const qint64 middle = from + (m_size - from) / 2;
        qint64 cut = twoParts && middle > from ? cutNear(m_fd, m_path, middle) : from;
        std::promise<qsizetype> firstMeasured;
        Decoded first;
        std::jthread firstPart;
        if (cut > from) {
            try {
                firstPart = std::jthread(decodeFirstPart, m_fd, std::cref(m_path), from, cut,
                                         encoding, text, std::ref(firstMeasured), std::ref(first),
                                         currentReadProgress());
            } catch (const std::system_error &) {
                cut = from; // no thread to be had: one part
            }
        }
        qsizetype firstSize = 0;
        if (cut > from) {
            firstSize = firstMeasured.get_future().get();
            if (::lseek(m_fd, cut, SEEK_SET) < 0)
                throw RuntimeError(readFailedMessage(m_path, errno));
            in = Bytes(m_fd, m_path, cut);
        }
        CrLfDecoder decoder(encoding);
        // More room only when the file has grown since it was opened: the first part is done
        // with the string before it may move.
        const auto grow = [&](qsizetype needed, qsizetype &newRoom) {
            if (firstPart.joinable())
                firstPart.join();
            out.resize(start + firstSize + needed);
            newRoom = needed;
            return reinterpret_cast<char16_t *>(out.data()) + start + firstSize;
        };
        qsizetype secondRoom = room - firstSize;
        const Decoded second = decodeAll(in, decoder, text + firstSize, secondRoom, grow);
        if (firstPart.joinable())
            firstPart.join();

        if (second.valid && first.valid && first.fits && second.fits) {
            out.resize(start + firstSize + second.written);
            if (out.size() > start && out.back() != u'\n')
                out += u"\r\n"; // the last line had no line end
            return;
        }
        out.truncate(start);
        if (second.valid && first.valid) {
            // The file changed under the two parts: read it again in order, in one part.
            m_onePart = true;
            return readEncodedInto(out);
        }
        encoding = Encoding::Latin1; // which takes every byte
    }
}

void setInputPieceBytesForTesting(qsizetype bytes) {
    pieceBytes = bytes > 0 ? std::max<qsizetype>(bytes, 4) : defaultPieceBytes;
}

void setInputTwoPartsFromForTesting(qint64 bytes) {
    twoPartsFrom = bytes > 0 ? bytes : defaultTwoPartsFrom;
}

QString fileTooLargeMessage(const QString &path) {
    return QCoreApplication::translate("WholeFileReader",
                                       "Cannot open %1: it is larger than %2 MiB, the most this "
                                       "program reads.")
        .arg(quoted(path))
        .arg(maxInputFileBytes / (1024 * 1024));
}
