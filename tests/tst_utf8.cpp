// The one UTF-8 rule against a model written from the definition (a code point in its shortest
// form, no surrogate, nothing above U+10FFFF), and the encoder against Qt's own.

#include "utf8.h"

#include <QRandomGenerator>
#include <QString>
#include <QTest>

namespace {
// Decodes the sequence the bits of its bytes describe, then checks it is the shortest form of a
// character: its length when valid, 0 otherwise (a sequence cut off included).
int modelLength(const unsigned char *p, int size) {
    const unsigned char c = p[0];
    const int length = c < 0x80         ? 1
                       : c >> 5 == 0x6  ? 2
                       : c >> 4 == 0xE  ? 3
                       : c >> 3 == 0x1E ? 4
                                        : 0;
    if (length == 0 || length > size)
        return 0;
    char32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if (p[i] >> 6 != 0x2)
            return 0;
        code = code << 6 | (p[i] & 0x3F);
    }
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

// One character as UTF-16 (QString::fromUcs4() would take U+FEFF for a byte-order mark).
QString character(char32_t c) {
    return c < 0x10000 ? QString(QChar(static_cast<char16_t>(c)))
                       : QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
}

// Whether bytes following these `size` could complete a longer valid sequence.
bool completable(const unsigned char *p, int size) {
    if (size >= 4)
        return false;
    for (int x = 0x80; x <= 0xBF; ++x) {
        unsigned char bytes[] = {p[0], 0x80, 0x80, 0x80};
        for (int i = 1; i < size; ++i)
            bytes[i] = p[i];
        bytes[size] = static_cast<unsigned char>(x);
        if (modelLength(bytes, 4) > size)
            return true;
    }
    return false;
}

QByteArray encoded(const QString &text) {
    QByteArray out(text.size() * utf8::maxBytesPerUnit, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const char16_t *>(text.constData());
    const auto *const end = in + text.size();
    char *o = out.data();
    for (;;) {
        const utf8::Encoded done = utf8::encode(in, end, o);
        o = done.out;
        if (done.in == end)
            break;
        *o++ = '?'; // a lone surrogate
        in = done.in + 1;
    }
    out.truncate(o - out.constData());
    return out;
}
} // namespace

class TestUtf8 : public QObject {
    Q_OBJECT
  private slots:
    // Every lead byte with every second byte decides validity (overlong forms, surrogates and
    // values above U+10FFFF are all told by the first two bytes); the bytes after them are
    // taken at both ends of the continuation range and just outside it, and cut off anywhere.
    void decodeFollowsTheDefinition() {
        for (int b0 = 0; b0 < 256; ++b0) {
            for (int b1 = 0; b1 < 256; ++b1) {
                for (const int rest : {0x80, 0xBF, 0x7F, 0xC0}) {
                    const unsigned char bytes[] = {
                        static_cast<unsigned char>(b0), static_cast<unsigned char>(b1),
                        static_cast<unsigned char>(rest), static_cast<unsigned char>(rest)};
                    for (int size = b1 == 0 && rest == 0x80 ? 1 : 2; size <= 4; ++size) {
                        const QByteArray shown =
                            QByteArray(reinterpret_cast<const char *>(bytes), size).toHex(' ');
                        char32_t code = 0;
                        const int got = utf8::decode(bytes, bytes + size, code);
                        const int want = modelLength(bytes, size);
                        if (want > 0) {
                            QVERIFY2(got == want, shown.constData());
                            QCOMPARE(character(code).toUtf8(),
                                     QByteArray(reinterpret_cast<const char *>(bytes), want));
                        } else {
                            // Not valid: cut off when some bytes after these would make it so.
                            QVERIFY2(got == (completable(bytes, size) ? utf8::cutOff : 0),
                                     shown.constData());
                        }
                    }
                }
            }
        }
    }

    // The check of whole texts, sixteen bytes at a time, answers as decode() does: every pair of
    // a lead byte and a second byte, followed by continuations or not, whole or cut off by the
    // text's end, at the start of a block, across the edge of one, and at the end of a run of
    // sixty-four bytes of ASCII.
    void isValidAsDecode() {
        for (int b0 = 0; b0 < 256; ++b0) {
            for (int b1 = 0; b1 < 256; ++b1) {
                for (const char rest : {'\x80', '\x7f'}) {
                    const QByteArray sequence = QByteArray(1, char(b0)) + char(b1) + rest + rest;
                    for (const int at : {0, 14, 63}) {
                        for (const QByteArray &after : {QByteArray(), QByteArray("xyz")}) {
                            for (int size = 2; size <= 4; ++size) {
                                const QByteArray text =
                                    QByteArray(at, 'a') + sequence.left(size) + after;
                                QVERIFY2(utf8::isValid(text.data(), text.size()) ==
                                             utf8::isValidByBytes(text.data(), text.size()),
                                         text.toHex(' ').constData());
                            }
                        }
                    }
                }
            }
        }
    }

    // Texts of valid characters of every length with one byte changed, at random places.
    void isValidAsDecodeOnMixedText() {
        QRandomGenerator random(7);
        const QByteArray pieces[] = {"a", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
                                     "\xed\x9f\xbf", "\xf4\x8f\xbf\xbf", "\n"};
        for (int round = 0; round < 20000; ++round) {
            QByteArray text;
            const int count = random.bounded(80);
            for (int i = 0; i < count; ++i)
                text += pieces[random.bounded(int(std::size(pieces)))];
            QVERIFY(utf8::isValid(text.data(), text.size()));
            if (!text.isEmpty() && round % 2 == 0)
                text[random.bounded(int(text.size()))] = char(random.bounded(256));
            QVERIFY2(utf8::isValid(text.data(), text.size()) ==
                         utf8::isValidByBytes(text.data(), text.size()),
                     text.toHex(' ').constData());
        }
    }

    // Every character of the BMP and characters beyond it, at every place of a block of sixteen
    // units, encode as Qt encodes them.
    void encodeAsQt() {
        QString text;
        for (char32_t c = 0; c < 0x110000; c += c < 0x10000 ? 1 : 0x3FF) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            text += character(c);
            if (c % 7 == 0)
                text += QStringLiteral("plain ascii");
        }
        for (int shift = 0; shift < 16; ++shift) {
            const QString shifted = QString(shift, u'a') + text;
            QCOMPARE(encoded(shifted), shifted.toUtf8());
        }
    }

    // Line ends are bytes like any other here: they go out as they came.
    void encodeKeepsLineEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("every line end")
            << QStringLiteral("a\r\nb\rc\nd\r") << QByteArray("a\r\nb\rc\nd\r");
        QTest::newRow("CR CR LF") << QStringLiteral("\r\r\n") << QByteArray("\r\r\n");
        const QString block = QStringLiteral("0123456789abcdef");
        QTest::newRow("CR LF across a block") << block.left(15) + QStringLiteral("\r\n") + block
                                              << (block.left(15) + "\r\n" + block).toUtf8();
        QTest::newRow("lone surrogates")
            << QString::fromUtf16(u"x\xdc80y\xd800") + block << QByteArray("x?y?") + block.toUtf8();
        QTest::newRow("a pair cut by the text's end")
            << QString::fromUtf16(u"\xd83d") << QByteArray("?");
    }
    void encodeKeepsLineEnds() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encoded(text), bytes);
    }
};

QTEST_GUILESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
