#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first CR or LF in [from, to), or `to` when there is none. Text is mostly long runs
// without line ends, so eight characters are checked at a time where the processor allows.
inline const char16_t *findLineEnd(const char16_t *from, const char16_t *to) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi16('\n');
    const __m128i cr = _mm_set1_epi16('\r');
    while (to - from >= 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, lf), _mm_cmpeq_epi16(chunk, cr)));
        if (mask != 0)
            return from + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
        from += 8;
    }
#endif
    while (from < to && *from != u'\n' && *from != u'\r')
        ++from;
    return from;
}
