// The find bar of a text box, from the keyboard as a user drives it: Ctrl+F and typing, F3,
// Ctrl+G, Enter and their Shift forms round the text, Escape, Ctrl+L to a line or line:column,
// the count and where the caret is, what a screen reader is told, the marks on the matches in
// view, and the bar mirrored right to left.

#include "accessibleevents.h"
#include "documentsnapshot.h"
#include "findbar.h"
#include "textbox.h"
#include "textdocument.h"
#include "textlayout.h"
#include "textsearch.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <cstring>

namespace {
// Contrast as WCAG counts it: 1 (none) to 21 (black on white).
double luminance(const QColor &colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}
double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// How far the most distinct pixel of `area` stands out from `ground`.
double standsOut(const QImage &image, const QRect &area, const QColor &ground) {
    double most = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            most = std::max(most, contrast(image.pixelColor(x, y), ground));
    return most;
}
QPalette paletteOf(const char *window, const char *windowText, const char *base, const char *text) {
    QPalette palette{QColor(window), QColor(window)}; // button and window
    palette.setColor(QPalette::WindowText, QColor(windowText));
    palette.setColor(QPalette::ButtonText, QColor(windowText));
    palette.setColor(QPalette::Base, QColor(base));
    palette.setColor(QPalette::Text, QColor(text));
    return palette;
}
} // namespace

class TestFindBar : public QObject {
    Q_OBJECT
    QWidget *window = nullptr;
    TextBox *box = nullptr;

    QWidget *bar() const { return box->findChild<FindBar *>(); }
    QLineEdit *findField() const { return box->findChild<QLineEdit *>(QStringLiteral("FindText")); }
    QLineEdit *goField() const { return box->findChild<QLineEdit *>(QStringLiteral("GoToLine")); }
    QLabel *status() const { return box->findChild<QLabel *>(QStringLiteral("FindStatus")); }
    QLabel *message() const { return box->findChild<QLabel *>(QStringLiteral("FindMessage")); }
    QLabel *position() const { return box->findChild<QLabel *>(QStringLiteral("CaretPosition")); }
    // The caret's line, counted from 1.
    qsizetype caretLine() const { return box->lines().lineOf(box->cursorPosition()) + 1; }
    qsizetype startOfLine(qsizetype line) const { return box->lines().lineStart(line - 1); }

    void openAndType(const QString &text) {
        QTest::keyClick(box, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar()->isVisible());
        QTRY_VERIFY(findField()->hasFocus());
        QTest::keyClicks(findField(), text);
    }
    // Lines "line 1" to "line 200", each followed by CR LF.
    static QString numberedLines() {
        QString text;
        for (int i = 1; i <= 200; ++i)
            text += QStringLiteral("line %1\r\n").arg(i);
        return text;
    }

  private slots:
    void init() {
        // The text box, and a button after it that the focus could go to as the bar closes.
        window = new QWidget;
        box = new TextBox(window);
        box->setGeometry(0, 0, 520, 320);
        auto *button = new QPushButton(QStringLiteral("Done"), window);
        button->setGeometry(0, 330, 100, 30);
        window->resize(520, 370);
        box->setText(numberedLines());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window)); // mnemonics work in the active window only
        box->setFocus();
    }
    void cleanup() {
        setAccessibleEventHook({});
        delete window;
    }

    void findAsYouTypeAndStepRound() {
        box->setSelection(startOfLine(3), startOfLine(3)); // typing searches from the caret
        openAndType(QStringLiteral("LINE 1"));
        QTRY_COMPARE(caretLine(), 10);
        QCOMPARE(box->selectedText(), QStringLiteral("line 1"));
        QTest::keyClicks(findField(), QStringLiteral("5")); // "line 15": 15 and 150 to 159
        QTRY_COMPARE(caretLine(), 15);
        QTRY_COMPARE(status()->text(), QStringLiteral("1 of 11"));

        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            qsizetype line;
            const char *status;
        } steps[] = {
            {Qt::Key_F3, Qt::NoModifier, 150, "2 of 11"},
            {Qt::Key_G, Qt::ControlModifier, 151, "3 of 11"},
            {Qt::Key_Return, Qt::NoModifier, 152, "4 of 11"},
            {Qt::Key_F3, Qt::ShiftModifier, 151, "3 of 11"},
            {Qt::Key_Return, Qt::ShiftModifier, 150, "2 of 11"},
            {Qt::Key_F3, Qt::ShiftModifier, 15, "1 of 11"},
            {Qt::Key_F3, Qt::ShiftModifier, 159, "11 of 11 · went round to the end"},
            {Qt::Key_F3, Qt::NoModifier, 15, "1 of 11 · went round to the start"},
        };
        for (const auto &step : steps) {
            QTest::keyClick(findField(), step.key, step.modifiers);
            QTRY_COMPARE(caretLine(), step.line);
            // The whole status; what is shown of it where the bar is narrow, narrowBarNeverCuts.
            QTRY_COMPARE(status()->accessibleDescription(), QString::fromUtf8(step.status));
            QCOMPARE(box->selectedText(), QStringLiteral("line 15"));
        }

        // Escape: the bar goes, the match stays selected, the focus is in the text.
        QTest::keyClick(findField(), Qt::Key_Escape);
        QVERIFY(!bar()->isVisible());
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), QStringLiteral("line 15"));
        QCOMPARE(caretLine(), 15);
        // F3 in the text goes on with the same search.
        QTest::keyClick(box, Qt::Key_F3);
        QTRY_COMPARE(caretLine(), 150);
    }

    void notFoundAndInvalidMoveNothing() {
        box->setSelection(startOfLine(5), startOfLine(5) + 4);
        openAndType(QStringLiteral("line 201"));
        QTRY_COMPARE(message()->text(), QStringLiteral("Not found"));
        QCOMPARE(box->anchorPosition(), startOfLine(5));
        QCOMPARE(box->cursorPosition(), startOfLine(5) + 4);

        // The options from the keyboard, by their mnemonics; a faulty expression moves nothing,
        // and says where it goes wrong.
        findField()->selectAll();
        QTest::keyClick(findField(), Qt::Key_Delete);
        QTest::keyClick(findField(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(box->findChild<QCheckBox *>(QStringLiteral("Expression"))->isChecked());
        QTest::keyClicks(findField(), QStringLiteral("(line 1"));
        QTRY_COMPARE(message()->text(),
                     QStringLiteral("Expression not valid at character 8: a ( is not closed"));
        QTest::keyClick(findField(), Qt::Key_Return);
        QTest::keyClick(findField(), Qt::Key_F3);
        QCOMPARE(box->anchorPosition(), startOfLine(5));
        QCOMPARE(box->cursorPosition(), startOfLine(5) + 4);
        QTest::keyClicks(findField(), QStringLiteral("9)$")); // "(line 19)$": line 19 only
        QTRY_COMPARE(caretLine(), 19);
        QTRY_COMPARE(status()->text(), QStringLiteral("1 of 1"));
        QVERIFY(!message()->isVisible());
    }

    void goToLine_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("line");   // 0: refused
        QTest::addColumn<int>("column"); // from 1
        QTest::newRow("a line") << "42" << 42 << 1;
        QTest::newRow("line and column") << " 7:3 " << 7 << 3;
        QTest::newRow("past the end: the last line") << "9999" << 201 << 1;
        QTest::newRow("past the line's end: its end") << "12:99" << 12 << 8;
        QTest::newRow("no number") << "abc" << 0 << 0;
        QTest::newRow("line 0") << "0" << 0 << 0;
        QTest::newRow("column 0") << "3:0" << 0 << 0;
        QTest::newRow("three parts") << "1:2:3" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void goToLine() {
        QFETCH(QString, typed);
        QFETCH(int, line);
        QFETCH(int, column);
        box->setSelection(startOfLine(5) + 2, startOfLine(5) + 2);
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(goField()->hasFocus());
        QCOMPARE(goField()->text(), QStringLiteral("5")); // the caret's line, to be typed over
        QCOMPARE(goField()->selectedText(), QStringLiteral("5"));
        QTest::keyClick(goField(), Qt::Key_Backspace);
        QTest::keyClicks(goField(), typed);
        QTest::keyClick(goField(), Qt::Key_Return);
        if (line == 0) { // refused: said so, nothing moved, and Escape leaves it
            QVERIFY(bar()->isVisible());
            QCOMPARE(message()->text(), QStringLiteral("Type a line number, or line:column"));
            QCOMPARE(box->cursorPosition(), startOfLine(5) + 2);
            QTest::keyClick(goField(), Qt::Key_Escape);
            QCOMPARE(box->cursorPosition(), startOfLine(5) + 2);
        } else {
            QCOMPARE(box->cursorPosition(), startOfLine(line) + column - 1);
            QCOMPARE(box->anchorPosition(), box->cursorPosition());
        }
        QVERIFY(!bar()->isVisible());
        QTRY_VERIFY(box->hasFocus());
    }

    // Ctrl+L puts the line in the middle of the view, with lines above and below it, coming
    // from above or from below.
    void goToLineCentres() {
        for (const int line : {120, 40}) {
            QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
            QTRY_VERIFY(goField()->hasFocus());
            goField()->setText(QString::number(line));
            QTest::keyClick(goField(), Qt::Key_Return);
            QCOMPARE(caretLine(), line);
            const qsizetype rows = box->viewport()->height() / box->layout().lineHeight();
            const qsizetype above = line - 1 - box->firstVisibleLine();
            QVERIFY2(std::abs(above - rows / 2) <= 1,
                     qPrintable(QStringLiteral("%1 of %2 rows above").arg(above).arg(rows)));
        }
    }

    void caretPositionShown() {
        openAndType(QStringLiteral("zzz"));
        box->setSelection(startOfLine(10) + 3, startOfLine(10) + 5);
        QCOMPARE(position()->text(), QStringLiteral("Line 10, column 6, selected 2"));
        box->setSelection(startOfLine(200) + 8, startOfLine(200) + 8);
        QCOMPARE(position()->text(), QStringLiteral("Line 200, column 9"));
    }

    // Where the bar is narrow, the count's parts give way, the least important first, and never
    // show cut; what went wrong is said whole on lines of its own below.
    void narrowBarNeverCuts() {
        box->setGeometry(0, 0, 330, 320);
        openAndType(QStringLiteral("line 15"));
        box->setSelection(startOfLine(160), startOfLine(160));
        QTest::keyClick(findField(), Qt::Key_F3); // round to the start
        QTRY_COMPARE(status()->accessibleDescription(),
                     QStringLiteral("1 of 11 · went round to the start"));
        const auto fits = [&] {
            return status()->fontMetrics().horizontalAdvance(status()->text()) <=
                   status()->contentsRect().width();
        };
        QVERIFY2(fits(), qPrintable(status()->text()));
        QVERIFY2(status()->text() == u"1 of 11" || status()->text().isEmpty(),
                 qPrintable(status()->text()));
        // With the room for it, the whole of it.
        box->setGeometry(0, 0, 800, 320);
        QTRY_COMPARE(status()->text(), QStringLiteral("1 of 11 · went round to the start"));
        QVERIFY(fits());

        box->setGeometry(0, 0, 330, 320);
        findField()->selectAll();
        QTest::keyClick(findField(), Qt::Key_Delete);
        QTest::keyClick(findField(), Qt::Key_X, Qt::AltModifier);
        QTest::keyClicks(findField(), QStringLiteral("(line"));
        const QString said =
            QStringLiteral("Expression not valid at character 6: a ( is not closed");
        QTRY_COMPARE(message()->text(), said);
        QTRY_VERIFY(message()->isVisible());
        QVERIFY(message()->heightForWidth(message()->width()) <= message()->height());
        QVERIFY(bar()->rect().contains(message()->geometry()));
        QVERIFY(box->rect().contains(bar()->geometry()));
        QCOMPARE(message()->accessibleDescription(), said);
    }

    // The count, going round the text and what went wrong are told to a screen reader as they
    // change, whole, whatever the bar has room to show.
    void countTold() {
        QStringList told;
        setAccessibleEventHook([&](QAccessibleEvent *event) {
            if (event->type() == QAccessible::Alert)
                told << event->object()->property("accessibleDescription").toString();
        });
        box->setGeometry(0, 0, 330, 320); // too narrow to show "went round"
        openAndType(QStringLiteral("line 19"));
        QTRY_VERIFY(told.contains(QStringLiteral("1 of 11")));
        QCOMPARE(status()->accessibleName(), QStringLiteral("Matches"));
        QCOMPARE(findField()->accessibleName(), QStringLiteral("Text to find"));
        box->setSelection(startOfLine(200), startOfLine(200));
        QTest::keyClick(findField(), Qt::Key_F3);
        QTRY_VERIFY(told.contains(QStringLiteral("1 of 11 · went round to the start")));
        QTest::keyClick(findField(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(box->findChild<QCheckBox *>(QStringLiteral("Expression"))->isChecked());
        QTest::keyClicks(findField(), QStringLiteral("["));
        QTRY_VERIFY2(
            told.contains(QStringLiteral("Expression not valid at character 9: a [ is not closed")),
            qPrintable(told.join(u'|')));
    }

    // Every control of the bar stands out from it in light, dark and high-contrast palettes:
    // texts by 4.5:1 at least, the options' boxes and the arrows by 3:1 (as WCAG asks); a field
    // at fault is tinted red whatever its colour, its text still readable.
    void readableInEveryPalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << paletteOf("#efefef", "#000000", "#ffffff", "#000000");
        QTest::newRow("dark") << paletteOf("#353535", "#ffffff", "#2a2a2a", "#ffffff");
        QTest::newRow("white on black") << paletteOf("#000000", "#ffffff", "#000000", "#ffffff");
        QTest::newRow("black on white") << paletteOf("#ffffff", "#000000", "#ffffff", "#000000");
    }
    void readableInEveryPalette() {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QApplication::setPalette(palette);
        box->setGeometry(0, 0, 800, 320);
        openAndType(QStringLiteral("line 19"));
        QTRY_COMPARE(status()->text(), QStringLiteral("1 of 11"));
        const QColor ground = bar()->palette().color(QPalette::Window);
        QStringList faint; // each control that does not stand out enough, with its contrast
        const auto check = [&](QWidget *w, const QRect &area, double least) {
            const QRect inBar(w->mapTo(bar(), area.topLeft()), area.size());
            const double found = standsOut(bar()->grab().toImage(), inBar, ground);
            if (found < least)
                faint << QStringLiteral("%1: %2").arg(w->objectName()).arg(found);
        };
        check(status(), status()->rect(), 4.5);
        check(position(), position()->rect(), 4.5);
        for (auto *option : bar()->findChildren<QCheckBox *>()) {
            check(option, option->rect(), 4.5); // its words
            QStyleOptionButton look;
            look.initFrom(option);
            check(option,
                  option->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &look, option), 3);
        }
        for (auto *button : bar()->findChildren<QToolButton *>())
            check(button, button->rect(), 3);

        findField()->selectAll();
        QTest::keyClick(findField(), Qt::Key_Delete);
        QTest::keyClick(findField(), Qt::Key_X, Qt::AltModifier);
        QTest::keyClicks(findField(), QStringLiteral("(line"));
        QTRY_VERIFY(message()->isVisible());
        check(message(), message()->rect(), 4.5);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
        const QColor faulty = findField()->palette().color(QPalette::Base);
        QVERIFY2(faulty.red() - std::max(faulty.green(), faulty.blue()) >= 60,
                 qPrintable(faulty.name()));
        findField()->deselect();
        const QRect words = findField()->rect().adjusted(3, 3, -3, -3);
        const double read = standsOut(findField()->grab().toImage(), words, faulty);
        QVERIFY2(read >= 4.5, qPrintable(QString::number(read)));
        // The field's edge, away from its words, with the focus elsewhere.
        box->setFocus();
        QTRY_VERIFY(!findField()->hasFocus());
        const QRect field = findField()->rect();
        check(findField(), QRect(0, field.height() / 3, 2, field.height() / 3), 3);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
    }

    // The matches in view other than the selected one are marked: the top of a match's box,
    // above its letters, is drawn in another colour than before.
    void matchesInViewMarked() {
        const QPoint at = box->positionToPoint(startOfLine(4) + 1).toPoint() + QPoint(0, 1);
        const QColor before = box->viewport()->grab().toImage().pixelColor(at);
        openAndType(QStringLiteral("ine"));
        QTRY_COMPARE(caretLine(), 1);
        QTRY_VERIFY(box->viewport()->grab().toImage().pixelColor(at) != before);
        QTest::keyClick(findField(), Qt::Key_Escape);
        QTRY_COMPARE(box->viewport()->grab().toImage().pixelColor(at), before);
    }

    void mirroredRightToLeft() {
        box->setLayoutDirection(Qt::RightToLeft);
        openAndType(QStringLiteral("line"));
        QTRY_VERIFY(bar()->isVisible());
        const auto *matchCase = box->findChild<QCheckBox *>(QStringLiteral("MatchCase"));
        const auto *expression = box->findChild<QCheckBox *>(QStringLiteral("Expression"));
        QVERIFY(matchCase->mapTo(bar(), QPoint()).x() > expression->mapTo(bar(), QPoint()).x());
        QVERIFY(findField()->mapTo(bar(), QPoint()).x() > status()->mapTo(bar(), QPoint()).x());
        // The bar lies below the text, inside the text area.
        QVERIFY(bar()->geometry().top() > box->viewport()->geometry().bottom());
        QVERIFY(box->rect().contains(bar()->geometry()));
        QVERIFY(bar()->height() >= bar()->minimumSizeHint().height());
        QCOMPARE(box->viewport()->geometry().bottom() + 1 + bar()->height(),
                 box->horizontalScrollBar()->mapTo(box, QPoint()).y()); // the text gave the room
        QCOMPARE(box->geometry(), QRect(0, 0, 520, 320)); // the text area keeps its size
    }

    // A line on which the expression backtracks past the limit: the bar says which line it gave
    // up on, and the count is not shown as complete; the matches after it are found.
    void saysWhichLineItGaveUpOn() {
        TextSearch::setMatchLimitForTesting(1000);
        const auto restore = qScopeGuard([] { TextSearch::setMatchLimitForTesting(0); });
        QString text = QStringLiteral("b one\r\n") + QString(30, u'a') + QStringLiteral("b\r\n");
        for (int i = 0; i < 50; ++i)
            text += QStringLiteral("hello world\r\n");
        box->setText(text + QStringLiteral("foo bar baz"));
        box->setSelection(0, 0);
        QTest::keyClick(box, Qt::Key_F, Qt::ControlModifier);
        box->findChild<QCheckBox *>(QStringLiteral("Expression"))->setChecked(true);
        openAndType(QStringLiteral("(a+)+$|b"));
        QTRY_COMPARE(status()->text(), QStringLiteral("1 of at least 3"));
        QTRY_COMPARE(message()->text(),
                     QStringLiteral("Gave up on line 2: the expression takes too long there."));
        QVERIFY(message()->isVisible());
        QTest::keyClick(findField(), Qt::Key_F3);
        QTRY_COMPARE(caretLine(), 53);
        QCOMPARE(box->selectedText(), QStringLiteral("b"));
    }

    // The text a search reads: the document's pieces, those that lie one after the other in
    // memory as one run read where it lies, and pieces apart (after an edit) as runs of their
    // own; every byte once, in order, from any byte.
    void searchReadsPiecesWhereTheyLie_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("from");
        QTest::newRow("short lines") << QByteArray("ab\ncd\r\nef\rgh") << qint64(0);
        QTest::newRow("a line over many pieces")
            << QByteArray("abcdefghijklmnop\nq\r\n") << qint64(0);
        QTest::newRow("from inside a line")
            << QByteArray("abcdefghij\r\nklmnopqrstu\n") << qint64(3);
        QTest::newRow("no line end") << QByteArray("abcdefghijklm") << qint64(0);
    }
    void searchReadsPiecesWhereTheyLie() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, from);
        PieceTable::setMaxPieceBytesForTesting(4);
        const auto restore = qScopeGuard([] { PieceTable::setMaxPieceBytesForTesting(0); });
        auto buffer = std::make_shared<TextBytes>(bytes.size());
        std::memcpy(buffer->data(), bytes.constData(), static_cast<size_t>(bytes.size()));
        buffer->setSize(bytes.size());
        const char *const stored = buffer->data();
        PieceTable pieces(std::move(buffer));
        const auto read = [&](const DocumentSnapshot &snapshot, qint64 to, int &runs) {
            QByteArray out;
            runs = 0;
            snapshot.visit(from, to, [&](const TextRun &run) {
                if (run.firstByte != from + out.size())
                    return false;
                ++runs;
                out.append(run.bytes.data(), qsizetype(run.bytes.size()));
                return true;
            });
            return out;
        };
        int runs = 0;
        const DocumentSnapshot asRead(pieces);
        QCOMPARE(read(asRead, bytes.size(), runs), bytes.mid(from));
        QCOMPARE(runs, 1);
        const char *first = nullptr;
        asRead.visit(from, bytes.size(), [&](const TextRun &run) {
            first = run.bytes.data();
            return false;
        });
        QVERIFY(first == stored + from); // in place, not copied (the addresses, not the bytes)
        // An edit in the middle: the pieces before and after it lie apart from it.
        pieces.replace(6, 1, PieceTable::fromText(u"XY"));
        QByteArray expected;
        pieces.forEachPiece(from, [&](const char *p, qint64 n, qint64) {
            expected.append(p, n);
            return true;
        });
        QCOMPARE(read(DocumentSnapshot(pieces), pieces.byteSize(), runs), expected);
        QVERIFY(runs >= 2);
    }
};

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"
