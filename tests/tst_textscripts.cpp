// Text in the world's scripts: the caret moves by what the user sees as one character, the
// highlight of a selection lies over the glyphs of the selected text, a click past the drawn
// end of a line lands at that end, words are the same for the keys, the mouse and a screen
// reader, and Backspace takes what a typist of each script expects.

#include "textaccessible.h"
#include "textbox.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {
QList<qsizetype> graphemeBoundaries(const QString &text) {
    QList<qsizetype> at;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype p = finder.toNextBoundary(); p >= 0; p = finder.toNextBoundary())
        at.append(p);
    return at; // the end of every cluster
}

const QColor highlight(0, 0, 255);
const QColor paper(255, 255, 255);
} // namespace

class TestTextScripts : public QObject {
    Q_OBJECT
    TextBox *box = nullptr;

  private slots:
    void initTestCase() { installTextBoxAccessibility(); }
    void init() {
        box = new TextBox(nullptr);
        box->resize(700, 120);
        // The text is drawn in the paper's colour and the selection as a solid block, so a
        // screenshot shows exactly where the selection is.
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, paper);
        pal.setColor(QPalette::Text, paper);
        pal.setColor(QPalette::Highlight, highlight);
        pal.setColor(QPalette::HighlightedText, highlight);
        box->setPalette(pal);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        box->setFont(font);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        box->setFocus();
    }
    void cleanup() { delete box; }

    void shiftRightSelectsWhatIsSeen_data() { addLines(); }
    void clickPastTheEnd_data() { addLines(); }
    void deleteTakesAWholeCluster_data() { addLines(); }
    void characterBoxesAreTheGlyphs_data() { addLines(); }

  private:
    static void addLines() {
        QTest::addColumn<QString>("line");
        QTest::newRow("Arabic") << QString::fromUtf8("مرحبا بالعالم");
        QTest::newRow("Hebrew inside Latin") << QString::fromUtf8("Hello שלום עולם world");
        QTest::newRow("Arabic inside Latin") << QString::fromUtf8("abc مرحبا بالعالم 123 xyz");
        QTest::newRow("Devanagari conjuncts") << QString::fromUtf8("क्षत्रिय हिन्दी स्त्री");
        QTest::newRow("Thai") << QString::fromUtf8("ภาษาไทยที่นี่");
        QTest::newRow("e and a combining acute") << QString::fromUtf8("cafe\u0301 ete\u0301");
        QTest::newRow("ZWJ emoji family")
            << QString::fromUtf8("a👨‍👩‍👧‍👦b👨‍👩‍👧c");
        QTest::newRow("emoji with a skin tone") << QString::fromUtf8("x👍🏽y👋🏿z");
        QTest::newRow("CJK") << QString::fromUtf8("漢字かな交じり文");
        QTest::newRow("tabs") << QStringLiteral("a\tbc\t\td");
    }

  private slots:

    // N steps to the next character select the first N clusters, and exactly those are
    // highlighted. A step is Shift+Right in a line of left-to-right text; in a line that holds
    // right-to-left text the keys move by sight (arrowsMoveBySight), so the step is taken
    // directly there.
    void shiftRightSelectsWhatIsSeen() {
        QFETCH(QString, line);
        box->setText(line);
        const bool bySight = box->layout().hasVisualOrder(0, line);
        const auto step = [&](bool forward) {
            if (!bySight) {
                QTest::keyClick(box, forward ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
                return;
            }
            const qsizetype to = forward ? box->nextCharacter(box->cursorPosition())
                                         : box->previousCharacter(box->cursorPosition());
            box->setSelection(box->anchorPosition(), std::min(to, line.size()));
        };
        const QList<qsizetype> ends = graphemeBoundaries(line);
        for (qsizetype n = 1; n <= ends.size(); ++n) {
            step(true);
            QCOMPARE(box->selectedText(), line.left(ends[n - 1]));
        }
        step(true); // nothing further on the line
        QCOMPARE(box->selectedText(), line);

        // Back to half of the clusters; compare the screen with an independent layout.
        const qsizetype half = ends.size() / 2;
        for (qsizetype n = ends.size(); n > half; --n)
            step(false);
        const qsizetype selectedEnd = half > 0 ? ends[half - 1] : 0;
        QCOMPARE(box->selectedText(), line.left(selectedEnd));

        QTextLayout reference(line, box->font());
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTabStopDistance(8 * QFontMetricsF(box->font()).horizontalAdvance(u' '));
        reference.setTextOption(option);
        reference.beginLayout();
        QTextLine row = reference.createLine();
        row.setLineWidth(0);
        reference.endLayout();
        const double originX = box->positionToPoint(0).x() - row.cursorToX(0);
        const int rowY = static_cast<int>(box->positionToPoint(0).y()) + 4;

        const QImage shot = box->viewport()->grab().toImage();
        qsizetype checked = 0;
        for (qsizetype n = 0; n < ends.size(); ++n) {
            const qsizetype from = n == 0 ? 0 : ends[n - 1];
            QRectF ink;
            for (const QGlyphRun &run :
                 reference.glyphRuns(static_cast<int>(from), static_cast<int>(ends[n] - from)))
                ink |= run.boundingRect();
            if (ink.width() < 2)
                continue; // spaces and tabs have no ink of their own
            const int x = static_cast<int>(originX + ink.center().x());
            const QColor seen = shot.pixelColor(x, rowY);
            const bool selected = ends[n] <= selectedEnd;
            QVERIFY2(seen == (selected ? highlight : paper),
                     qPrintable(
                         QStringLiteral("cluster %1 at x %2: %3").arg(n).arg(x).arg(seen.name())));
            ++checked;
        }
        QVERIFY(checked >= 2);
    }

    // A click right of what is drawn puts the caret at the end drawn there, so Shift+Home and
    // Shift+End then take the whole line.
    void clickPastTheEnd() {
        QFETCH(QString, line);
        box->setText(line + QStringLiteral("\r\nnext"));
        const double width = box->layout().width(0, box->lines().line(0));
        const double originX =
            box->positionToPoint(0).x() - box->layout().cursorToX(0, box->lines().line(0), 0);
        const QPoint past(static_cast<int>(originX + width) + 6,
                          static_cast<int>(box->positionToPoint(0).y()) + 4);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, past);
        const qsizetype caret = box->cursorPosition();
        QVERIFY2(caret == 0 || caret == line.size(), qPrintable(QString::number(caret)));
        QVERIFY(std::abs(box->positionToPoint(caret).x() - (originX + width)) <= 1.5);
        QTest::keyClick(box, caret == 0 ? Qt::Key_End : Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(box->selectedText(), line);
    }

    // A screen reader's box of a character is where that character is drawn: where it is
    // highlighted when it alone is selected, also where the direction changes.
    void characterBoxesAreTheGlyphs() {
        QFETCH(QString, line);
        box->setText(line);
        QAccessibleTextInterface *reader =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        const int rowY = static_cast<int>(box->positionToPoint(0).y()) + 4;
        const QList<qsizetype> ends = graphemeBoundaries(line);
        for (qsizetype n = 0; n < ends.size(); ++n) {
            const qsizetype from = n == 0 ? 0 : ends[n - 1];
            box->setSelection(from, ends[n]);
            const QImage shot = box->viewport()->grab().toImage();
            int left = shot.width();
            int right = -1;
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, rowY) == highlight) {
                    left = std::min(left, x);
                    right = x + 1;
                }
            }
            const QRect global = reader->characterRect(static_cast<int>(from));
            const QRect seen(box->viewport()->mapFromGlobal(global.topLeft()), global.size());
            QVERIFY2(std::abs(seen.left() - left) <= 1 &&
                         std::abs(seen.left() + seen.width() - right) <= 1,
                     qPrintable(QStringLiteral("cluster %1: box %2 to %3, highlight %4 to %5")
                                    .arg(n)
                                    .arg(seen.left())
                                    .arg(seen.left() + seen.width())
                                    .arg(left)
                                    .arg(right)));
        }
    }

    // A line takes its direction from its first strong character: a right-to-left line ends
    // at the right edge of the text area, a left-to-right one starts at its left edge. The
    // first character's highlight, its box for a screen reader and the caret agree on it.
    void lineSide_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic") << QString::fromUtf8("مرحبا بالعالم") << true;
        QTest::newRow("Hebrew") << QString::fromUtf8("שלום עולם") << true;
        QTest::newRow("a dash, then Arabic") << QString::fromUtf8("- مرحبا abc") << true;
        QTest::newRow("Latin") << QStringLiteral("Hello world") << false;
        QTest::newRow("Latin, then Hebrew") << QString::fromUtf8("Hello שלום") << false;
    }
    void lineSide() {
        QFETCH(QString, line);
        QFETCH(bool, rightToLeft);
        box->setText(QStringLiteral("x\r\n") + line);
        const qsizetype start = 3;
        const qsizetype firstEnd = graphemeBoundaries(line).front();
        box->setSelection(start, start + firstEnd);
        const QImage shot = box->viewport()->grab().toImage();
        const int rowY = static_cast<int>(box->positionToPoint(start).y()) + 4;
        int left = shot.width();
        int right = -1;
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, rowY) == highlight) {
                left = std::min(left, x);
                right = x + 1;
            }
        }
        QVERIFY(right > left);
        // The text area runs from 3 pixels inside the view's left edge to 4 inside its right.
        const int areaRight = box->viewport()->width() - 4;
        if (rightToLeft) {
            QVERIFY2(right >= areaRight - 2 && right <= areaRight + 1,
                     qPrintable(QStringLiteral("drawn %1 to %2, area ends at %3")
                                    .arg(left)
                                    .arg(right)
                                    .arg(areaRight)));
            QVERIFY(std::abs(box->positionToPoint(start).x() - areaRight) <= 1);
        } else {
            QVERIFY2(left >= 3 && left <= 5, qPrintable(QString::number(left)));
            QVERIFY(std::abs(box->positionToPoint(start).x() - 3) <= 1);
        }
        QAccessibleTextInterface *reader =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        const QRect global = reader->characterRect(static_cast<int>(start));
        const QPoint seen = box->viewport()->mapFromGlobal(global.topLeft());
        QVERIFY(std::abs(seen.x() - left) <= 1 && std::abs(seen.x() + global.width() - right) <= 1);
        // A click just inside the character's left edge puts the caret there: after it in a
        // right-to-left line, before it in a left-to-right one.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(left + 1, rowY));
        QCOMPARE(box->cursorPosition(), rightToLeft ? start + firstEnd : start);
    }

    // With a line wider than the view, a right-to-left line ends where the widest one does, so
    // that scrolling to the right shows both ends together.
    void rightToLeftEndsWithTheWidestLine() {
        const QString wide = QString(200, u'w');
        box->setText(QString::fromUtf8("שלום\r\n") + wide);
        const double wideEnd = box->positionToPoint(6 + wide.size()).x();
        QVERIFY(wideEnd > box->viewport()->width());
        QTRY_COMPARE(box->positionToPoint(0).x(), box->positionToPoint(6 + wide.size()).x());
    }

    // Up and Down keep the caret's place on the screen across right-to-left lines of
    // different widths: from the left end of a long line to the left end of a short one.
    void upAndDownKeepTheScreenColumn() {
        const QString longLine = QString::fromUtf8("مرحبا بالعالم");
        const QString shortLine = QString::fromUtf8("שלום");
        box->setText(longLine + QStringLiteral("\r\n") + shortLine + QStringLiteral("\r\n") +
                     longLine);
        const qsizetype second = longLine.size() + 2;
        box->setSelection(longLine.size(), longLine.size()); // the long line's left end
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->cursorPosition(), second + shortLine.size()); // the short line's left end
        box->setSelection(second, second);                          // the short line's right end
        QTest::keyClick(box, Qt::Key_Down);
        const qsizetype third = second + shortLine.size() + 2;
        QVERIFY(std::abs(box->positionToPoint(box->cursorPosition()).x() -
                         box->positionToPoint(second).x()) < 8);
        QVERIFY(box->cursorPosition() <= third + 1);
    }

    // Left and Right move the caret left and right on the screen, over every place in the
    // line, in a right-to-left line and across a mixed one; past the line's left edge Left goes
    // on to the line after a right-to-left line and to the end of the line before a
    // left-to-right one.
    void arrowsMoveBySight_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("directionChanges");
        QTest::newRow("Arabic") << QString::fromUtf8("مرحبا بالعالم") << true << 0;
        QTest::newRow("Hebrew") << QString::fromUtf8("שלום עולם") << true << 0;
        QTest::newRow("Latin inside Arabic") << QString::fromUtf8("مرحبا abc بالعالم") << true << 2;
        QTest::newRow("Hebrew inside Latin")
            << QString::fromUtf8("Hello שלום עולם world") << false << 2;
        QTest::newRow("Arabic and digits inside Latin")
            << QString::fromUtf8("abc مرحبا 123 xyz") << false << 3;
    }
    void arrowsMoveBySight() {
        QFETCH(QString, line);
        QFETCH(bool, rightToLeft);
        QFETCH(int, directionChanges);
        box->setText(QStringLiteral("above\r\n") + line + QStringLiteral("\r\nbelow"));
        const qsizetype start = 7;
        const int rowY = static_cast<int>(box->positionToPoint(start).y()) + 4;
        const auto column = [&] { return box->cursorPosition() - start; };
        const auto x = [&] { return box->positionToPoint(box->cursorPosition()).x(); };
        for (const bool toLeft : {true, false}) {
            // From the line's edge on the far side, over every place to its edge on this side.
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                              QPoint(toLeft ? box->viewport()->width() - 1 : 1, rowY));
            const double farEdge = x();
            QSet<qsizetype> seen{column()};
            int backwards = 0; // presses after which the caret stands further the other way
            double edge = farEdge;
            for (qsizetype n = 0; n < line.size(); ++n) {
                const double before = x();
                QTest::keyClick(box, toLeft ? Qt::Key_Left : Qt::Key_Right);
                QVERIFY2(column() >= 0 && column() <= line.size(),
                         qPrintable(QStringLiteral("press %1 left the line").arg(n)));
                // Where the direction changes, one place of the text has two places on the
                // screen, and the caret is drawn at one of them: it may stand back there.
                if (toLeft ? x() >= before : x() <= before)
                    ++backwards;
                edge = toLeft ? std::min(edge, x()) : std::max(edge, x());
                seen.insert(column());
            }
            QCOMPARE(seen.size(), line.size() + 1);
            QVERIFY2(backwards <= directionChanges, qPrintable(QString::number(backwards)));
            QCOMPARE(x(), edge); // ending at this side's edge
            QVERIFY(toLeft ? edge < farEdge : edge > farEdge);
            QTest::keyClick(box, toLeft ? Qt::Key_Left : Qt::Key_Right);
            // Over the edge: the line after, or the line before, by which end is on that side.
            const bool after = toLeft == rightToLeft;
            QCOMPARE(box->cursorPosition(), after ? start + line.size() + 2 : start - 2);
        }
    }

    // Delete takes a whole cluster, never leaves a stray mark.
    void deleteTakesAWholeCluster() {
        QFETCH(QString, line);
        box->setText(line);
        const QList<qsizetype> ends = graphemeBoundaries(line);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), line.mid(ends[0]));
    }

    // Backspace takes one code point after a base with marks and inside Indic and Thai
    // clusters, so that a vowel sign or a virama can be typed again, and an emoji sequence
    // whole, never a piece of it.
    void backspace_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("left");
        QTest::newRow("e and a combining acute") << QString::fromUtf8("cafe\u0301") << "cafe";
        QTest::newRow("two marks")
            << QString::fromUtf8("a\u0301\u0323") << QString::fromUtf8("a\u0301");
        QTest::newRow("family emoji") << QString::fromUtf8("x👨‍👩‍👧‍👦") << "x";
        QTest::newRow("flag") << QString::fromUtf8("x🇫🇷") << "x";
        QTest::newRow("two flags") << QString::fromUtf8("🇫🇷🇩🇪") << QString::fromUtf8("🇫🇷");
        QTest::newRow("skin tone") << QString::fromUtf8("x👍🏽") << "x";
        QTest::newRow("keycap") << QString::fromUtf8("x1\ufe0f\u20e3") << "x";
        QTest::newRow("a character outside the first plane") << QString::fromUtf8("x𝒜") << "x";
        QTest::newRow("Devanagari conjunct") << QString::fromUtf8("क्ष") << QString::fromUtf8("क्");
        QTest::newRow("Devanagari vowel sign")
            << QString::fromUtf8("स्ते") << QString::fromUtf8("स्त");
        QTest::newRow("Thai vowel") << QString::fromUtf8("ดี") << QString::fromUtf8("ด");
        QTest::newRow("plain letter") << "ab"
                                      << "a";
    }
    void backspace() {
        QFETCH(QString, line);
        QFETCH(QString, left);
        box->setText(line + QStringLiteral("\r\nnext"));
        box->setSelection(line.size(), line.size());
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), left + QStringLiteral("\r\nnext"));
        QCOMPARE(box->cursorPosition(), left.size());
        box->undo();
        QCOMPARE(box->text(), line + QStringLiteral("\r\nnext"));
    }

    // One word rule: Ctrl+Right and Ctrl+Left stop at the start of every word, a double-click
    // on any character of a word selects that word, and a screen reader's word at that
    // character is that word.
    void oneWordRule_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        const auto row = [](const char *name, const char *line, const char *words) {
            QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(words).split(u'|');
        };
        row("Latin", "Hello, wide world!", "Hello|wide|world");
        row("apostrophes", "don't say it\u2019s over", "don't|say|it\u2019s|over");
        row("digits", "pi is 3.14, not 1,000 x_y", "pi|is|3.14|not|1,000|x_y");
        row("CJK", "漢字 かなカタカナ", "漢|字|か|な|カタカナ");
        row("Thai", "ภาษาไทยที่นี่", "ภาษา|ไทย|ที่|นี่");
        row("emoji between words", "go 👍🏽 now 🇫🇷 👨‍👩‍👧 ok", "go|now|ok");
        row("Hebrew inside Latin", "Hello שלום עולם world", "Hello|שלום|עולם|world");
    }
    void oneWordRule() {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        box->setText(line + QStringLiteral("\r\nnext"));
        QList<qsizetype> starts;
        for (const QString &word : words)
            starts.append(line.indexOf(word, starts.isEmpty() ? 0 : starts.last() + 1));
        QVERIFY(!starts.contains(-1));

        QList<qsizetype> stops;
        for (box->setSelection(0, 0); box->cursorPosition() < line.size();) {
            QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
            stops.append(box->cursorPosition());
        }
        QList<qsizetype> expected = starts.mid(starts.first() == 0 ? 1 : 0);
        expected.append(line.size());
        QCOMPARE(stops, expected);
        QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier); // over the line end
        QCOMPARE(box->cursorPosition(), line.size() + 2);
        stops.clear();
        box->setSelection(line.size(), line.size());
        while (box->cursorPosition() > 0) {
            QTest::keyClick(box, Qt::Key_Left, Qt::ControlModifier);
            stops.prepend(box->cursorPosition());
        }
        expected = starts;
        if (expected.first() != 0)
            expected.prepend(0);
        QCOMPARE(stops, expected);

        QAccessibleTextInterface *reader =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        for (qsizetype w = 0; w < words.size(); ++w) {
            const qsizetype from = starts[w];
            const qsizetype to = from + words[w].size();
            for (qsizetype c = from; c < to; c = box->nextCharacter(c)) {
                int start = -1;
                int end = -1;
                QCOMPARE(reader->textAtOffset(int(c), QAccessible::WordBoundary, &start, &end),
                         words[w]);
                QCOMPARE(start, from);
            }
            // A double-click on the middle character of the word, inside its drawn box.
            const qsizetype middle =
                box->previousCharacter(box->nextCharacter(from + (to - from) / 2));
            const QRect glyph = reader->characterRect(int(middle));
            box->setSelection(0, 0);
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {},
                               box->viewport()->mapFromGlobal(glyph.center()));
            QCOMPARE(box->selectedText(), words[w]);
        }
    }
};

QTEST_MAIN(TestTextScripts)
#include "tst_textscripts.moc"
