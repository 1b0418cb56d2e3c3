#include "wholefile.h"

#include "error.h"
#include "readpiece.h"
#include "utf8.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

constexpr qsizetype defaultPieceBytes = 1 << 18;
qsizetype pieceBytes = defaultPieceBytes;
qint64 availableForTesting = 0;
// The most read of a file whose size the system does not tell.
constexpr qint64 unsizedLimit = 256LL * 1024 * 1024;

// Memory the system can give without swapping: MemAvailable of /proc/meminfo; -1 when unknown.
qint64 availableMemory() {
    if (availableForTesting > 0)
        return availableForTesting;
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = info.readLine(); !line.isEmpty(); line = info.readLine()) {
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return -1;
}

// The address space the program may still take under its limit (RLIMIT_AS, `prlimit --as`):
// the limit less what is mapped now; -1 without a limit.
qint64 addressSpaceLeft(qint64 *limit) {
    rlimit as{};
    if (::getrlimit(RLIMIT_AS, &as) != 0 || as.rlim_cur == RLIM_INFINITY)
        return -1;
    *limit = static_cast<qint64>(as.rlim_cur);
    QFile statm(QStringLiteral("/proc/self/statm"));
    qint64 mapped = 0;
    if (statm.open(QIODevice::ReadOnly))
        mapped = statm.readLine().split(' ').front().toLongLong() * ::sysconf(_SC_PAGESIZE);
    return std::max<qint64>(*limit - mapped, 0);
}

// Says which limit `needed` bytes run into: the address-space limit when it leaves less than
// the system has free, else what is free; and when neither explains a refusal, the refusal.
[[noreturn]] void tooLittleMemory(const QString &path, qint64 needed, qint64 available) {
    const QLocale locale;
    qint64 limit = 0;
    const qint64 left = addressSpaceLeft(&limit);
    if (left >= 0 && (available < 0 || left < available) && needed > left) {
        throw RuntimeError(
            QCoreApplication::translate("WholeFileReader",
                                        "Cannot read %1: it needs %2 of memory, more than the %3 "
                                        "that the program's address-space limit of %4 leaves.")
                .arg(quoted(path), locale.formattedDataSize(needed), locale.formattedDataSize(left),
                     locale.formattedDataSize(limit)));
    }
    if (available >= 0 && needed > available) {
        throw RuntimeError(
            QCoreApplication::translate(
                "WholeFileReader",
                "Cannot read %1: it needs %2 of memory, more than the %3 that is free.")
                .arg(quoted(path), locale.formattedDataSize(needed),
                     locale.formattedDataSize(std::max<qint64>(available, 0))));
    }
    throw RuntimeError(
        QCoreApplication::translate("WholeFileReader",
                                    "Cannot read %1: the system refused the %2 of memory it needs.")
            .arg(quoted(path), locale.formattedDataSize(needed)));
}

// Room for `capacity` bytes, or the message that memory is short.
std::shared_ptr<TextBytes> room(const QString &path, qint64 capacity) {
    const qint64 available = availableMemory();
    qint64 limit = 0;
    const qint64 left = addressSpaceLeft(&limit);
    if ((available >= 0 && capacity > available) || (left >= 0 && capacity > left))
        tooLittleMemory(path, capacity, available);
    try {
        return std::make_shared<TextBytes>(capacity);
    } catch (const std::bad_alloc &) {
        tooLittleMemory(path, capacity, available);
    }
}

// The whole file's bytes, read from its start.
std::shared_ptr<TextBytes> readBytes(int fd, const QString &path, qint64 size) {
    if (::lseek(fd, 0, SEEK_SET) < 0)
        throw RuntimeError(readFailedMessage(path, errno));
    // One more byte than the file has: a line end for a last line without one, and the end
    // of the file is seen without growing. Files of the system report size 0 and grow here.
    struct stat now {};
    const qint64 before = ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) ? now.st_size : 0;
    std::shared_ptr<TextBytes> bytes = room(path, std::max(size, before) + 1);
    for (;;) {
        if (before == 0 && bytes->size() >= unsizedLimit) {
            // A file of the system that tells no size (/proc, /sys) and goes on and on
            // (/proc/self/pagemap): no such file of text is this large.
            throw RuntimeError(
                QCoreApplication::translate(
                    "WholeFileReader",
                    "Cannot read %1: the system tells no size for it, and it goes on past %2.")
                    .arg(quoted(path), QLocale().formattedDataSize(unsizedLimit)));
        }
        if (bytes->size() == bytes->capacity()) {
            const qint64 more = std::max<qint64>(bytes->capacity(), 64 * 1024);
            const qint64 available = availableMemory();
            qint64 limit = 0;
            const qint64 left = addressSpaceLeft(&limit);
            if ((available >= 0 && more > available) || (left >= 0 && more > left))
                tooLittleMemory(path, bytes->capacity() + more, available + bytes->capacity());
            try {
                bytes->reserve(bytes->capacity() + more);
            } catch (const std::bad_alloc &) {
                tooLittleMemory(path, bytes->capacity() + more, available);
            }
        }
        const qsizetype want =
            static_cast<qsizetype>(std::min<qint64>(pieceBytes, bytes->capacity() - bytes->size()));
        const qsizetype n = readPiece(fd, bytes->data() + bytes->size(), want, -1, path);
        if (n == 0)
            break;
        bytes->setSize(bytes->size() + n);
    }
    // A file cut short while it was read ends somewhere in the middle: say so rather than show
    // part of it as if it were all. (One that grew, a log being written, is read as far as it
    // went; one changed before the reading began is read as it is then.)
    struct stat after {};
    if ((before > 0 && bytes->size() < before) ||
        (::fstat(fd, &after) == 0 && S_ISREG(after.st_mode) && after.st_size > 0 &&
         after.st_size < bytes->size()))
        throw RuntimeError(
            QCoreApplication::translate("WholeFileReader",
                                        "Cannot read %1: the file changed while it was being read.")
                .arg(quoted(path)));
    return bytes;
}

// Whether [p, end) is all valid UTF-8. A large text is looked at in two halves at once, cut
// before a character's first byte; without a second thread, in one.
bool isUtf8(const char *p, const char *end) {
    constexpr qint64 halvesFrom = 8 * 1024 * 1024;
    if (end - p < halvesFrom)
        return utf8::isValid(p, end - p);
    const char *middle = p + (end - p) / 2;
    for (int i = 0; i < 3 && (static_cast<unsigned char>(*middle) & 0xC0) == 0x80; ++i)
        ++middle;
    bool secondValid = true;
    std::thread second;
    try {
        second = std::thread([&] { secondValid = utf8::isValid(middle, end - middle); });
    } catch (const std::system_error &) {
        return utf8::isValid(p, end - p);
    }
    const bool firstValid = utf8::isValid(p, middle - p);
    second.join();
    return firstValid && secondValid;
}

// The bytes as UTF-8: each byte one character (Latin-1), or each pair of bytes one UTF-16 unit.
std::shared_ptr<TextBytes> latin1ToUtf8(const QString &path, const TextBytes &in) {
    return latin1AsUtf8(path, in.data(), in.size());
}

std::shared_ptr<TextBytes> utf16ToUtf8(const QString &path, const TextBytes &in, bool bigEndian) {
    const qint64 units = (in.size() - 2 + 1) / 2; // an odd byte at the end is half a character
    std::shared_ptr<TextBytes> out = room(path, 3 * units + 1);
    const auto *b = reinterpret_cast<const unsigned char *>(in.data()) + 2;
    const auto unit = [&](qint64 i) -> char16_t {
        if (2 * i + 1 >= in.size() - 2)
            return QChar::ReplacementCharacter;
        return bigEndian ? char16_t(b[2 * i] << 8 | b[2 * i + 1])
                         : char16_t(b[2 * i + 1] << 8 | b[2 * i]);
    };
    char *o = out->data();
    for (qint64 i = 0; i < units; ++i) {
        const char16_t c = unit(i);
        if (QChar::isHighSurrogate(c) && i + 1 < units && QChar::isLowSurrogate(unit(i + 1))) {
            o = utf8::encode(QChar::surrogateToUcs4(c, unit(i + 1)), o);
            ++i;
        } else {
            // A surrogate without its other half has no UTF-8 form.
            o = utf8::encode(QChar::isSurrogate(c) ? char16_t(QChar::ReplacementCharacter) : c, o);
        }
    }
    out->setSize(o - out->data());
    return out;
}

} // namespace

PieceTable WholeFileReader::read() {
    restartReadProgress();
    std::shared_ptr<TextBytes> bytes = readBytes(m_fd, m_path, m_size);
    readProgressPastVolume(); // checking and counting 4 GB takes seconds, and cannot hang
    m_origin = {};
    struct stat st {};
    if (::fstat(m_fd, &st) == 0) {
        m_origin.device = st.st_dev;
        m_origin.inode = st.st_ino;
        m_origin.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    m_origin.bytes = bytes->size();
    m_origin.endsInCr = bytes->size() > 0 && bytes->data()[bytes->size() - 1] == '\r';
    const QByteArrayView head(bytes->data(), std::min<qint64>(bytes->size(), 3));
    qint64 from = 0;
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        bytes = utf16ToUtf8(m_path, *bytes, head.startsWith("\xFE\xFF"));
        m_origin.encoding = FileOrigin::Encoding::Utf16;
    } else {
        if (head.startsWith("\xEF\xBB\xBF"))
            from = 3;
        if (!isUtf8(bytes->data() + from, bytes->data() + bytes->size())) {
            bytes = latin1ToUtf8(m_path, *bytes);
            from = 0;
            m_origin.encoding = FileOrigin::Encoding::Latin1;
        }
    }
    const qint64 size = bytes->size();
    if (size > from && bytes->data()[size - 1] != '\n' && bytes->data()[size - 1] != '\r') {
        bytes->reserve(size + 1);   // there is room, unless the file grew into it
        bytes->data()[size] = '\n'; // the last line had no line end
        bytes->setSize(size + 1);
        m_origin.lineEndAdded = true;
    }
    return PieceTable(std::move(bytes), from);
}

std::shared_ptr<TextBytes> latin1AsUtf8(const QString &path, const char *p, qint64 n) {
    std::shared_ptr<TextBytes> out = room(path, 2 * n + 1);
    char *o = out->data();
    for (qint64 i = 0; i < n; ++i)
        o = utf8::encode(static_cast<unsigned char>(p[i]), o);
    out->setSize(o - out->data());
    return out;
}

std::shared_ptr<TextBytes> textRoom(const QString &path, qint64 capacity) {
    return room(path, capacity);
}

void setInputPieceBytesForTesting(qsizetype bytes) {
    pieceBytes = bytes > 0 ? std::max<qsizetype>(bytes, 4) : defaultPieceBytes;
}

void setAvailableMemoryForTesting(qint64 bytes) {
    availableForTesting = bytes;
}
