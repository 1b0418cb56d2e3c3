#pragma once

#include <QByteArrayView>

// Checks UTF-8 a piece at a time: feed every piece of a byte stream in order, then ask
// finish() whether the stream as a whole was valid. Overlong forms, surrogates and values
// above U+10FFFF are invalid, as are sequences cut off at the end.
class Utf8Validator {
  public:
    bool feed(QByteArrayView bytes);
    bool finish() const { return m_valid && m_pending == 0; }
    bool valid() const { return m_valid; }

  private:
    bool m_valid = true;
    int m_pending = 0;         // continuation bytes still expected
    unsigned char m_lo = 0x80; // allowed range of the next continuation byte
    unsigned char m_hi = 0xBF;
};
