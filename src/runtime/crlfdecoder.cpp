#include "crlfdecoder.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

CrLfDecoder::Result CrLfDecoder::decode(const char *bytes, qsizetype size, char16_t *out,
                                        bool atEnd) {
    const auto *in = reinterpret_cast<const unsigned char *>(bytes);
    const auto *const begin = in;
    const auto *const end = in + size;
    char16_t *o = out;
    const bool utf8 = m_encoding == Encoding::Utf8;
    const auto done = [&](bool valid) { return Result{in - begin, o - out, valid}; };
    if (m_afterCr && in < end) {
        if (*in == '\n')
            ++in;
        m_afterCr = false;
    }
    while (in < end) {
#if defined(__SSE2__)
        // Sixteen bytes become sixteen characters, stored whole even when a line end or (in
        // UTF-8) a byte of a longer sequence is among them: the characters past it are written
        // again below. Room for that is there, since every byte may become two characters.
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i zero = _mm_setzero_si128();
        while (end - in >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            int special =
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
            if (utf8)
                special |= _mm_movemask_epi8(v);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(o), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(o + 8), _mm_unpackhi_epi8(v, zero));
            if (special == 0) {
                in += 16;
                o += 16;
                continue;
            }
            const int k = __builtin_ctz(static_cast<unsigned>(special));
            in += k;
            o += k;
            break;
        }
        if (in == end)
            break;
#endif
        const unsigned char c = *in;
        if (c == '\n' || c == '\r') {
            *o++ = u'\r';
            *o++ = u'\n';
            ++in;
            if (c == '\r') {
                if (in == end)
                    m_afterCr = true;
                else if (*in == '\n')
                    ++in;
            }
            continue;
        }
        if (c < 0x80 || !utf8) {
            *o++ = c;
            ++in;
            continue;
        }
        // A sequence of two to four bytes; each lead byte allows its own range for the byte
        // after it, which rules out overlong forms, surrogates and values above U+10FFFF.
        int more;
        char32_t code;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return done(false);
        }
        const int available = static_cast<int>(std::min<qsizetype>(more, end - in - 1));
        for (int i = 1; i <= available; ++i) {
            const unsigned char b = in[i];
            if (b < lo || b > hi)
                return done(false);
            lo = 0x80;
            hi = 0xBF;
            code = code << 6 | (b & 0x3F);
        }
        if (available < more)
            return done(!atEnd); // the rest of the sequence is in the next piece, or nowhere
        in += more + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (code >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            *o++ = static_cast<char16_t>(code);
        }
    }
    return done(true);
}
