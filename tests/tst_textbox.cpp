#include "findbar.h"
#include "linenumbers.h"
#include "statusline.h"
#include "textbox.h"
#include "textclipboard.h"
#include "textlayout.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cstring>

class TestTextBox : public QObject {
    Q_OBJECT
    TextBox *box = nullptr;

  private slots:
    void init() {
        box = new TextBox(nullptr);
        box->resize(400, 200);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        box->setFocus();
    }
    void cleanup() { delete box; }

    // Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel zoom the text, as it is laid out and drawn;
    // the find bar keeps its size.
    void zoom() {
        box->setText(QStringLiteral("some text\r\nmore text\r\n"));
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        const auto ink = [&] { // pixels of the text drawn, the caret hidden
            box->clearFocus();
            const QImage image = box->viewport()->grab().toImage();
            box->setFocus();
            const QRgb base = image.pixel(image.width() - 1, image.height() - 1);
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixel(x, y) != base;
            return n;
        };
        const int height = box->layout().lineHeight();
        const int drawn = ink();
        const QFont barFont = box->findBar()->font();
        QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(box->zoom(), 2);
        QVERIFY(box->layout().lineHeight() > height);
        QVERIFY(ink() > drawn);
        QCOMPARE(box->positionToPoint(box->lines().lineStart(1)).y() - box->positionToPoint(0).y(),
                 box->layout().lineHeight());
        QCOMPARE(box->findBar()->font(), barFont);
        QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(box->layout().lineHeight(), height);
        QCOMPARE(ink(), drawn);
        QTest::keyClick(box, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(box->layout().lineHeight() < height);
        const auto wheel = [&](int angle, Qt::KeyboardModifiers modifiers) {
            const QPointF at(10, 10);
            QWheelEvent event(at, box->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box->viewport(), &event);
        };
        wheel(240, Qt::ControlModifier); // two notches
        QCOMPARE(box->zoom(), 1);
        wheel(60, Qt::ControlModifier); // half a notch of a touchpad, twice
        QCOMPARE(box->zoom(), 1);
        wheel(60, Qt::ControlModifier);
        QCOMPARE(box->zoom(), 2);
        wheel(-120, Qt::NoModifier); // scrolls, as ever
        QCOMPARE(box->zoom(), 2);
    }

    // Line numbers: off at start; Ctrl+Shift+L turns them on beside the text, as wide as the last
    // line's number needs, here past 4 G lines (a megabyte of line ends, its pieces repeated),
    // where the view still reaches the last line though the scroll bar's range is an int; the
    // status line counts them too.
    void lineNumbersPast4GLines() {
        QByteArray ends(1 << 20, '\n');
        auto buffer = std::make_shared<TextBytes>(ends.size());
        std::memcpy(buffer->data(), ends.constData(), static_cast<size_t>(ends.size()));
        buffer->setSize(ends.size());
        const PieceTable megabyte{std::move(buffer)};
        PieceTable text;
        for (int i = 0; i < 4200; ++i)
            text.append(megabyte);
        const qint64 count = qint64(4200) * (1 << 20) + 1;
        box->setText(std::move(text));
        QCOMPARE(box->lines().lineCount(), count);
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));

        auto *gutter = box->findChild<QWidget *>(QStringLiteral("LineNumbers"));
        QVERIFY(!gutter->isVisible());
        const int left = box->viewport()->x();
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(gutter->isVisible());
        const QString last = QString::number(count); // ten digits
        QCOMPARE(last.size(), 10);
        const int wanted = QFontMetrics(box->textFont()).horizontalAdvance(last);
        QVERIFY2(gutter->width() >= wanted + 2 * LineNumbers::padding,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(gutter->width()).arg(wanted)));
        QCOMPARE(box->viewport()->x(), left + gutter->width()); // the text moved over for it
        QCOMPARE(gutter->geometry().right() + 1, box->viewport()->x());
        QCOMPARE(gutter->height(), box->viewport()->height());

        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box->cursorPosition(), box->textSize());
        const qsizetype rows = box->viewport()->height() / box->layout().lineHeight();
        QVERIFY(box->firstVisibleLine() <= count - 1);
        QVERIFY2(box->firstVisibleLine() + rows > count - 1,
                 qPrintable(QString::number(box->firstVisibleLine())));
        // The scroll bar in steps of many lines: its ends are the text's ends.
        QScrollBar *v = box->verticalScrollBar();
        QVERIFY(v->maximum() < INT_MAX);
        v->setValue(v->minimum());
        QCOMPARE(box->firstVisibleLine(), 0);
        v->setValue(v->maximum());
        QVERIFY(box->firstVisibleLine() + rows >= count - 1);
        v->setValue(v->maximum() / 2); // the middle of the scroll bar, the middle of the text
        QVERIFY2(std::abs(box->firstVisibleLine() - count / 2) < count / 1000,
                 qPrintable(QString::number(box->firstVisibleLine())));
        box->centreOn(box->lines().lineStart(count / 2));
        QVERIFY(std::abs(box->firstVisibleLine() + rows / 2 - count / 2) <= 1);

        StatusLine status(*box, nullptr);
        status.resize(600, 30);
        status.show();
        box->setSelection(box->textSize(), box->textSize());
        status.refresh();
        QCOMPARE(status.text(), QStringLiteral("Line 4,404,019,201 of 4,404,019,201, column 1"));
        status.resize(200, 30); // the number of lines gives way
        QCOMPARE(status.text(), QStringLiteral("Line 4,404,019,201, column 1"));
        QCOMPARE(status.toolTip(), QStringLiteral("Line 4,404,019,201 of 4,404,019,201, column 1"));

        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!gutter->isVisible());
        QCOMPARE(box->viewport()->x(), left);
    }

    // Every line end reads as CR LF, whatever it was given as.
    void textInAndOut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reads");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("CR LF kept") << "a\r\nb\r\n"
                                    << "a\r\nb\r\n";
        QTest::newRow("lone CR and LF read as CR LF") << "a\rb\nc"
                                                      << "a\r\nb\r\nc";
        QTest::newRow("NUL kept") << QString::fromLatin1("a\0b", 3)
                                  << QString::fromLatin1("a\0b", 3);
    }
    void textInAndOut() {
        QFETCH(QString, text);
        QFETCH(QString, reads);
        box->setText(text);
        QCOMPARE(box->text(), reads);
        QCOMPARE(box->textSize(), reads.size());
        QCOMPARE(box->cursorPosition(), 0);
    }

    void typingEditsTheText() {
        box->setText(QStringLiteral("ab\r\ncd"));
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("XY"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Z);
        QCOMPARE(box->text(), QStringLiteral("abXY\r\nz\r\ncd"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace); // takes CR LF as one
        QCOMPARE(box->text(), QStringLiteral("abXY\r\ncd"));
        QTest::keyClick(box, Qt::Key_Delete); // CR LF again
        QCOMPARE(box->text(), QStringLiteral("abXYcd"));
    }

    // A character outside the first plane comes in one key event as a surrogate pair.
    void typingACharacterOutsideTheFirstPlane() {
        box->setText(QStringLiteral("ab"));
        const QString emoji = QString::fromUtf16(u"\xd83d\xde00");
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, emoji);
        QCoreApplication::sendEvent(box, &key);
        QCOMPARE(box->text(), emoji + QStringLiteral("ab"));
        QCOMPARE(box->cursorPosition(), 2);
    }

    // Every change is undone and redone exactly, with the selection it had; typing is one step.
    void undoAndRedo_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::newRow("typing, one step") << "x" << 1 << 1 << "abc"
                                          << ""
                                          << "xabc";
        QTest::newRow("typing over a selection") << "one two" << 0 << 3 << "1"
                                                 << ""
                                                 << "1 two";
        QTest::newRow("paste") << "one two" << 0 << 3 << ""
                               << "Ctrl+V"
                               << "A\r\nB two";
        QTest::newRow("cut") << "one two" << 7 << 4 << ""
                             << "Ctrl+X"
                             << "one ";
        QTest::newRow("Backspace after an accent takes the accent")
            << QString::fromUtf16(u"cafe\x0301!") << 5 << 5 << ""
            << "Backspace"
            << "cafe!";
        QTest::newRow("Backspaces, one step") << "abcd" << 4 << 4 << ""
                                              << "Backspace,Backspace"
                                              << "ab";
        QTest::newRow("Delete everything") << "abc\r\ndef" << 0 << 8 << ""
                                           << "Del"
                                           << "";
        QTest::newRow("Return") << "ab" << 1 << 1 << ""
                                << "Return"
                                << "a\r\nb";
        // Found by fuzz_textbox: a cursor put between CR and LF takes the CR, not the emoji too.
        // A line end is never cut in two: it goes whole.
        QTest::newRow("Backspace inside a CR LF")
            << QString::fromUtf16(u"a\xd83d\xde00\r\nb") << 4 << 4 << ""
            << "Backspace"
            << QString::fromUtf16(u"a\xd83d\xde00"
                                  u"b");
    }
    void undoAndRedo() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QGuiApplication::clipboard()->setText(QStringLiteral("A\nB"));
        box->setText(text);
        QVERIFY(!box->canUndo());
        box->setSelection(anchor, cursor);
        QTest::keyClicks(box, typed);
        if (!keys.isEmpty())
            QTest::keySequence(box, QKeySequence(keys));
        QCOMPARE(box->text(), after);
        for (const char *redo : {"Ctrl+Shift+Z", "Ctrl+Y"}) {
            QTest::keySequence(box, QKeySequence(QStringLiteral("Ctrl+Z")));
            QCOMPARE(box->text(), text);
            QCOMPARE(box->cursorPosition(), cursor);
            QCOMPARE(box->selectedText(),
                     text.mid(std::min(anchor, cursor), std::abs(cursor - anchor)));
            QVERIFY(!box->canUndo());
            QTest::keySequence(box, QKeySequence(QString::fromLatin1(redo)));
            QCOMPARE(box->text(), after);
            QVERIFY(!box->canRedo());
        }
    }

    // The lines shown are decoded once and kept in step with every edit: one that changes the
    // whole text, one inside a line, one that joins two lines.
    void decodedLinesFollowEdits() {
        box->setText(QString());
        QCOMPARE(box->lines().line(0).toString(), QString());
        QTest::keyClicks(box, QStringLiteral("bc"));
        QCOMPARE(box->lines().line(0).toString(), QStringLiteral("bc"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("b"));
        box->setText(QStringLiteral("one\ntwo\n"));
        QCOMPARE(box->lines().line(1).toString(), QStringLiteral("two"));
        box->setSelection(3, 5); // the line end
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->lines().line(0).toString(), QStringLiteral("onetwo"));
        QCOMPARE(box->lines().line(1).toString(), QString());
        QCOMPARE(box->text(), QStringLiteral("onetwo\r\n"));
    }

    // Undoing "select all, delete" brings back the very bytes that were removed, not a copy.
    void undoingADeletionOfEverythingCopiesNothing() {
        const QString original = QString(100'000, u'x') + QStringLiteral("\r\n");
        box->setText(original);
        const auto firstBytes = [this] {
            const char *first = nullptr;
            box->lines().pieces().forEachPiece(0, [&](const char *p, qint64, qint64) {
                first = p;
                return false;
            });
            return first;
        };
        const char *const bytes = firstBytes();
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QString());
        box->undo();
        QCOMPARE(box->text(), original);
        QCOMPARE(firstBytes(), bytes);
        box->setText(QStringLiteral("new"));
        QVERIFY(!box->canUndo()); // loading a text starts the history afresh
    }

    // An input method composes at the cursor, then commits; its window follows the cursor.
    void inputMethodComposesAndCommits() {
        box->setText(QStringLiteral("ab\r\n"));
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Right);
        QVERIFY(box->inputMethodQuery(Qt::ImEnabled).toBool());
        QVERIFY(box->testAttribute(Qt::WA_InputMethodEnabled));
        const QRectF before = box->inputMethodQuery(Qt::ImCursorRectangle).toRectF();

        QInputMethodEvent composing(QStringLiteral("ni"),
                                    {{QInputMethodEvent::Cursor, 2, 1, QVariant()}});
        QCoreApplication::sendEvent(box, &composing);
        QCOMPARE(box->text(), QStringLiteral("ab\r\n")); // not text until committed
        QVERIFY(box->inputMethodQuery(Qt::ImCursorRectangle).toRectF().x() > before.x());

        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(u"\x4f60"));
        QCoreApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), QString::fromUtf16(u"ab\x4f60\r\n"));
        QCOMPARE(box->inputMethodQuery(Qt::ImSurroundingText).toString(),
                 QString::fromUtf16(u"ab\x4f60"));
        QCOMPARE(box->inputMethodQuery(Qt::ImCursorPosition).toInt(), 3);

        // A commit that replaces the character before the cursor, as some input methods send.
        QInputMethodEvent replace;
        replace.setCommitString(QString::fromUtf16(u"\x597d"), -1, 1);
        QCoreApplication::sendEvent(box, &replace);
        QCOMPARE(box->text(), QString::fromUtf16(u"ab\x597d\r\n"));
        box->undo();
        QCOMPARE(box->text(), QString::fromUtf16(u"ab\x4f60\r\n"));
        box->undo();
        QCOMPARE(box->text(), QStringLiteral("ab\r\n"));
    }

    void selectionAndClipboard() {
        box->setText(QStringLiteral("one\r\ntwo\r\nthree"));
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(box->selectedText(), QStringLiteral("one\r\nt"));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\nt"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->selectedText(), box->text());

        // Paste turns LF into CR LF.
        QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
        box->setSelection(0, 3);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("x\r\ny\r\ntwo\r\nthree"));
    }

    // The clipboard gets the selection with LF ends, wherever it starts and ends, and keeps it
    // when the text changes afterwards.
    void copiedTextHasLfEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("copied");
        QTest::newRow("CR LF") << "a\r\nb" << 0 << 4 << "a\nb";
        QTest::newRow("lone CR") << "a\rb\r" << 0 << 6 << "a\nb\n"; // read as a CR LF each
        QTest::newRow("starts inside a CR LF") << "a\r\nb" << 2 << 4 << "\nb";
        QTest::newRow("ends inside a CR LF") << "a\r\nb" << 0 << 2 << "a\n";
        QTest::newRow("mixed, backwards") << "x\n\r\r\ny" << 8 << 0 << "x\n\n\ny";
        QTest::newRow("no line end") << "plain" << 1 << 4 << "lai";
        // Past sixteen plain characters, where the UTF-8 goes a block at a time.
        const QString mixed = QString::fromUtf8("0123456789abcdef\r\né€😀 0123456789abcde\r");
        QTest::newRow("other scripts after a block")
            << mixed << 0 << int(mixed.size())
            << QString::fromUtf8("0123456789abcdef\né€😀 0123456789abcde\n");
    }
    void copiedTextHasLfEnds() {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(QString, copied);
        box->setText(text);
        box->setSelection(anchor, cursor);
        box->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QTest::keyClick(box, Qt::Key_Z); // replaces the selection
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")),
                 copied.toUtf8());
    }

    // Read a part at a time, as a large paste is served, in parts of every size, over pieces
    // of a few bytes: the same bytes as read whole.
    void copiedTextReadsInParts() {
        const QString text = QString::fromUtf8("ab\r\ncd\re\n\r\n\r\ré€😀\r\nxyz\r");
        const QByteArray whole = QString::fromUtf8("ab\ncd\ne\n\n\n\né€😀\nxyz\n").toUtf8();
        PieceTable::setMaxPieceBytesForTesting(3);
        const PieceTable pieces = PieceTable::fromText(text);
        PieceTable::setMaxPieceBytesForTesting(0);
        QCOMPARE(utf8WithLfEnds(pieces), whole);
        for (qint64 room = 1; room <= whole.size() + 1; ++room) {
            LfEndedReader reader(pieces);
            QByteArray read;
            char part[64];
            while (const qint64 n = reader.read(part, room)) {
                QVERIFY(n <= room);
                read.append(part, n);
            }
            QCOMPARE(read, whole);
        }
    }

    void pastedTextHasCrLfEnds() {
        box->setText(QStringLiteral("[]"));
        box->setSelection(1, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\rc\r\nd\n"));
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("[a\r\nb\r\nc\r\nd\r\n]"));
    }

    void mouseSelects() {
        box->setText(QStringLiteral("hello world\r\nsecond"));
        const QPoint start = box->positionToPoint(0).toPoint() + QPoint(1, 4);
        const QPoint end = box->positionToPoint(5).toPoint() + QPoint(0, 4);
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, end, box->viewport()->mapToGlobal(end), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &move);
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, end);
        QCOMPARE(box->selectedText(), QStringLiteral("hello"));
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {},
                           box->positionToPoint(8).toPoint() + QPoint(1, 4));
        QCOMPARE(box->selectedText(), QStringLiteral("world"));
    }

    // A double-click selects the word under the point, whichever half of a letter it hits; the
    // line end only right of the line's end.
    void doubleClickSelectsTheWordUnderThePoint_data() {
        QTest::addColumn<int>("column");      // in "hello world\r\ntwo, three"
        QTest::addColumn<double>("fraction"); // of the character's width, from its left edge
        QTest::addColumn<QString>("selected");
        QTest::newRow("right half of a line's last letter") << 10 << 0.8 << "world";
        QTest::newRow("right half of a word's last letter") << 4 << 0.8 << "hello";
        QTest::newRow("left half of a word's first letter") << 6 << 0.2 << "world";
        QTest::newRow("a space") << 5 << 0.5 << " ";
        QTest::newRow("past the line's end") << 11 << 3.0 << "\r\n";
        QTest::newRow("punctuation") << 16 << 0.5 << ",";
        QTest::newRow("past the last line's end") << 23 << 3.0 << "";
    }
    void doubleClickSelectsTheWordUnderThePoint() {
        QFETCH(int, column);
        QFETCH(double, fraction);
        QFETCH(QString, selected);
        box->setText(QStringLiteral("hello world\r\ntwo, three"));
        const int line = column < 13 ? 0 : 1;
        const qsizetype pos = column; // "two, three" starts at 13
        const QPointF left = box->positionToPoint(pos);
        const double width = box->layout().averageCharWidth();
        const double right = pos < box->lines().lineStart(line) + box->lines().lineLength(line)
                                 ? box->positionToPoint(pos + 1).x()
                                 : left.x() + width;
        const QPoint at(qRound(left.x() + fraction * (right - left.x())), qRound(left.y()) + 4);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(box->selectedText(), selected);
    }

    // A press soon after a double-click selects the line with its line end; a later one is a
    // plain click.
    void tripleClickSelectsTheLine() {
        box->setText(QStringLiteral("one two\r\nthree"));
        const QPoint at = box->positionToPoint(1).toPoint() + QPoint(2, 4);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(box->selectedText(), QStringLiteral("one"));
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(box->selectedText(), QStringLiteral("one two\r\n"));
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(box->selectedText(), QStringLiteral("one two\r\n"));
        const QPoint last = box->positionToPoint(10).toPoint() + QPoint(2, 4);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, last);
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, last);
        QCOMPARE(box->selectedText(), QStringLiteral("three")); // the last line has no line end
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, last);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, at, 2000);
        QCOMPARE(box->selectedText(), QString());
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at);
    }

    // Every selection, by the keys or the mouse, becomes the X11 primary selection, with LF ends.
    void everySelectionBecomesThePrimarySelection() {
        QStringList offered;
        TextBox::setPrimarySelectionHook(
            [&](const QMimeData &data) { offered.append(data.text()); });
        box->setText(QStringLiteral("one two\r\nthree"));
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Right); // moving without selecting offers nothing
        QTest::keySequence(box, QKeySequence::SelectAll);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {},
                           box->positionToPoint(5).toPoint() + QPoint(2, 4));
        const QPoint start = box->positionToPoint(0).toPoint() + QPoint(1, 4);
        const QPoint end = box->positionToPoint(2).toPoint() + QPoint(1, 4);
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, start, 1000);
        QMouseEvent move(QEvent::MouseMove, end, box->viewport()->mapToGlobal(end), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &move);
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, end);
        TextBox::setPrimarySelectionHook({});
        QCOMPARE(offered,
                 (QStringList{"o", "one ", "one two\nthre", "one two\nthree", "two", "on"}));
    }

    void keyboardScrollsToTheEnd() {
        QString text;
        for (int i = 0; i < 5000; ++i)
            text += QStringLiteral("line %1\r\n").arg(i);
        box->setText(text);
        QScrollBar *v = box->verticalScrollBar();
        QCOMPARE(v->value(), 0);
        QTest::keyClick(box, Qt::Key_PageDown);
        QVERIFY(v->value() > 0);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box->cursorPosition(), text.size());
        QCOMPARE(v->value(), v->maximum());
        QCOMPARE(box->pointToPosition(box->positionToPoint(text.size() - 3) + QPointF(1, 2)),
                 text.size() - 3);
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(v->value(), 0);
    }

    // The scroll range follows the widest line in pixels, not only the one with most characters.
    void wideCharactersWidenTheScrollRange() {
        box->resize(120, 120);
        const QString narrow(40, u'i');
        const QString wide(36, u'W');
        box->setText(narrow + QStringLiteral("\r\n") + wide);
        const qsizetype wideEnd = box->text().size();
        QScrollBar *h = box->horizontalScrollBar();
        auto reachable = [&] {
            const double end = box->positionToPoint(wideEnd).x() + h->value();
            return h->maximum() + box->viewport()->width() >= end;
        };
        QTRY_VERIFY(reachable());
    }

    // An edit on a long line costs what it changes: the positions worked out before it stay,
    // and every place on the line is where a box that laid the line out afresh puts it.
    void editsOnALongLine() {
        QString line;
        for (int i = 0; i < 20'000; ++i)
            line += QStringLiteral("word\t%1 ").arg(i % 97);
        box->setText(line + QStringLiteral("\r\nnext"));
        QTest::keyClick(box, Qt::Key_End);
        QCoreApplication::processEvents();
        const qint64 before = box->layout().charactersSummed();
        QTest::keyClicks(box, QStringLiteral("XYZ"));
        box->viewport()->repaint();
        QVERIFY2(box->layout().charactersSummed() - before < 3 * 4 * 1024,
                 qPrintable(QString::number(box->layout().charactersSummed() - before)));

        // In the middle too, then a selection across the change.
        box->setSelection(line.size() / 2, line.size() / 2);
        QTest::keyClicks(box, QStringLiteral("mid"));
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        TextBox fresh(nullptr);
        fresh.resize(box->size());
        fresh.setText(box->text());
        for (qsizetype p : {qsizetype(0), qsizetype(5000), line.size() / 2 - 3, line.size() / 2 + 3,
                            line.size() / 2 + 5000, line.size() + 5}) {
            QCOMPARE(box->layout().cursorToX(0, box->lines().line(0), p),
                     fresh.layout().cursorToX(0, fresh.lines().line(0), p));
        }
        QCOMPARE(box->selectedText(), box->text().mid(line.size() / 2 + 3, 1));
        QVERIFY(box->horizontalScrollBar()->maximum() >=
                fresh.layout().width(0, fresh.lines().line(0)) - box->viewport()->width());
    }

    // A line longer than a part is read a part at a time: what lies across a part's edge (a
    // surrogate pair, a tab) is placed, stepped over and read as in the line decoded whole.
    void longLinesReadInParts() {
        constexpr qsizetype part = LineText::partUnits;
        QString line = QString(part - 1, u'x') + QStringLiteral("\U0001F600"); // across the edge
        line += QString(part - line.size() % part - 1, u'y') + u'\t';          // last of a part
        line += QStringLiteral("abc def ").repeated(part / 8);
        box->setText(line + QStringLiteral("\r\nnext"));
        const LineText read = box->lines().line(0);
        QVERIFY(!read.isDecodedWhole());
        QCOMPARE(read.size(), line.size());

        TextLayout whole;
        whole.setFont(box->font());
        for (const qsizetype edge : {part, 2 * part}) {
            for (qsizetype c = edge - 3; c <= edge + 3; ++c) {
                QCOMPARE(read[c], line[c]);
                QCOMPARE(box->layout().cursorToX(0, read, c), whole.cursorToX(0, line, c));
            }
            QCOMPARE(read.mid(edge - 4, 8), line.mid(edge - 4, 8));
        }
        QCOMPARE(box->layout().width(0, read), whole.width(0, line));
        QCOMPARE(box->nextCharacter(part - 1), part + 1);
        QCOMPARE(box->previousCharacter(part + 1), part - 1);
        QCOMPARE(box->nextWord(2 * part + 1), 2 * part + 4);
    }

    // A letter with a hundred thousand combining accents takes no more room than the letter:
    // a paint draws what a screen can hold, not the whole line at one place.
    void charactersThatTakeNoRoom() {
        box->setText(QStringLiteral("a") + QString(100'000, QChar(0x0301)));
        box->viewport()->repaint();
        const qint64 before = box->layout().charactersSummed();
        box->viewport()->repaint();
        QVERIFY2(box->layout().charactersSummed() - before < 4 * 1024,
                 qPrintable(QString::number(box->layout().charactersSummed() - before)));
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->cursorPosition(), 100'001);
    }

    // Qt's engine shapes a character in a time that grows with the square of its length: a
    // character longer than clusterLimit goes the long-line way, however short its line; one of
    // real text stays with the engine. The caret steps over it whole either way.
    void longCharactersLeaveTheEngine_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("summed");
        QTest::newRow("a letter and 4,000 accents")
            << QStringLiteral("a") + QString(4000, QChar(0x0301)) << true;
        QTest::newRow("one more than the limit")
            << QStringLiteral("a") + QString(TextLayout::clusterLimit, QChar(0x0301)) << true;
        QTest::newRow("at the limit")
            << QStringLiteral("a") + QString(TextLayout::clusterLimit - 1, QChar(0x0301)) << false;
        QTest::newRow("a Devanagari syllable") << QString::fromUtf8("क्षि") << false;
    }
    void longCharactersLeaveTheEngine() {
        QFETCH(QString, character);
        QFETCH(bool, summed);
        box->setText(QStringLiteral("x") + character + QStringLiteral("y\r\nplain"));
        const qint64 before = box->layout().charactersSummed();
        box->viewport()->repaint();
        QCOMPARE(box->layout().charactersSummed() > before, summed);
        box->setSelection(1, 1);
        QTest::keyClick(box, Qt::Key_Right);
        QCOMPARE(box->cursorPosition(), 1 + character.size());
    }

    // A long line without tabs keeps its width through edits anywhere in it: typing at its start
    // adds up only what was typed, and the width is still exactly that of the line.
    void typingAtTheStartOfALongLine() {
        const QString line = QStringLiteral("abcdefghi ").repeated(50'000);
        box->setText(line);
        box->viewport()->repaint();
        const qint64 before = box->layout().charactersSummed();
        QTest::keyClicks(box, QStringLiteral("WXY"));
        QTest::keyClick(box, Qt::Key_Delete);
        box->viewport()->repaint();
        QVERIFY2(box->layout().charactersSummed() - before < 3 * 4 * 1024,
                 qPrintable(QString::number(box->layout().charactersSummed() - before)));
        TextBox fresh(nullptr);
        fresh.setText(box->text());
        QCOMPARE(box->layout().width(0, box->lines().line(0)),
                 fresh.layout().width(0, fresh.lines().line(0)));
    }

    // A line wider than a scroll bar's range holds (a line of a hundred million "W" is over a
    // billion pixels; here the range is made smaller): End shows the caret, and the scroll bar
    // at its end shows the line's end.
    void aLineWiderThanTheScrollRange() {
        TextBox::setScrollBarLimitForTesting(10'000);
        const QString line(20'000, u'W');
        box->setText(line + QStringLiteral("\r\nnext"));
        QScrollBar *h = box->horizontalScrollBar();
        QVERIFY(box->layout().width(0, box->lines().line(0)) > 10 * 10'000);
        QTest::keyClick(box, Qt::Key_End);
        const QRect viewport = box->viewport()->rect();
        const QPointF caret = box->positionToPoint(line.size());
        QVERIFY2(caret.x() >= 0 && caret.x() < viewport.width(),
                 qPrintable(QString::number(caret.x())));
        QCOMPARE(h->value(), h->maximum());
        QCOMPARE(box->pointToPosition(caret + QPointF(0, 2)), line.size());
        QTest::keyClick(box, Qt::Key_Home);
        QCOMPARE(h->value(), 0);
        QCOMPARE(box->positionToPoint(0).x(), 3.0);
        h->setValue(h->maximum()); // the user drags the scroll bar to its end
        const double end = box->positionToPoint(line.size()).x();
        QVERIFY2(end >= 0 && end < viewport.width(), qPrintable(QString::number(end)));
        h->setValue(h->maximum() / 2);
        const double middle = box->positionToPoint(line.size() / 2).x();
        QVERIFY2(std::abs(middle - viewport.width() / 2) < viewport.width(),
                 qPrintable(QString::number(middle)));
        TextBox::setScrollBarLimitForTesting(0);
    }

    // Ten million characters on one line: the whole line is reachable, every position maps to
    // a distinct place, and the end of the line is drawn.
    void veryLongLine() {
        QString line;
        line.reserve(10'000'000);
        for (int i = 0; i < 1'000'000; ++i)
            line += QStringLiteral("abcdefghi ");
        box->setText(line + QStringLiteral("END\r\n"));
        QScrollBar *h = box->horizontalScrollBar();
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->cursorPosition(), line.size() + 3);
        QVERIFY(h->value() > 0);
        QVERIFY(h->value() <= h->maximum());
        // Glyphs far along the line sit one after another: no overlap.
        const qsizetype far = line.size() - 5;
        double previous = box->positionToPoint(far - 1).x();
        for (qsizetype p = far; p < line.size() + 3; ++p) {
            const double x = box->positionToPoint(p).x();
            QVERIFY2(x > previous, qPrintable(QString::number(p)));
            previous = x;
        }
        QCOMPARE(box->pointToPosition(box->positionToPoint(far) + QPointF(0.5, 2)), far);
        // Something is drawn where the line ends.
        const QImage shot = box->viewport()->grab().toImage();
        const QPoint endAt = box->positionToPoint(line.size()).toPoint();
        bool inked = false;
        for (int x = std::max(0, endAt.x()); x < std::min(shot.width(), endAt.x() + 20); ++x)
            for (int y = endAt.y(); y < endAt.y() + 12 && y < shot.height(); ++y)
                inked = inked || qGray(shot.pixel(x, y)) < 128;
        QVERIFY(inked);
    }
};

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
