#include "textlines.h"

#include <QTest>

namespace {
// The index's own spacing of kept starts and size of the parts a whole text is indexed in (on
// threads of their own), and denser ones that reach every case in small texts.
struct Spacing {
    qsizetype everyLines, everyCharacters, partCharacters;
};
const Spacing spacings[] = {{64, 4096, 1 << 20}, {1, 1, 3}, {2, 3, 5}, {64, 4096, 2}};

QStringList linesOf(const TextLines &t) {
    QStringList lines;
    for (qsizetype l = 0; l < t.lineCount(); ++l)
        lines.append(t.line(l).toString());
    return lines;
}

// Indexing from scratch is the reference for every incremental change.
void expectSameAsFresh(const TextLines &changed) {
    TextLines fresh(1, 1);
    fresh.setText(changed.text());
    QCOMPARE(changed.lineCount(), fresh.lineCount());
    QCOMPARE(linesOf(changed), linesOf(fresh));
    for (qsizetype l = 0; l < fresh.lineCount(); ++l) {
        QCOMPARE(changed.lineStart(l), fresh.lineStart(l));
        QCOMPARE(changed.lineOf(fresh.lineStart(l)), l);
    }
    QVERIFY(changed.longestLineLength() >= fresh.longestLineLength());
}
} // namespace

class TestTextLines : public QObject {
    Q_OBJECT
  private slots:
    void split_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{""};
        QTest::newRow("CR LF, empty last line") << "a\r\nb\r\n" << QStringList{"a", "b", ""};
        QTest::newRow("no final end") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("LF and lone CR") << "a\nb\rc" << QStringList{"a", "b", "c"};
        QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
        QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
        // CR LF ends are one character longer than LF: the longest line is the one with most
        // characters, whatever its end.
        QTest::newRow("CR LF line before a longer LF line") << "\r\na\n"
                                                            << QStringList{"", "a", ""};
        QTest::newRow("x CR LF, ab LF") << "x\r\nab\n" << QStringList{"x", "ab", ""};
        QTest::newRow("CR LF lines only") << "ab\r\nc\r\n" << QStringList{"ab", "c", ""};
        QTest::newRow("longest is the last") << "a\r\nbc" << QStringList{"a", "bc"};
    }
    void split() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        for (const auto &[everyLines, everyCharacters, partCharacters] : spacings) {
            TextLines t(everyLines, everyCharacters, partCharacters);
            t.setText(text);
            QCOMPARE(linesOf(t), lines);
            QCOMPARE(t.text(), text); // kept as given, CR LF included
            qsizetype longest = 0;
            for (const QString &line : lines)
                longest = std::max(longest, line.size());
            QCOMPARE(t.longestLineLength(), longest);
            QCOMPARE(t.line(t.longestLine()).size(), longest);
        }
    }

    void replace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("type in a line") << "ab\r\ncd\r\n" << 1 << 0 << "X";
        QTest::newRow("new line") << "ab\r\ncd" << 1 << 0 << "\r\n";
        QTest::newRow("join lines") << "ab\r\ncd\r\nef" << 2 << 2 << "";
        QTest::newRow("LF after a lone CR joins into CR LF") << "a\rb\nc" << 2 << 0 << "\n";
        QTest::newRow("split CR LF") << "a\r\nb" << 2 << 0 << "x";
        QTest::newRow("remove the CR of CR LF") << "a\r\nb\r\nc" << 1 << 1 << "";
        QTest::newRow("paste lines at the end") << "a\r\n" << 3 << 0 << "x\r\ny\r\nz";
        QTest::newRow("delete everything") << "a\r\nb\r\nc" << 0 << 7 << "";
        QTest::newRow("replace across lines") << "one\r\ntwo\r\nthree\r\nfour" << 2 << 9 << "\rX\n";
    }
    void replace() {
        QFETCH(QString, text);
        QFETCH(int, pos);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        for (const auto &[everyLines, everyCharacters, partCharacters] : spacings) {
            TextLines t(everyLines, everyCharacters, partCharacters);
            t.setText(text);
            t.replace(pos, removed, inserted);
            QCOMPARE(t.text(), QString(text).replace(pos, removed, inserted));
            expectSameAsFresh(t);
        }
    }

    // A large text with the index's own spacing: thousands of lines, a line longer than the
    // spacing in characters, edits inside it and around it.
    void largeText() {
        QString text;
        for (int i = 0; i < 5000; ++i)
            text += QStringLiteral("line %1\r\n").arg(i);
        text += QString(20'000, u'x') + QStringLiteral("\n");
        for (int i = 0; i < 300; ++i)
            text += QStringLiteral("after %1\r").arg(i);
        TextLines t;
        t.setText(text);
        expectSameAsFresh(t);
        QCOMPARE(t.lineCount(), 5302);
        QCOMPARE(t.longestLineLength(), 20'000);
        QCOMPARE(t.lineOf(t.lineStart(5000) + 12'345), 5000);
        const qsizetype inLong = t.lineStart(5000) + 10'000;
        t.replace(inLong, 0, QStringLiteral("typed"));
        expectSameAsFresh(t);
        t.replace(inLong, 3, QStringLiteral("\r\nsplit\n"));
        expectSameAsFresh(t);
        t.replace(t.lineStart(4000), t.lineStart(5003) - t.lineStart(4000), QString());
        expectSameAsFresh(t);
    }

    // A text of nothing but line ends takes an eighth of a byte a line, not four.
    void indexOfLineEndsOnly() {
        TextLines t;
        t.setText(QString(1'000'000, u'\n'));
        QCOMPARE(t.lineCount(), 1'000'001);
        QVERIFY2(t.indexBytes() < 1'000'000 / 6, qPrintable(QString::number(t.indexBytes())));
        QCOMPARE(t.lineStart(777'777), 777'777);
        QCOMPARE(t.lineOf(777'777), 777'777);
        expectSameAsFresh(t);
    }

    void cursorSteps() {
        TextLines t;
        const QString text =
            QStringLiteral("a\r\n") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b");
        t.setText(text);
        QCOMPARE(t.nextPosition(1), 3); // over CR LF
        QCOMPARE(t.nextPosition(3), 5); // over the surrogate pair
        QCOMPARE(t.previousPosition(5), 3);
        QCOMPARE(t.previousPosition(3), 1);
        QCOMPARE(t.nextPosition(text.size()), text.size());
        QCOMPARE(t.previousPosition(0), 0);
        QCOMPARE(t.lineOf(0), 0);
        QCOMPARE(t.lineOf(2), 0);
        QCOMPARE(t.lineOf(3), 1);
        QCOMPARE(t.lineOf(text.size()), 1);
    }
};

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_textlines.moc"
