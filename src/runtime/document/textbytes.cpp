#include "textbytes.h"

#include <cstdlib>
#include <new>

TextBytes::TextBytes(qint64 capacity) {
    reserve(capacity);
}

TextBytes::~TextBytes() {
    std::free(m_data);
}

void TextBytes::reserve(qint64 capacity) {
    if (capacity <= m_capacity)
        return;
    // malloc, not new[]: large blocks come straight from the kernel, untouched and so unpaid
    // for until written, and realloc can move them without copying.
    void *grown = std::realloc(m_data, static_cast<size_t>(std::max<qint64>(capacity, 1)));
    if (!grown)
        throw std::bad_alloc();
    m_data = static_cast<char *>(grown);
    m_capacity = capacity;
}
