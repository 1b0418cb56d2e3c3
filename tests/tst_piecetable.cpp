// The text kept as the file's bytes: read with every line end as CR LF, lines found in the tree,
// edits that meet a line end or a surrogate pair, and a copy that an edit leaves alone.

#include "piecetable.h"

#include <QTest>

#include <cstring>

namespace {
PieceTable fromBytes(const QByteArray &bytes) {
    auto buffer = std::make_shared<TextBytes>(bytes.size());
    if (!bytes.isEmpty())
        std::memcpy(buffer->data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    buffer->setSize(bytes.size());
    return PieceTable(std::move(buffer));
}
} // namespace

class TestPieceTable : public QObject {
    Q_OBJECT
  private slots:
    void init() { PieceTable::setMaxPieceBytesForTesting(0); }
    void cleanupTestCase() { PieceTable::setMaxPieceBytesForTesting(0); }

    void readsEveryLineEndAsCrLf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("pieceBytes");
        QTest::newRow("LF") << QByteArray("one\ntwo\n") << u"one\r\ntwo\r\n"_qs << qint64(0);
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << u"one\r\ntwo\r\n"_qs << qint64(0);
        QTest::newRow("lone CR") << QByteArray("one\rtwo\r") << u"one\r\ntwo\r\n"_qs << qint64(0);
        QTest::newRow("mixed, blank lines")
            << QByteArray("\n\r\r\n\rx") << u"\r\n\r\n\r\n\r\nx"_qs << qint64(0);
        QTest::newRow("no line end at all") << QByteArray("word") << u"word"_qs << qint64(0);
        QTest::newRow("empty") << QByteArray() << QString() << qint64(0);
        // Pieces of four bytes: cuts fall before a CR LF's LF and inside characters, and must
        // move.
        QTest::newRow("small pieces, CR LF")
            << QByteArray("abc\r\ndef\r\n\r\n") << u"abc\r\ndef\r\n\r\n"_qs << qint64(4);
        QTest::newRow("small pieces, characters")
            << QByteArray("\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80z\n") << u"é中😀z\r\n"_qs
            << qint64(4);
        // Lines of thousands of characters of two, three and four bytes: counted sixteen bytes
        // at a time, in runs long enough to fill the counters.
        const QString scripts = u"Привет"_qs.repeated(1000) + u"\n"_qs + u"😀"_qs.repeated(3000) +
                                u"\r\n"_qs + u"中文"_qs.repeated(2500) + u"\ra"_qs;
        QTest::newRow("long lines in other scripts")
            << scripts.toUtf8() << QString(scripts).replace(u"\r\n"_qs, u"\n"_qs)
                                       .replace(u'\r', u'\n')
                                       .replace(u"\n"_qs, u"\r\n"_qs)
            << qint64(0);
        // Each kind of line end at every place of a block of sixteen, after characters of two
        // bytes: a CR LF across the edge of a block among them.
        QString everyPlace;
        for (int k = 0; k < 40; ++k)
            everyPlace += u"é"_qs + QString(k, u'a') + QStringList{u"\r\n"_qs, u"\n"_qs, u"\r"_qs}[k % 3];
        QTest::newRow("line ends at every place of a block")
            << everyPlace.toUtf8()
            << QString(everyPlace).replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n').replace(u"\n"_qs, u"\r\n"_qs)
            << qint64(0);
    }
    void readsEveryLineEndAsCrLf() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(qint64, pieceBytes);
        PieceTable::setMaxPieceBytesForTesting(pieceBytes);
        const PieceTable table = fromBytes(bytes);
        QCOMPARE(table.toString(), text);
        QCOMPARE(table.size(), text.size());
        QCOMPARE(table.byteSize(), bytes.size());
        QCOMPARE(table.lineCount(), text.count(QStringLiteral("\r\n")) + 1);
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        qint64 longest = 0;
        for (const QString &line : lines)
            longest = std::max<qint64>(longest, line.size());
        QCOMPARE(table.longestLineLength(), longest);
        qint64 start = 0;
        for (qint64 i = 0; i < lines.size(); ++i) {
            QCOMPARE(table.lineStart(i), start);
            QCOMPARE(table.line(i), lines[i]);
            QCOMPARE(table.lineOf(start + lines[i].size()), i); // the line end's own line
            start += lines[i].size() + 2;
        }
    }

    void longestLineOfBytes() {
        PieceTable::setMaxPieceBytesForTesting(4);
        const PieceTable table = fromBytes("ab\nabcdefghij\r\nabc\nabcdefg");
        QCOMPARE(table.longestLineLength(), 10);
        QCOMPARE(table.longestLine(), 1);
        // In one piece, lines of more bytes than units: the longest in units, not in bytes.
        PieceTable::setMaxPieceBytesForTesting(0);
        const QByteArray e = "\xc3\xa9";
        const PieceTable fewer = fromBytes("x\n" + e.repeated(5) + "\nabcdefgh\n" + e.repeated(7) + "\nz");
        QCOMPARE(fewer.longestLineLength(), 8);
        QCOMPARE(fewer.longestLine(), 2);
        const PieceTable more = fromBytes("x\n" + e.repeated(5) + "\nabcdefgh\n" + e.repeated(9) + "\nz");
        QCOMPARE(more.longestLineLength(), 9);
        QCOMPARE(more.longestLine(), 3);
    }

    // An edit that starts or ends inside a CR LF, or inside a surrogate pair, takes it whole;
    // one that joins a lone CR to an LF must not make two line ends one.
    void editsMeetingLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("text");
        QTest::newRow("start inside CR LF")
            << QByteArray("a\nb") << qint64(2) << qint64(1) << QString() << u"ab"_qs;
        QTest::newRow("end inside CR LF")
            << QByteArray("a\nb") << qint64(0) << qint64(2) << QString() << u"b"_qs;
        QTest::newRow("insert inside CR LF")
            << QByteArray("a\r\nb") << qint64(2) << qint64(0) << u"x"_qs << u"ax\r\nb"_qs;
        QTest::newRow("inside a surrogate pair")
            << QByteArray("\xf0\x9f\x98\x80z") << qint64(1) << qint64(1) << QString() << u"z"_qs;
        QTest::newRow("lone CR meets LF")
            << QByteArray("a\rx\nb") << qint64(3) << qint64(1) << QString() << u"a\r\n\r\nb"_qs;
        QTest::newRow("typed LF after a lone CR")
            << QByteArray("a\r") << qint64(3) << qint64(0) << u"\n"_qs << u"a\r\n\r\n"_qs;
        QTest::newRow("typed CR before an LF")
            << QByteArray("a\nb") << qint64(1) << qint64(0) << u"\r"_qs << u"a\r\n\r\nb"_qs;
    }
    void editsMeetingLineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, from);
        QFETCH(qint64, length);
        QFETCH(QString, inserted);
        QFETCH(QString, text);
        PieceTable table = fromBytes(bytes);
        const QString before = table.toString();
        const PieceTable with = PieceTable::fromText(inserted);
        const PieceTable::Replaced r = table.replace(from, length, with);
        QCOMPARE(table.toString(), text);
        QCOMPARE(table.lineCount(), text.count(QStringLiteral("\r\n")) + 1);
        table.replace(r.start, with.size(), r.removed); // and back
        QCOMPARE(table.toString(), before);
    }

    void copyStaysAsItWas() {
        PieceTable table = fromBytes("one\ntwo\n");
        const PieceTable copy = table;
        table.replace(0, 3, PieceTable::fromText(u"1"));
        QCOMPARE(table.toString(), u"1\r\ntwo\r\n"_qs);
        QCOMPARE(copy.toString(), u"one\r\ntwo\r\n"_qs);
    }

    void bytesAndPositions() {
        PieceTable::setMaxPieceBytesForTesting(4);
        const QByteArray bytes("\xc3\xa9t\xc3\xa9\nline two\r\nthree");
        const PieceTable table = fromBytes(bytes);
        QCOMPARE(table.byteOf(table.lineStart(1)), bytes.indexOf("line"));
        QCOMPARE(table.positionOfByte(bytes.indexOf("three")), table.lineStart(2));
        QByteArray visited;
        qint64 expectedAt = 2;
        table.forEachPiece(2, [&](const char *p, qint64 n, qint64 at) {
            if (at != expectedAt)
                return false;
            visited.append(p, n);
            expectedAt += n;
            return true;
        });
        QCOMPARE(visited, bytes.mid(2));
    }

    // Reading a line, a few characters, or the pieces from a place until the reader stops looks
    // at the nodes on the way down the tree and those read, not at the rest of the text.
    void readingCostsAWalkDownTheTree() {
        PieceTable::setMaxPieceBytesForTesting(4);
        const PieceTable table = fromBytes(QByteArray("abc\n").repeated(4096));
        constexpr qint64 walk = 100; // a few times the depth of a tree of 4,096 pieces
        for (const qint64 line : {qint64(0), qint64(2000), qint64(4094)}) {
            qint64 before = PieceTable::nodesVisitedForTesting();
            QCOMPARE(table.line(line), u"abc"_qs);
            QVERIFY2(PieceTable::nodesVisitedForTesting() - before < walk, "line()");
            before = PieceTable::nodesVisitedForTesting();
            QCOMPARE(table.mid(table.lineStart(line) + 1, 2), u"bc"_qs);
            QVERIFY2(PieceTable::nodesVisitedForTesting() - before < walk, "mid()");
            before = PieceTable::nodesVisitedForTesting();
            int pieces = 0;
            table.forEachPiece(table.byteOf(table.lineStart(line)), [&](const char *, qint64, qint64) {
                return ++pieces < 2;
            });
            QCOMPARE(pieces, 2);
            QVERIFY2(PieceTable::nodesVisitedForTesting() - before < walk, "forEachPiece()");
        }
    }

    // Positions are 64 bits inside: a text of more than 4 G units, all of it one repeated piece
    // of a small buffer.
    void positionsPast32Bits() {
        const PieceTable line = fromBytes(QByteArray(1 << 20, 'x') + '\n');
        PieceTable table;
        for (int i = 0; i < 4200; ++i)
            table.append(line);
        const qint64 lines = 4200;
        QCOMPARE(table.size(), lines * ((1 << 20) + 2));
        QVERIFY(table.size() > (qint64(1) << 32));
        QCOMPARE(table.lineCount(), lines + 1);
        const qint64 last = table.lineStart(lines - 1);
        QCOMPARE(last, (lines - 1) * ((1 << 20) + 2));
        QCOMPARE(table.lineOf(last + 5), lines - 1);
        QCOMPARE(table.lineLength(lines - 1), 1 << 20);
        table.replace(last, 1, PieceTable::fromText(u"é"));
        QCOMPARE(table.mid(last, 2), u"éx"_qs);
        QCOMPARE(table.byteOf(last + 1), (lines - 1) * ((1 << 20) + 1) + 2);
    }
};

QTEST_GUILESS_MAIN(TestPieceTable)
#include "tst_piecetable.moc"
