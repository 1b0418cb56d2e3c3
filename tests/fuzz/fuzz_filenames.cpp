// File names of any bytes: decoded to text and encoded again, they are the same bytes, and what
// is shown of them never holds a lone surrogate.

#include "filenames.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString name = decodeFileName(bytes);
    if (encodeFileName(name) != bytes)
        std::abort();
    const QString shown = displayFileName(name);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i].isLowSurrogate() && (i == 0 || !shown[i - 1].isHighSurrogate()))
            std::abort();
    }
    return 0;
}
