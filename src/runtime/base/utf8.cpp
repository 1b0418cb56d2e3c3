#include "utf8.h"

#include <QStringDecoder>

namespace utf8 {

Encoded encode(const char16_t *in, const char16_t *end, char *out) {
    while (in < end) {
#if defined(__SSE2__)
        // Sixteen units become sixteen bytes, stored whole even when a unit that is not ASCII
        // is among them: the bytes from it on are written again below.
        // The room allows it: three bytes a unit for at least these sixteen units are left.
        const __m128i highBits = _mm_set1_epi16(static_cast<short>(0xFF80));
        const __m128i zero = _mm_setzero_si128();
        while (end - in >= 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 8));
            // Units without bits above 0x7F are 0xFFFF here, packed to one byte each.
            const __m128i ascii =
                _mm_packs_epi16(_mm_cmpeq_epi16(_mm_and_si128(a, highBits), zero),
                                _mm_cmpeq_epi16(_mm_and_si128(b, highBits), zero));
            const __m128i bytes = _mm_packus_epi16(a, b);
            const unsigned stops = ~static_cast<unsigned>(_mm_movemask_epi8(ascii)) & 0xFFFF;
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), bytes);
            if (stops != 0) {
                const int k = __builtin_ctz(stops);
                in += k;
                out += k;
                break;
            }
            in += 16;
            out += 16;
        }
        if (in == end)
            break;
#endif
        const char16_t c = *in;
        if (c < 0xD800 || c > 0xDFFF) {
            out = encode(c, out);
            ++in;
        } else if (c <= 0xDBFF && in + 1 < end && in[1] >= 0xDC00 && in[1] <= 0xDFFF) {
            out = encode(0x10000 + ((c - 0xD800) << 10) + (in[1] - 0xDC00), out);
            in += 2;
        } else {
            return {in, out}; // a lone surrogate
        }
    }
    return {in, out};
}

QString toString(const char *p, qsizetype n) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(p, n));
}

} // namespace utf8
