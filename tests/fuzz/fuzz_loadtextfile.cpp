// LoadTextFile and the input channel against a small model of what docs/behaviour.md promises: a
// UTF-16 byte-order mark means UTF-16 (an odd last byte, and a surrogate without its other half,
// show as U+FFFD), otherwise valid UTF-8
// (a leading byte-order mark dropped), otherwise Latin-1; lines end at CR LF, LF or a lone CR;
// the text holds every line followed by CR LF.

#include "channels.h"
#include "loadtextfile.h"
#include "piecetable.h"
#include "wholefile.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
QString decodeModel(const uint8_t *data, size_t size) {
    if (size >= 2 &&
        ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF))) {
        const bool little = data[0] == 0xFF;
        QString text;
        size_t i = 2;
        for (; i + 1 < size; i += 2)
            text += QChar(little ? data[i] | data[i + 1] << 8 : data[i] << 8 | data[i + 1]);
        if (i < size)
            text += QChar::ReplacementCharacter;
        for (qsizetype k = 0; k < text.size(); ++k) {
            if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate())
                ++k;
            else if (text[k].isSurrogate())
                text[k] = QChar::ReplacementCharacter;
        }
        return text;
    }
    QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = utf8(bytes);
    if (!utf8.hasError())
        return bytes.startsWith("\xEF\xBB\xBF") ? decoded.mid(1) : decoded;
    return QString::fromLatin1(bytes);
}

QString linesModel(const QString &decoded) {
    QString text;
    QString line;
    bool pending = false; // a line has begun
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n')
                ++i;
            text += line + QStringLiteral("\r\n");
            line.clear();
            pending = false;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending)
        text += line + QStringLiteral("\r\n");
    return text;
}

std::string &fixturePath() {
    static std::string path;
    if (path.empty()) {
        char name[] = "/tmp/zorv-fuzz-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0)
            std::abort();
        ::close(fd);
        path = name;
        std::atexit([] { ::unlink(fixturePath().c_str()); });
    }
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string &path = fixturePath();
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        std::abort();
    const QString expected = linesModel(decodeModel(data, size));
    // In the usual pieces, then in pieces of 4 to 11 bytes so that they end everywhere, kept
    // in the document's pieces of as few bytes.
    for (const qsizetype piece : {qsizetype(0), qsizetype(4 + size % 8)}) {
        setInputPieceBytesForTesting(piece);
        PieceTable::setMaxPieceBytesForTesting(piece);
        const PieceTable loaded = LoadTextFile(QString::fromStdString(path));
        setInputPieceBytesForTesting(0);
        PieceTable::setMaxPieceBytesForTesting(0);
        if (loaded.toString() != expected ||
            loaded.lineCount() != expected.count(QStringLiteral("\r\n")) + 1) {
            std::fprintf(stderr, "LoadTextFile in pieces of %zu: %zu characters, the model: %zu\n",
                         static_cast<size_t>(piece), static_cast<size_t>(loaded.size()),
                         static_cast<size_t>(expected.size()));
            std::abort();
        }
    }
    return 0;
}
