#pragma once

#include <QtGlobal>

// Turns bytes into UTF-16 and every line end (LF, CR LF, a lone CR) into CR LF in the same pass,
// a piece of a byte stream at a time. It is the whole work of reading a text file into one
// string, so plain ASCII goes sixteen bytes at a time where the processor allows.
//
// UTF-8 is decoded strictly (no overlong forms, surrogates or values above U+10FFFF); a byte
// that breaks it stops the decoding, and the caller starts over as Latin-1, which takes any byte.
// UTF-16 (after its byte-order mark) takes any pair of bytes; an odd byte at the very end is half
// a character and becomes U+FFFD.
class CrLfDecoder {
  public:
    enum class Encoding { Utf8, Latin1, Utf16LE, Utf16BE };
    explicit CrLfDecoder(Encoding encoding) : m_encoding(encoding) {}

    struct Result {
        qsizetype consumed; // bytes used; the rest start a character or did not fit
        qsizetype written;  // characters written
        bool valid;         // false: not UTF-8 after all
    };
    // The most characters `bytes` bytes can become.
    static constexpr qsizetype roomFor(qsizetype bytes) { return 2 * bytes; }
    // Decodes `size` bytes at `in` into `out`, writing no further than `room` characters: with
    // roomFor(size), every byte fits. At the end of the stream, bytes left over (a cut-off
    // sequence) make the stream invalid.
    Result decode(const char *in, qsizetype size, char16_t *out, qsizetype room, bool atEnd);

    // The characters decode() makes of these bytes, exactly, for valid text; from a decoder of
    // its own, as the two keep track of a CR at the end of a piece each for itself. UTF-8 and
    // Latin-1 only.
    qsizetype measure(const char *in, qsizetype size);

  private:
    Result decodeUtf16(const unsigned char *in, qsizetype size, char16_t *out, qsizetype room,
                       bool atEnd) const;

    Encoding m_encoding;
    bool m_afterCr = false; // the last piece ended with CR: an LF first in this one is its pair
};
