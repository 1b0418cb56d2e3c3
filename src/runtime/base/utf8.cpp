#include "utf8.h"

#include <QStringDecoder>

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZORV_UTF8_SSSE3 1
#endif

namespace {
#if defined(ZORV_UTF8_SSSE3)
// Validation sixteen bytes at a time, as Keiser and Lemire describe it: every fault of UTF-8 shows
// in a byte and the one before it, so each byte is looked up by three nibbles (the high and low
// one of the byte before, its own high one) in three tables of the faults each nibble allows; a
// fault is where all three agree. The one exception: a continuation after a continuation, right
// only as the third or fourth byte of a sequence, which the bytes two and three before tell.
namespace faults {
constexpr uint8_t tooShort = 1 << 0;         // a lead byte not followed by a continuation
constexpr uint8_t tooLong = 1 << 1;          // a continuation after ASCII
constexpr uint8_t overlong3 = 1 << 2;        // E0 80-9F
constexpr uint8_t tooLarge = 1 << 3;         // F4 90-BF, F5-FF 90-BF
constexpr uint8_t surrogate = 1 << 4;        // ED A0-BF
constexpr uint8_t overlong2 = 1 << 5;        // C0 or C1, then a continuation
constexpr uint8_t tooLarge1000 = 1 << 6;     // F5-FF 80-8F
constexpr uint8_t overlong4 = 1 << 6;        // F0 80-8F
constexpr uint8_t twoContinuations = 1 << 7; // a continuation after a continuation
constexpr uint8_t any = tooShort | tooLong | twoContinuations;
} // namespace faults

#define ZORV_SSSE3 __attribute__((target("ssse3")))

class Ssse3Check {
  public:
    // Looks at the next sixteen bytes of the text.
    ZORV_SSSE3 void block(__m128i in) {
        if (_mm_movemask_epi8(in) == 0) {
            m_error = _mm_or_si128(m_error, m_pending);
            m_pending = _mm_setzero_si128();
            m_previous = in;
            return;
        }
        const __m128i nibble = _mm_set1_epi8(0x0F);
        const __m128i before1 = _mm_alignr_epi8(in, m_previous, 15);
        const __m128i found = _mm_and_si128(
            _mm_and_si128(
                _mm_shuffle_epi8(table(firstHigh), _mm_and_si128(_mm_srli_epi16(before1, 4), nibble)),
                _mm_shuffle_epi8(table(firstLow), _mm_and_si128(before1, nibble))),
            _mm_shuffle_epi8(table(secondHigh), _mm_and_si128(_mm_srli_epi16(in, 4), nibble)));
        // Where the byte two before is E0 or above, or the byte three before F0 or above, this
        // one must be a continuation: bit 7 is left there by the saturating subtractions.
        const __m128i before2 = _mm_alignr_epi8(in, m_previous, 14);
        const __m128i before3 = _mm_alignr_epi8(in, m_previous, 13);
        const __m128i mustContinue =
            _mm_and_si128(_mm_or_si128(_mm_subs_epu8(before2, _mm_set1_epi8(0xE0 - 0x80)),
                                       _mm_subs_epu8(before3, _mm_set1_epi8(0xF0 - 0x80))),
                          _mm_set1_epi8(static_cast<char>(0x80)));
        m_error = _mm_or_si128(m_error, _mm_xor_si128(mustContinue, found));
        // A sequence not finished at the block's end: a lead among its last three bytes that
        // needs more bytes than follow it there.
        const __m128i unfinished = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                 -1, static_cast<char>(0xF0 - 1),
                                                 static_cast<char>(0xE0 - 1),
                                                 static_cast<char>(0xC0 - 1));
        m_pending = _mm_subs_epu8(in, unfinished);
        m_previous = in;
    }
    // Sixteen bytes of ASCII after the last block, told without looking at them one by one.
    ZORV_SSSE3 void ascii(__m128i in) {
        m_error = _mm_or_si128(m_error, m_pending);
        m_pending = _mm_setzero_si128();
        m_previous = in;
    }
    ZORV_SSSE3 bool failed() const {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(m_error, _mm_setzero_si128())) != 0xFFFF;
    }

  private:
    static constexpr uint8_t firstHigh[16] = {
        faults::tooLong, faults::tooLong, faults::tooLong, faults::tooLong, // 0-7
        faults::tooLong, faults::tooLong, faults::tooLong, faults::tooLong,
        faults::twoContinuations, faults::twoContinuations, // 8-B
        faults::twoContinuations, faults::twoContinuations,
        faults::tooShort | faults::overlong2,                                     // C
        faults::tooShort,                                                         // D
        faults::tooShort | faults::overlong3 | faults::surrogate,                 // E
        faults::tooShort | faults::tooLarge | faults::tooLarge1000 | faults::overlong4, // F
    };
    static constexpr uint8_t aboveF4 = faults::any | faults::tooLarge | faults::tooLarge1000;
    static constexpr uint8_t firstLow[16] = {
        faults::any | faults::overlong3 | faults::overlong2 | faults::overlong4, // C0, E0, F0
        faults::any | faults::overlong2,                                         // C1
        faults::any,
        faults::any,
        faults::any | faults::tooLarge, // F4
        aboveF4, aboveF4, aboveF4, aboveF4, aboveF4, aboveF4, aboveF4, aboveF4, // F5-FC
        aboveF4 | faults::surrogate,                                            // ED, FD
        aboveF4, aboveF4,                                                       // FE, FF
    };
    static constexpr uint8_t continuation =
        faults::tooLong | faults::overlong2 | faults::twoContinuations;
    static constexpr uint8_t secondHigh[16] = {
        faults::tooShort, faults::tooShort, faults::tooShort, faults::tooShort, // 0-7
        faults::tooShort, faults::tooShort, faults::tooShort, faults::tooShort,
        continuation | faults::overlong3 | faults::tooLarge1000 | faults::overlong4, // 80-8F
        continuation | faults::overlong3 | faults::tooLarge,                         // 90-9F
        continuation | faults::surrogate | faults::tooLarge,                         // A0-AF
        continuation | faults::surrogate | faults::tooLarge,                         // B0-BF
        faults::tooShort, faults::tooShort, faults::tooShort, faults::tooShort,      // C-F
    };
    ZORV_SSSE3 static __m128i table(const uint8_t (&t)[16]) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(t));
    }

    __m128i m_error = _mm_setzero_si128();
    __m128i m_previous = _mm_setzero_si128();
    __m128i m_pending = _mm_setzero_si128(); // faults if the next block is not a continuation
};

ZORV_SSSE3 bool isValidSsse3(const char *p, qsizetype n) {
    Ssse3Check check;
    qsizetype i = 0;
    for (; n - i >= 64; i += 64) {
        const auto *at = reinterpret_cast<const __m128i *>(p + i);
        const __m128i a = _mm_loadu_si128(at);
        const __m128i b = _mm_loadu_si128(at + 1);
        const __m128i c = _mm_loadu_si128(at + 2);
        const __m128i d = _mm_loadu_si128(at + 3);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) {
            check.ascii(d);
            continue;
        }
        check.block(a);
        check.block(b);
        check.block(c);
        check.block(d);
        if (check.failed())
            return false; // text of another encoding: said at once, not after the whole file
    }
    for (; n - i >= 16; i += 16)
        check.block(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)));
    // The last bytes, fewer than sixteen, followed by zeros: also the check that the text does
    // not end inside a sequence, since a zero continues none.
    alignas(16) char last[16] = {};
    std::copy(p + i, p + n, last);
    check.block(_mm_load_si128(reinterpret_cast<const __m128i *>(last)));
    return !check.failed();
}
#endif
} // namespace

namespace utf8 {

bool isValidByBytes(const char *text, qsizetype n) {
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    const auto *const end = p + n;
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        char32_t code;
        const int length = decode(p, end, code);
        if (length <= 0)
            return false;
        p += length;
    }
    return true;
}

bool isValid(const char *p, qsizetype n) {
#if defined(ZORV_UTF8_SSSE3)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        return isValidSsse3(p, n);
#endif
    return isValidByBytes(p, n);
}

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
