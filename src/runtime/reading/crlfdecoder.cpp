#include "crlfdecoder.h"

#include "lineends.h"
#include "utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

CrLfDecoder::Result CrLfDecoder::decode(const char *bytes, qsizetype size, char16_t *out,
                                        qsizetype room, bool atEnd) {
    const auto *in = reinterpret_cast<const unsigned char *>(bytes);
    if (m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE)
        return decodeUtf16(in, size, out, room, atEnd);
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
        // Not at the start of a longer sequence: in Cyrillic or Chinese text the next byte is
        // most likely one too, and the sixteen-byte path would stop at once.
        if (!(utf8 && *in >= 0x80)) {
            const qsizetype plain = utf8::widenAscii(
                in, end, o, outEnd - o, utf8 ? utf8::Stop::NonAsciiOrLineEnd : utf8::Stop::LineEnd);
            in += plain;
            o += plain;
            if (in == end)
                break;
        }
        // No room left: the bytes from here on are left over.
        const unsigned char c = *in;
        const bool lineEnd = isLineEnd(c);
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
        char32_t code;
        const int length = utf8::decode(in, end, code);
        if (length == 0)
            return done(false);
        if (length == utf8::cutOff)
            return done(!atEnd); // the rest of the sequence is in the next piece, or nowhere
        if (code >= 0x10000) {
            if (outEnd - o < 2)
                return done(true);
            code -= 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (code >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            *o++ = static_cast<char16_t>(code);
        }
        in += length;
    }
    return done(true);
}

// UTF-16 files are rare: a unit at a time. A CR that ends a piece waits for the next one, which
// says whether an LF follows; so do the bytes of a unit cut in two.
CrLfDecoder::Result CrLfDecoder::decodeUtf16(const unsigned char *in, qsizetype size, char16_t *out,
                                             qsizetype room, bool atEnd) const {
    const bool little = m_encoding == Encoding::Utf16LE;
    const auto unit = [little](const unsigned char *p) {
        return static_cast<char16_t>(little ? p[0] | p[1] << 8 : p[0] << 8 | p[1]);
    };
    qsizetype i = 0;
    qsizetype o = 0;
    while (size - i >= 2) {
        const char16_t c = unit(in + i);
        if (!isLineEnd(c)) {
            if (o == room)
                break;
            out[o++] = c;
            i += 2;
            continue;
        }
        if (room - o < 2 || (c == u'\r' && size - i < 4 && !atEnd))
            break;
        out[o++] = u'\r';
        out[o++] = u'\n';
        i += c == u'\r' && size - i >= 4 && unit(in + i + 2) == u'\n' ? 4 : 2;
    }
    if (atEnd && size - i == 1 && o < room) {
        out[o++] = u'\uFFFD'; // half a character
        ++i;
    }
    return {i, o, true};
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
            const __m128i isCr = crBytes(v);
            const __m128i isLf = lfBytes(v);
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
