/*
 * Checks a Windows bitmap's bytes before a decoder reads them, and returns a translated reason for
 * refusing them, or an empty string. bitmapProblem reads the file header and one of four info
 * header sizes with the little-endian helpers u16 and u32. It then checks the size, the plane
 * count, the pixel budget and which pairs of compression and bit depth are accepted. Next it
 * places the colour masks, the colour table and the pixel offset inside the file. Uncompressed
 * pixels are checked by their padded row size, and run-length encoded ones by rleProblem, which
 * walks every command.
 */
#include "bitmapcheck.h"

#include <QCoreApplication>

namespace {
// Reads the low byte first: bytes 01 02 03 04 give 0x04030201. The caller must already know that
// at + 3 lies inside b.
quint32 u32(QByteArrayView b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}
// Reads the low byte first; bytes 34 12 give 0x1234.
quint16 u16(QByteArrayView b, qsizetype at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// Texts marked with QT_TRANSLATE_NOOP, so that lupdate gathers them.
QString problem(const char *text) {
    // Translated in the "Pictures" context, so each text passed here must be a literal marked for
    // lupdate.
    return QCoreApplication::translate("Pictures", text);
}

// These are the values of the header's compression field; any other value fails the `known` test
// in bitmapProblem.
enum Compression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// Walks a run-length encoded picture of width × height from `at`: every command within the
// file, every row filled before it ends, and the picture ended by its last row or by the
// end-of-picture mark after it.
QString rleProblem(QByteArrayView file, qsizetype at, qint64 width, qint64 height, int bits) {
    // x counts the pixels given so far in the current row, and y counts the rows that are
    // finished.
    qint64 x = 0, y = 0;
    // Gives the bytes that an absolute run of `count` pixels takes. At 4 bits, 5 pixels take 3
    // bytes, padded to 4; at 8 bits, 3 pixels take 3 bytes, padded to 4.
    const auto padded = [bits](qint64 count) {
        const qint64 bytes = bits == 8 ? count : (count + 1) / 2;
        return bytes + (bytes & 1); // absolute runs are padded to whole 16-bit words
    };
    while (y < height) {
        // Each command is two bytes, so both must be in the file before either is read.
        if (at + 2 > file.size())
            return problem(
                QT_TRANSLATE_NOOP("Pictures", "the compressed pixels end before the picture does"));
        const int count = quint8(file[at]), code = quint8(file[at + 1]);
        at += 2;
        // A nonzero count is an encoded run, whose colour is the second byte, already consumed. A
        // zero count with a code of 3 or more is an absolute run of `code` pixels, whose bytes
        // follow.
        if (count > 0 || code >= 3) {
            const int pixels = count > 0 ? count : code;
            if (count == 0) {
                // Skips the absolute run's pixel bytes. At 4 bits, code 5 skips 4 bytes.
                at += padded(pixels);
                if (at > file.size())
                    return problem(QT_TRANSLATE_NOOP(
                        "Pictures", "the compressed pixels end before the picture does"));
            }
            // A run may not spill into the next row. With width 10 and x at 8, a run of 3 pixels
            // is refused.
            if (x + pixels > width)
                return problem(QT_TRANSLATE_NOOP(
                    "Pictures", "a run of compressed pixels goes past the end of its row"));
            x += pixels;
        } else if (code == 0 || code == 1) { // end of the row, end of the picture
            // Both the end-of-row mark and the end-of-picture mark need a full row, so no pixel in
            // it is left unset.
            if (x != width)
                return problem(QT_TRANSLATE_NOOP(
                    "Pictures", "a row of compressed pixels ends before it is full"));
            x = 0;
            ++y;
            // The end-of-picture mark is accepted only when it closes the last row. Bytes after it
            // are not read.
            if (code == 1 && y != height)
                return problem(QT_TRANSLATE_NOOP(
                    "Pictures", "the compressed pixels end before the picture does"));
            if (code == 1)
                return {};
        } else {
            return problem(
                QT_TRANSLATE_NOOP("Pictures", "the compressed pixels skip part of the picture"));
        }
    }
    // All rows were filled without an end-of-picture mark; that is accepted.
    return {};
}
} // namespace

QString bitmapProblem(QByteArrayView file) {
    constexpr qsizetype fileHeader = 14;
    // 26 bytes hold the 14-byte file header and the smallest (12-byte) info header, so every read
    // in the 12-byte branch lies inside the file.
    if (file.size() < fileHeader + 12 || file[0] != 'B' || file[1] != 'M')
        return problem(QT_TRANSLATE_NOOP("Pictures", "it is not a Windows bitmap"));
    const quint32 offset = u32(file, 10);
    const quint32 infoSize = u32(file, fileHeader);
    qint64 width, height;
    int planes, bits;
    quint32 compression = Rgb, coloursUsed = 0;
    // The 12-byte header stores unsigned 16-bit sizes, so its height is never negative and its
    // pictures are always bottom-up.
    if (infoSize == 12) {
        width = u16(file, 18);
        height = u16(file, 20);
        planes = u16(file, 22);
        bits = u16(file, 24);
    } else if (infoSize == 40 || infoSize == 108 || infoSize == 124) {
        if (file.size() < fileHeader + qsizetype(infoSize))
            return problem(QT_TRANSLATE_NOOP("Pictures", "its header is cut short"));
        // Signed 32-bit values; a negative height means the rows are stored top to bottom.
        width = qint32(u32(file, 18));
        height = qint32(u32(file, 22));
        planes = u16(file, 26);
        bits = u16(file, 28);
        compression = u32(file, 30);
        coloursUsed = u32(file, 46);
    } else {
        return problem(
            QT_TRANSLATE_NOOP("Pictures", "its header is of a kind this program does not know"));
    }
    const bool topDown = height < 0;
    height = topDown ? -height : height;
    if (width <= 0 || height <= 0 || planes != 1)
        return problem(QT_TRANSLATE_NOOP("Pictures", "its size is not a picture's"));
    // Both sides are below 2^31, so the product fits in qint64. 2048 × 2048 equals the budget and
    // passes; 2049 × 2048 is refused.
    if (width * height > bitmapPixelBudget)
        return problem(QT_TRANSLATE_NOOP(
            "Pictures", "it is larger than the 4 million pixels this program shows"));
    const bool known = (compression == Rgb && (bits == 1 || bits == 4 || bits == 8 || bits == 16 ||
                                               bits == 24 || bits == 32)) ||
                       (compression == Rle8 && bits == 8 && !topDown) ||
                       (compression == Rle4 && bits == 4 && !topDown) ||
                       (compression == BitFields && (bits == 16 || bits == 32));
    if (!known)
        return problem(
            QT_TRANSLATE_NOOP("Pictures", "its kind of pixels is not one this program knows"));

    // The colour masks and the colour table follow the header; the pixels lie at `offset`.
    qint64 tableEnd = fileHeader + infoSize;
    // A 40-byte header with bit fields is followed by three 4-byte masks; the longer headers hold
    // their masks inside.
    if (compression == BitFields && infoSize == 40)
        tableEnd += 12;
    if (bits <= 8) {
        // A count of zero means the full table. At 8 bits that is 256 entries: 1024 bytes, or 768
        // with the 12-byte header's 3-byte entries.
        const qint64 colours = coloursUsed ? coloursUsed : qint64(1) << bits;
        // coloursUsed may claim up to 2^32 − 1 entries, which is more than any depth up to 8 bits
        // can index.
        if (colours > 256)
            return problem(QT_TRANSLATE_NOOP(
                "Pictures", "its colour table is larger than its kind of pixels allows"));
        tableEnd += colours * (infoSize == 12 ? 3 : 4);
    }
    // Uses `>=`, so at least one byte must lie after the table for the pixels.
    if (tableEnd >= file.size())
        return problem(
            QT_TRANSLATE_NOOP("Pictures", "its colour table goes past the end of the file"));
    if (offset < tableEnd || offset >= quint64(file.size()))
        return problem(QT_TRANSLATE_NOOP("Pictures", "its pixels do not lie within the file"));
    if (compression == Rle8 || compression == Rle4)
        return rleProblem(file, offset, width, height, bits);
    // Each row is padded to a multiple of 4 bytes. Width 10 at 24 bits is 240 bits, giving (240 +
    // 31) / 32 × 4 = 32 bytes.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    if (offset + rowBytes * height > file.size())
        return problem(
            QT_TRANSLATE_NOOP("Pictures", "its rows of pixels go past the end of the file"));
    return {};
}
