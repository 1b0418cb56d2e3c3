#include "utf8.h"

#include <cstring>

bool Utf8Validator::feed(QByteArrayView bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (m_valid && p < end) {
        if (m_pending == 0) {
            // Plain ASCII is the common case: skip it eight bytes at a time.
            while (end - p >= 8) {
                quint64 word;
                std::memcpy(&word, p, 8);
                if (word & 0x8080808080808080ULL)
                    break;
                p += 8;
            }
            if (p == end)
                break;
            const unsigned char c = *p++;
            m_lo = 0x80;
            m_hi = 0xBF;
            if (c < 0x80) {
                continue;
            } else if (c >= 0xC2 && c <= 0xDF) {
                m_pending = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                m_pending = 2;
                if (c == 0xE0)
                    m_lo = 0xA0; // no overlong forms
                if (c == 0xED)
                    m_hi = 0x9F; // no surrogates
            } else if (c >= 0xF0 && c <= 0xF4) {
                m_pending = 3;
                if (c == 0xF0)
                    m_lo = 0x90;
                if (c == 0xF4)
                    m_hi = 0x8F; // nothing above U+10FFFF
            } else {
                m_valid = false;
            }
        } else {
            const unsigned char c = *p++;
            if (c < m_lo || c > m_hi) {
                m_valid = false;
            } else {
                --m_pending;
                m_lo = 0x80;
                m_hi = 0xBF;
            }
        }
    }
    return m_valid;
}
