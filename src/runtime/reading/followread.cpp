#include "followread.h"

#include "error.h"
#include "filenames.h"
#include "readpiece.h"
#include "regularfile.h"
#include "utf8.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 modifiedOf(const struct stat &st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// Where a character that the end of [p, p + n) cuts off begins: n when none is.
qint64 cutCharacterAt(const char *p, qint64 n) {
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    for (qint64 k = 1; k <= std::min<qint64>(3, n); ++k) {
        const unsigned char c = b[n - k];
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: its lead is further back
        char32_t code = 0;
        return utf8::decode(b + n - k, b + n, code) == utf8::cutOff ? n - k : n;
    }
    return n;
}

// The growth's bytes as the text's bytes, from the carry on; sets `origin`'s carry and says
// whether they could be made text.
bool makeText(const QString &path, std::shared_ptr<TextBytes> &bytes, FileOrigin &origin) {
    switch (origin.encoding) {
    case FileOrigin::Encoding::Utf16:
        return false; // FIXME: UTF-16 files are read again whole when they grow
    case FileOrigin::Encoding::Latin1:
        bytes = latin1AsUtf8(path, bytes->data(), bytes->size());
        return true;
    case FileOrigin::Encoding::Utf8: {
        const qint64 cut = cutCharacterAt(bytes->data(), bytes->size());
        if (!utf8::isValid(bytes->data(), cut))
            return false;
        origin.carry = QByteArray(bytes->data() + cut, bytes->size() - cut);
        bytes->setSize(cut);
        return true;
    }
    }
    return false;
}

} // namespace

FollowedRead readFollowed(const QString &path, const FileOrigin &origin, bool readGrowth,
                          qint64 limit) {
    FollowedRead result;
    result.origin = origin;
    const QByteArray native = encodeFileName(path);
    struct stat named {};
    if (native.isEmpty() || ::stat(native.constData(), &named) != 0) {
        if (errno != ENOENT && errno != ENOTDIR && !native.isEmpty())
            throw RuntimeError(readFailedMessage(path, errno));
        result.kind = FollowedRead::Kind::Gone;
        return result;
    }
    if (named.st_dev != origin.device || named.st_ino != origin.inode) {
        result.kind = FollowedRead::Kind::Replaced;
        return result;
    }
    result.fileSize = named.st_size;
    if (named.st_size < origin.bytes) {
        result.kind = FollowedRead::Kind::Shortened;
        return result;
    }
    if (named.st_size == origin.bytes) {
        result.kind = modifiedOf(named) == origin.modified ? FollowedRead::Kind::Unchanged
                                                           : FollowedRead::Kind::Changed;
        return result;
    }
    result.kind = FollowedRead::Kind::Grew;
    if (!readGrowth)
        return result;

    const RegularFile file = openRegularFile(path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{file.fd};
    struct stat opened {};
    if (::fstat(file.fd, &opened) != 0)
        throw RuntimeError(readFailedMessage(path, errno));
    // The name may lead elsewhere since it was looked up.
    if (opened.st_dev != origin.device || opened.st_ino != origin.inode) {
        result.kind = FollowedRead::Kind::Replaced;
        return result;
    }
    if (opened.st_size < origin.bytes) {
        result.kind = FollowedRead::Kind::Shortened;
        return result;
    }
    result.fileSize = opened.st_size;
    const qint64 wanted = std::min(opened.st_size - origin.bytes, limit);
    const qint64 carried = origin.carry.size();
    // One more byte than comes: a line end for a last line without one.
    std::shared_ptr<TextBytes> bytes = textRoom(path, carried + wanted + 1);
    std::memcpy(bytes->data(), origin.carry.constData(), static_cast<size_t>(carried));
    qint64 got = 0;
    while (got < wanted) {
        const qsizetype n =
            readPiece(file.fd, bytes->data() + carried + got, static_cast<qsizetype>(wanted - got),
                      origin.bytes + got, path, false);
        if (n == 0)
            break; // cut short meanwhile: the next look sees it
        got += n;
    }
    bytes->setSize(carried + got);
    FileOrigin &after = result.origin;
    after.bytes = origin.bytes + got;
    after.modified = modifiedOf(opened);
    if (!makeText(path, bytes, after)) {
        result.kind = FollowedRead::Kind::Unfollowable;
        return result;
    }
    // An LF right after a CR read before is the second half of the same line end.
    const char *data = bytes->data();
    qint64 from = origin.endsInCr && bytes->size() > 0 && data[0] == '\n' ? 1 : 0;
    qint64 to = bytes->size();
    if (to > from) {
        const char last = data[to - 1];
        after.endsInCr = last == '\r';
        after.lineEndAdded = last != '\n' && last != '\r';
        if (after.lineEndAdded) {
            bytes->reserve(to + 1); // there is room
            bytes->data()[to] = '\n';
            bytes->setSize(++to);
        }
        result.replacesLineEnd = origin.lineEndAdded;
        result.text = PieceTable(std::move(bytes), from, to);
    } else if (from == 1) {
        after.endsInCr = false;
    }
    return result;
}
