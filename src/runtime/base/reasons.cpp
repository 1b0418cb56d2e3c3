/*
 * Maps errno values to fixed English reason texts, each marked with QT_TRANSLATE_NOOP under the
 * context "SystemReason" so translation tools can collect them. QT_TRANSLATE_NOOP only marks a
 * string and leaves it as it is, so the table holds the plain English source texts.
 * reasonSourceText scans the table and returns the text for a value, or null when the value is not
 * listed.
 */
#include "reasons.h"

#include <QtGlobal>

#include <cerrno>

namespace {
// One row of the table, pairing an errno value with its English text. The table is constexpr and
// the texts are string literals, so a returned pointer stays valid for the whole run and is never
// freed by the caller.
struct Reason {
    int errnoValue;
    // The untranslated source text, which is what any lookup in the "SystemReason" context must
    // use as its key.
    const char *text;
};

// What opening, reading, listing, following and starting files can fail with.
constexpr Reason reasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "Operation not permitted")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemReason", "Is a directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "Not a directory")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemReason", "Too many levels of symbolic links")},
    {EIO, QT_TRANSLATE_NOOP("SystemReason", "Input/output error")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "No space left on device")},
    {EMLINK, QT_TRANSLATE_NOOP("SystemReason", "Too many links")},
    {ENOEXEC, QT_TRANSLATE_NOOP("SystemReason", "Exec format error")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SystemReason", "Text file busy")},
    {E2BIG, QT_TRANSLATE_NOOP("SystemReason", "Argument list too long")},
    {ENOMEM, QT_TRANSLATE_NOOP("SystemReason", "Cannot allocate memory")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemReason", "Too many open files")},
    {ENFILE, QT_TRANSLATE_NOOP("SystemReason", "Too many open files in system")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemReason", "File too large")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("SystemReason", "Value too large for defined data type")},
    {ENXIO, QT_TRANSLATE_NOOP("SystemReason", "No such device or address")},
    {ENODEV, QT_TRANSLATE_NOOP("SystemReason", "No such device")},
    {EAGAIN, QT_TRANSLATE_NOOP("SystemReason", "Resource temporarily unavailable")},
    {EINTR, QT_TRANSLATE_NOOP("SystemReason", "Interrupted system call")},
    {ESTALE, QT_TRANSLATE_NOOP("SystemReason", "Stale file handle")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("SystemReason", "Connection timed out")},
    {ENOTCONN, QT_TRANSLATE_NOOP("SystemReason", "Transport endpoint is not connected")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "Read-only file system")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemReason", "Device or resource busy")},
    {EINVAL, QT_TRANSLATE_NOOP("SystemReason", "Invalid argument")},
    {ELIBBAD, QT_TRANSLATE_NOOP("SystemReason", "Accessing a corrupted shared library")},
    {ENOMEDIUM, QT_TRANSLATE_NOOP("SystemReason", "No medium found")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "Disk quota exceeded")},
    {EHOSTDOWN, QT_TRANSLATE_NOOP("SystemReason", "Host is down")},
    {EOPNOTSUPP, QT_TRANSLATE_NOOP("SystemReason", "Operation not supported")},
    {ENOSYS, QT_TRANSLATE_NOOP("SystemReason", "Function not implemented")},
    {EBADF, QT_TRANSLATE_NOOP("SystemReason", "Bad file descriptor")},
    // A damaged disk or file system, a network volume whose server fails, a name its file
    // system cannot take.
    {EUCLEAN, QT_TRANSLATE_NOOP("SystemReason", "Structure needs cleaning")},
    {EBADMSG, QT_TRANSLATE_NOOP("SystemReason", "Bad message")},
    {EREMOTEIO, QT_TRANSLATE_NOOP("SystemReason", "Remote I/O error")},
    {EILSEQ,
     QT_TRANSLATE_NOOP("SystemReason", "Invalid or incomplete multibyte or wide character")},
};
} // namespace

// Searches the table in order, comparing only the errno value. For example, ENOENT yields "No such
// file or directory", while 0 yields null because every errno constant is positive.
const char *reasonSourceText(int errnoValue) {
    for (const Reason &reason : reasons) {
        // The first matching row wins, so if two constants share a value on some platform, the
        // earlier row's text is returned.
        if (reason.errnoValue == errnoValue)
            return reason.text;
    }
    // Callers must test for null before using the result.
    return nullptr;
}
