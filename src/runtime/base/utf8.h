#pragma once

#include "lineends.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// UTF-8 as the program reads and writes it, in one rule: which bytes are valid (lead()), one
// sequence decoded (decode()), text encoded (encode()), and plain ASCII sixteen at a time either
// way (widenAscii(), and inside encode()). File contents, file names and the clipboard all go
// through here.
namespace utf8 {

// What a byte allows when it starts a sequence: how many continuation bytes follow it, and the
// range of the first of them (the others are 0x80 to 0xBF). The narrow ranges rule out overlong
// forms (C0 and C1, E0 80-9F, F0 80-8F), surrogates (ED A0-BF) and values above U+10FFFF
// (F4 90-BF, F5 to FF). `more` is -1 for a byte that starts nothing.
struct Lead {
    int more;
    unsigned char lo;
    unsigned char hi;
};
constexpr Lead lead(unsigned char c) {
    if (c < 0x80)
        return {0, 0, 0};
    if (c < 0xC2)
        return {-1, 0, 0}; // a continuation byte, or C0 and C1, which only start overlong forms
    if (c < 0xE0)
        return {1, 0x80, 0xBF};
    if (c < 0xF0)
        return {2, static_cast<unsigned char>(c == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(c == 0xED ? 0x9F : 0xBF)};
    if (c < 0xF5)
        return {3, static_cast<unsigned char>(c == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(c == 0xF4 ? 0x8F : 0xBF)};
    return {-1, 0, 0};
}

// decode() of bytes that begin a valid sequence which the end of the bytes cuts off.
inline constexpr int cutOff = -1;

// The sequence at `p` (before `end`): its length in bytes, with its value in `code`; 0 when the
// bytes there are not UTF-8; cutOff when `end` comes before the sequence is complete.
inline int decode(const unsigned char *p, const unsigned char *end, char32_t &code) {
    const Lead l = lead(*p);
    if (l.more <= 0) {
        code = *p;
        return l.more + 1;
    }
    code = *p & (0x3F >> l.more);
    unsigned char lo = l.lo;
    unsigned char hi = l.hi;
    const auto available = static_cast<int>(std::min<qsizetype>(l.more, end - p - 1));
    for (int i = 1; i <= available; ++i) {
        if (p[i] < lo || p[i] > hi)
            return 0;
        lo = 0x80;
        hi = 0xBF;
        code = code << 6 | (p[i] & 0x3F);
    }
    return available < l.more ? cutOff : l.more + 1;
}

// Writes `code` (up to U+10FFFF) as one to four bytes; returns the end of what was written.
inline char *encode(char32_t code, char *out) {
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | code >> 6);
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | code >> 12);
        *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | code >> 18);
        *out++ = static_cast<char>(0x80 | (code >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The most bytes encode() makes of one UTF-16 unit (a surrogate pair makes four of two).
inline constexpr qsizetype maxBytesPerUnit = 3;

struct Encoded {
    const char16_t *in; // the first unit not encoded: `end`, or a lone surrogate
    char *out;          // the end of what was written
};

// Encodes the UTF-16 text [in, end) into `out`, which has room for maxBytesPerUnit bytes a unit,
// plain ASCII sixteen units at a time. It stops at a lone surrogate, which has no UTF-8 form:
// each caller writes it in its own way and goes on after it.
Encoded encode(const char16_t *in, const char16_t *end, char *out);

// Whether [p, p + n) is all valid UTF-8 by lead() (a sequence cut off by the end is not).
// Sixteen bytes at a time where the processor allows (any x86-64 since 2006), a byte at a
// time otherwise: both answer as decode() does, as the tests check byte by byte.
bool isValid(const char *p, qsizetype n);
// The same a byte at a time, through decode(): what isValid() must agree with.
bool isValidByBytes(const char *p, qsizetype n);

// Valid UTF-8 as the text it is, every character kept: also a U+FEFF at the start, which
// QString::fromUtf8 takes for a byte-order mark and drops (a line or a piece of a file may well
// start with one; only the file's own start is a mark, and the reader drops that itself).
QString toString(const char *p, qsizetype n);

// What widenAscii() stops before, besides the end.
enum class Stop {
    NonAscii = 1, // a byte of 0x80 or more
    LineEnd = 2,  // CR or LF
    NonAsciiOrLineEnd = 3,
};

// Widens the bytes at the start of [in, end) to as many characters at `out`, which has room for
// `room`, sixteen at a time, up to the first byte `stop` names; returns how many. Only whole
// blocks of sixteen are taken, and the block that holds the stop is stored whole as well (the
// caller writes over the characters past the stop), so it leaves the last few bytes to the
// caller. For Latin-1 and the ASCII part of UTF-8 alike.
inline qsizetype widenAscii(const unsigned char *in, const unsigned char *end, char16_t *out,
                            qsizetype room, Stop stop) {
    qsizetype done = 0;
#if defined(__SSE2__)
    const bool nonAscii = static_cast<int>(stop) & static_cast<int>(Stop::NonAscii);
    const bool lineEnd = static_cast<int>(stop) & static_cast<int>(Stop::LineEnd);
    const __m128i zero = _mm_setzero_si128();
    while (end - in - done >= 16 && room - done >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + done));
        unsigned stops = lineEnd ? lineEndBits(v) : 0;
        if (nonAscii)
            stops |= static_cast<unsigned>(_mm_movemask_epi8(v));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + done), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + done + 8), _mm_unpackhi_epi8(v, zero));
        if (stops != 0)
            return done + __builtin_ctz(stops);
        done += 16;
    }
#else
    Q_UNUSED(in);
    Q_UNUSED(end);
    Q_UNUSED(out);
    Q_UNUSED(room);
    Q_UNUSED(stop);
#endif
    return done;
}

} // namespace utf8
