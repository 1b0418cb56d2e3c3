#pragma once

#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// What ends a line, for every reader and writer of text: LF, CR LF or a lone CR. Text is mostly
// long runs without line ends, so they are looked for sixteen bytes or characters at a time
// where the processor allows; every scan for them goes through here.

constexpr bool isLineEnd(char16_t c) {
    return c == u'\n' || c == u'\r';
}

// The bytes or characters of the line end at `e` (CR LF counts as one), with `to` the end of
// the text.
template <typename Char> int lineEndLength(const Char *e, const Char *to) {
    return *e == '\r' && e + 1 < to && e[1] == '\n' ? 2 : 1;
}
// Past the line end at `e`.
template <typename Char> const Char *pastLineEnd(const Char *e, const Char *to) {
    return e + lineEndLength(e, to);
}

#if defined(__SSE2__)
// Of sixteen bytes, the CR bytes and the LF bytes as masks (0xFF where they are).
inline __m128i crBytes(__m128i bytes) {
    return _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'));
}
inline __m128i lfBytes(__m128i bytes) {
    return _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'));
}
// Bit i set where byte i of the sixteen is CR or LF.
inline unsigned lineEndBits(__m128i bytes) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(crBytes(bytes), lfBytes(bytes))));
}
// Sixteen characters at `p` as sixteen bytes for lineEndBits(): those above U+00FF become 0xFF or
// 0x00, neither of them a line end.
inline __m128i packedCharacters(const char16_t *p) {
    return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8)));
}
// Bit i set where character i of the sixteen at `p` is CR or LF.
inline unsigned lineEndBits(const char16_t *p) {
    return lineEndBits(packedCharacters(p));
}
inline unsigned lineEndBits(const char *p) {
    return lineEndBits(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
}
#endif

// The first CR or LF in [from, to), or `to` when there is none.
template <typename Char> const Char *findLineEnd(const Char *from, const Char *to) {
#if defined(__SSE2__)
    for (; to - from >= 16; from += 16) {
        if (const unsigned bits = lineEndBits(from))
            return from + __builtin_ctz(bits);
    }
#endif
    while (from < to && !isLineEnd(static_cast<char16_t>(*from)))
        ++from;
    return from;
}

// Just after the last CR or LF in [from, to), or null when there is none.
template <typename Char> const Char *pastLastLineEnd(const Char *from, const Char *to) {
#if defined(__SSE2__)
    for (; to - from >= 16; to -= 16) {
        if (const unsigned bits = lineEndBits(to - 16))
            return to - 16 + (31 - __builtin_clz(bits)) + 1;
    }
#endif
    for (; to > from; --to) {
        if (isLineEnd(static_cast<char16_t>(to[-1])))
            return to;
    }
    return nullptr;
}
