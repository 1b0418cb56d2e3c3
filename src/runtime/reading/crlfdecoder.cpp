#include "crlfdecoder.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

CrLfDecoder::Result CrLfDecoder::decode(const char *bytes, qsizetype size, char16_t *out,
                                        qsizetype room, bool atEnd) {
    const auto *in = reinterpret_cast<const unsigned char *>(bytes);
    const auto *const begin = in;
    const auto *const end = in + size;
    char16_t *o = out;
    char16_t *const outEnd = out + room;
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
        // again below. So sixteen characters of room are needed, whatever is kept.
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i zero = _mm_setzero_si128();
        // Not at the start of a longer sequence: in Cyrillic or Chinese text the next byte is
        // most likely one too, and the sixteen-byte path would stop at once.
        while (end - in >= 16 && outEnd - o >= 16 && !(utf8 && *in >= 0x80)) {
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
        // No room left: the bytes from here on are left over.
        const unsigned char c = *in;
        const bool lineEnd = c == '\n' || c == '\r';
        if (outEnd - o < (lineEnd ? 2 : 1))
            return done(true);
        if (lineEnd) {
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
        // Two bytes, the most common longer sequence (Latin accents, Greek, Cyrillic, Hebrew,
        // Arabic), go first; the general case below would give the same.
        if (c >= 0xC2 && c <= 0xDF && end - in >= 2 && (in[1] & 0xC0) == 0x80) {
            *o++ = static_cast<char16_t>((c & 0x1F) << 6 | (in[1] & 0x3F));
            in += 2;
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
        if (code >= 0x10000 && outEnd - o < 2)
            return done(true);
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

qsizetype CrLfDecoder::measure(const char *bytes, qsizetype size) {
    const auto *in = reinterpret_cast<const unsigned char *>(bytes);
    const auto *const end = in + size;
    const bool utf8 = m_encoding == Encoding::Utf8;
    qsizetype count = 0;
#if defined(__SSE2__)
    // Each byte's characters plus one, added up in sixteen byte-wide counters: 2 for a byte of
    // its own, 1 for a continuation byte (its character is counted at the lead byte), 3 for
    // the lead of four bytes (a surrogate pair), and for CR and a lone LF (CR LF), 1 for the LF
    // of CR LF. The counters are summed before they could overflow.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    const __m128i two = _mm_set1_epi8(2);
    const __m128i belowContinuation = _mm_set1_epi8(static_cast<char>(0xC0)); // as signed
    const __m128i belowFourByteLead = _mm_set1_epi8(static_cast<char>(0xEF));
    __m128i crBefore = _mm_cvtsi32_si128(m_afterCr ? 0xFF : 0);
    while (end - in >= 16) {
        __m128i counters = zero;
        qsizetype blocks = 0;
        for (; blocks < 80 && end - in >= 16; ++blocks, in += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            const __m128i isCr = _mm_cmpeq_epi8(v, cr);
            const __m128i isLf = _mm_cmpeq_epi8(v, lf);
            const __m128i lfOfCrLf =
                _mm_and_si128(isLf, _mm_or_si128(_mm_slli_si128(isCr, 1), crBefore));
            crBefore = _mm_srli_si128(isCr, 15);
            // Masks are -1 where true: subtracting one adds one.
            __m128i c = _mm_sub_epi8(two, _mm_or_si128(isCr, isLf));
            c = _mm_add_epi8(c, _mm_add_epi8(lfOfCrLf, lfOfCrLf));
            if (utf8) {
                c = _mm_add_epi8(c, _mm_cmplt_epi8(v, belowContinuation)); // 0x80-0xBF
                c = _mm_sub_epi8(c, _mm_and_si128(_mm_cmpgt_epi8(v, belowFourByteLead),
                                                  _mm_cmplt_epi8(v, zero))); // 0xF0-0xFF
            }
            counters = _mm_add_epi8(counters, c);
        }
        const __m128i sums = _mm_sad_epu8(counters, zero);
        count += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)) - 16 * blocks;
    }
    m_afterCr = _mm_cvtsi128_si32(crBefore) != 0;
#endif
    for (; in < end; ++in) {
        const unsigned char c = *in;
        if (c == '\r' || (c == '\n' && !m_afterCr))
            count += 2;
        else if (c == '\n')
            ; // the LF of CR LF
        else if (!utf8 || c < 0x80 || c >= 0xC0)
            count += utf8 && c >= 0xF0 ? 2 : 1;
        m_afterCr = c == '\r';
    }
    return count;
}
