/*
 * Tests the reader window, Form2, that viewTextFile shows: its layout against the window table,
 * how views replace its text, how Done hides it and closing destroys it, how bad paths are
 * reported without touching it, its keys and context menu, its status line, reloading with F5, and
 * printing to PDF. Every slot shares the one main window started in initTestCase and the fixtures
 * written there. Qt runs the slots in the order they are declared, so a slot may find the reader
 * as an earlier slot left it. Slots that press keys first close any open modal message, which
 * would otherwise take them.
 */
#include "findbar.h"
#include "form1.h"
#include "form2.h"
#include "print.h"
#include "readsupport.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestReader : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The Form1 started once in initTestCase, shared by every slot.
    Form1 &main() { return mainWindow(); }

  private slots:
    void initTestCase() {
        useInstantClock();
        writeFixture(dir.filePath(QStringLiteral("ab.txt")), "a\nb\n");
        writeFixture(dir.filePath(QStringLiteral("second.txt")), "second\r\n");
        writeFixture(dir.filePath(QStringLiteral("empty.txt")), "");
        writeFixture(dir.filePath(QStringLiteral("words.txt")), "x\ny\nx\ny\nx\n");
        startAndSettle<Form1>();
    }
    void cleanupTestCase() { unloadAllForms(); }

    // Table values are in units of which 15 make a pixel, so the frame's top left 1620/15, 1860/15
    // is 108, 124. px() takes the controls' values in the same units.
    void windowTable() {
        viewTextFile(dir.filePath(QStringLiteral("ab.txt")));
        Form2 &r = form<Form2>();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QCOMPARE(r.windowTitle(), QStringLiteral("ZORV 2.1 Textfile Reader"));
        QCOMPARE(r.frameGeometry().topLeft(), QPoint(1620 / 15, 1860 / 15));
        QCOMPARE(r.size(), QSize(9090 / 15, 5595 / 15));
        QVERIFY(r.minimumSize() != r.maximumSize());                            // sizable
        QCOMPARE(r.windowFlags() & Qt::CustomizeWindowHint, Qt::WindowFlags()); // full title bar
        QCOMPARE(r.Command1->objectName(), QStringLiteral("Command1"));
        QCOMPARE(r.Command1->text(), QStringLiteral("Done"));
        QCOMPARE(r.Command1->geometry(), px(8280, 5040, 735, 495));
        QCOMPARE(r.Text1->objectName(), QStringLiteral("Text1"));
        QCOMPARE(r.Text1->geometry(), px(120, 120, 8895, 4815));
        QCOMPARE(r.Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(r.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(r.Command2->objectName(), QStringLiteral("Command2"));
        QCOMPARE(r.Command2->text(), QStringLiteral("Print"));
        QCOMPARE(r.Command2->geometry(), px(7440, 5040, 735, 495));
        QVERIFY(!r.Command2->isEnabled());
        // The focus reaches Done only after the window is shown, hence the retried compare; Tab
        // from Done must then land on Text1.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(r.Command1));
        QTest::keyClick(r.Command1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(r.Text1));

        // No resize handling: the controls stay where they are.
        r.resize(900, 600);
        QCOMPARE(r.Command1->geometry(), px(8280, 5040, 735, 495));
        QCOMPARE(r.Text1->geometry(), px(120, 120, 8895, 4815));
    }

    // Each view fills the same shown window with the file's text, every line end read as CR LF. An
    // empty file leaves the text empty rather than keeping the previous one.
    void viewShowsTheFileAndReplaces() {
        viewTextFile(dir.filePath(QStringLiteral("ab.txt")));
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("a\r\nb\r\n"));
        QVERIFY(form<Form2>().isVisible());
        viewTextFile(dir.filePath(QStringLiteral("second.txt")));
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("second\r\n"));
        viewTextFile(dir.filePath(QStringLiteral("empty.txt")));
        QCOMPARE(form<Form2>().Text1->text(), QString());
        QVERIFY(form<Form2>().isVisible());
    }

    // Done only hides the reader: its text stays, the main window keeps the path in its own Text1,
    // and the next view shows the very same object, compared by address.
    void doneHidesAndKeepsTheText() {
        viewTextFile(dir.filePath(QStringLiteral("ab.txt")));
        Form2 *reader = &form<Form2>();
        QTest::mouseClick(reader->Command1, Qt::LeftButton);
        QVERIFY(!reader->isVisible());
        QCOMPARE(reader->Text1->text(), QStringLiteral("a\r\nb\r\n"));
        QCOMPARE(main().Text1->text(), dir.filePath(QStringLiteral("ab.txt")));
        QVERIFY(main().isVisible());
        viewTextFile(dir.filePath(QStringLiteral("second.txt")));
        QCOMPARE(&form<Form2>(), reader); // the same window again
        QVERIFY(reader->isVisible());
    }

    // The QPointer turns null once the closed reader has been deleted. The next view then builds a
    // new reader whose text is the file's, not what was typed into the old one.
    void closingDestroysTheReader() {
        viewTextFile(dir.filePath(QStringLiteral("ab.txt")));
        QPointer<Form2> reader = &form<Form2>();
        reader->Text1->setText(QStringLiteral("typed by the user"));
        QVERIFY(reader->close());
        QTRY_VERIFY(reader.isNull());
        viewTextFile(dir.filePath(QStringLiteral("second.txt")));
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("second\r\n"));
    }

    // Each reason is a part the message must contain. The path "FIFO" is a marker: the test body
    // swaps it for a FIFO made in the temporary directory.
    void badInputIsReportedAndTheReaderUntouched_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty path") << ""
                                    << "path is empty";
        QTest::newRow("missing") << "/no/such/file.txt"
                                 << "No such file or directory";
        QTest::newRow("directory") << "/"
                                   << "directory";
        QTest::newRow("device") << "/dev/zero"
                                << "device";
        QTest::newRow("fifo") << "FIFO"
                              << "FIFO";
    }
    void badInputIsReportedAndTheReaderUntouched() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        if (path == u"FIFO") {
            path = dir.filePath(QStringLiteral("pipe"));
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
        }
        // The reader is shown with ab.txt and then hidden by Done. This lets the checks below see
        // that a failed view neither shows it nor changes its text.
        viewTextFile(dir.filePath(QStringLiteral("ab.txt")));
        QTest::mouseClick(form<Form2>().Command1, Qt::LeftButton);
        // Collects each report as a pair of title and message; the failed view must give exactly
        // one, titled "ZORV 2.1".
        ReportCapture capture;
        viewTextFile(path);
        QCOMPARE(capture.reports.size(), 1);
        QCOMPARE(capture.reports[0].first, QStringLiteral("ZORV 2.1"));
        QVERIFY2(capture.reports[0].second.contains(reason), qPrintable(capture.reports[0].second));
        QVERIFY(!form<Form2>().isVisible());
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("a\r\nb\r\n"));
        // Channel 1 is free again: the next view works.
        viewTextFile(dir.filePath(QStringLiteral("second.txt")));
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("second\r\n"));
    }

    // The reader's keys work wherever the focus is in it, first of all on "Done", where it is
    // when the reader opens; each command is in the text's context menu with its key.
    void keysWorkFromAnywhereInTheReader() {
        // The message that the splash picture is missing here holds every window's keys while it
        // is open, as a message should: it goes first.
        while (QWidget *message = QApplication::activeModalWidget())
            message->close();
        // A reader new, as the first "View Text File" opens it.
        QPointer<Form2> old = &form<Form2>();
        // The old reader is closed and its deletion waited for, so that the next view has to
        // create a new one.
        QVERIFY(old->close());
        QTRY_VERIFY(old.isNull());
        viewTextFile(dir.filePath(QStringLiteral("words.txt")));
        Form2 &r = form<Form2>();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(r.Command1));
        auto *findField = r.Text1->findChild<QLineEdit *>(QStringLiteral("FindText"));
        auto *goField = r.Text1->findChild<QLineEdit *>(QStringLiteral("GoToLine"));
        // The caret's line, from 0, found from its position through the text's line index.
        const auto caretLine = [&] { return r.Text1->lines().lineOf(r.Text1->cursorPosition()); };
        const auto onDone = [&] {
            r.Command1->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(r.Command1));
        };

        QTest::keyClick(r.Command1, Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(findField));
        QTest::keyClicks(findField, QStringLiteral("x"));
        QTRY_COMPARE(r.Text1->selectedText(), QStringLiteral("x"));
        QCOMPARE(caretLine(), 0);
        QTest::keyClick(findField, Qt::Key_Escape);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            qsizetype line; // where the caret goes, from 0
        } steps[] = {
            {Qt::Key_F3, Qt::NoModifier, 2},
            {Qt::Key_G, Qt::ControlModifier, 4},
            {Qt::Key_F3, Qt::ShiftModifier, 2},
        };
        for (const auto &step : steps) {
            onDone();
            QTest::keyClick(r.Command1, step.key, step.modifiers);
            QTRY_COMPARE(caretLine(), step.line);
            QCOMPARE(r.Text1->selectedText(), QStringLiteral("x"));
        }
        onDone();
        QTest::keyClick(r.Command1, Qt::Key_L, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(goField));
        QTest::keyClicks(goField, QStringLiteral("4"));
        QTest::keyClick(goField, Qt::Key_Return);
        QTRY_COMPARE(caretLine(), 3);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(r.Text1));
        // The focus order is the table's still.
        onDone();
        QTest::keyClick(r.Command1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(r.Text1));

        QStringList keys;
        // The commands must come in this order, and each must show its key in the context menu.
        for (const QAction *action : r.Text1->commands()) {
            QVERIFY(action->isShortcutVisibleInContextMenu());
            keys << action->shortcut().toString();
        }
        QCOMPARE(keys, (QStringList{"Ctrl+F", "F3", "Shift+F3", "Ctrl+L", "Ctrl++", "Ctrl+-",
                                    "Ctrl+0", "Ctrl+Shift+L", "F5", "Ctrl+Shift+F"}));
    }

    // Where the caret is stays in view without the find bar, left of the buttons.
    void statusLineFollowsTheCaret() {
        viewTextFile(dir.filePath(QStringLiteral("words.txt")));
        Form2 &r = form<Form2>();
        // The status line ends at 120 + 7215 = 7335, before Print at 7440. words.txt has five
        // lines, each ending in a line end, so the count is 6, the last one empty.
        QCOMPARE(r.statusLine->geometry(), px(120, 5040, 7215, 495));
        QVERIFY(r.statusLine->isVisible());
        QCOMPARE(r.statusLine->text(), QStringLiteral("Line 1 of 6, column 1"));
        r.Text1->setSelection(0, 7);
        QCOMPARE(r.statusLine->text(), QStringLiteral("Line 3 of 6, column 2, 7 selected"));
        r.Text1->setSelection(7, 7);
        r.Text1->setFocus();
        QTest::keyClick(r.Text1, Qt::Key_Return);
        QCOMPARE(r.statusLine->text(), QStringLiteral("Line 4 of 7, column 1"));
        // The find bar leaves it to the status line.
        r.Text1->findBar()->openFind();
        QVERIFY(!r.Text1->findChild<QLabel *>(QStringLiteral("CaretPosition"))->isVisible());
        r.Text1->findBar()->close();
    }

    // F5 reads the file shown again, from anywhere in the reader; the caret and the view stay
    // where they were.
    void reloadReadsTheFileAgain() {
        const QString path = dir.filePath(QStringLiteral("growing.txt"));
        QByteArray lines;
        for (int i = 1; i <= 100; ++i)
            lines += "line " + QByteArray::number(i) + "\n";
        writeFixture(path, lines);
        while (QWidget *message = QApplication::activeModalWidget())
            message->close(); // it would hold the keys (the splash picture is missing here)
        viewTextFile(path);
        Form2 &r = form<Form2>();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        // Equal start and end place the caret without selecting anything.
        r.Text1->setSelection(r.Text1->lines().lineStart(60), r.Text1->lines().lineStart(60));
        r.Text1->scrollToLine(50);
        writeFixture(path, lines + "line 101\n");
        r.Command1->setFocus();
        QTest::keyClick(r.Command1, Qt::Key_F5);
        waitForReads();
        // 101 lines, each ending in a line end, count as 102; the caret's line and the first
        // visible line must be as they were before the reload.
        QTRY_COMPARE(r.Text1->lines().lineCount(), 102);
        QCOMPARE(r.Text1->text().right(10), QStringLiteral("line 101\r\n"));
        QCOMPARE(r.Text1->lines().lineOf(r.Text1->cursorPosition()), 60);
        QCOMPARE(r.Text1->firstVisibleLine(), 50);
        QCOMPARE(main().Text1->text(), path); // the path field untouched

        // A file gone since is reported over the reader, which keeps its text.
        QVERIFY(QFile::remove(path));
        // This failure is reported under the reader's own title, unlike a failed view's "ZORV
        // 2.1", and the reader keeps its 102 lines.
        ReportCapture capture;
        QTest::keyClick(r.Command1, Qt::Key_F5);
        waitForReads();
        QTRY_COMPARE(capture.reports.size(), 1);
        QCOMPARE(capture.reports[0].first, QStringLiteral("ZORV 2.1 Textfile Reader"));
        QCOMPARE(r.Text1->lines().lineCount(), 102);
    }

    // pagesOf prints content with the reader's font into a PDF and counts its pages. It gives -1
    // when the file cannot be opened and -2 when the file is not a PDF.
    void printsTheWholeTextToPdf() {
        QString text;
        for (int i = 0; i < 200; ++i)
            text += QStringLiteral("printed line %1\r\n").arg(i);
        form<Form2>().Text1->setText(text);
        auto pagesOf = [&](const QString &content) {
            const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
            QFile::remove(pdf);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            PrintText(content, form<Form2>().Text1->font(), printer);
            QFile file(pdf);
            if (!file.open(QIODevice::ReadOnly))
                return -1;
            const QByteArray bytes = file.readAll();
            if (!bytes.startsWith("%PDF"))
                return -2;
            // Page objects, not the /Pages tree.
            static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
            // fromLatin1 maps each byte to one character, so the pattern can scan the PDF's binary
            // bytes.
            return static_cast<int>(QString::fromLatin1(bytes).count(page));
        };
        QCOMPARE(pagesOf(QStringLiteral("one line\r\n")), 1);
        // 200 lines in the reader's font must take more than two pages, while one line takes
        // exactly one.
        QVERIFY(pagesOf(form<Form2>().Text1->text()) > 2);
    }
};

QTEST_MAIN(TestReader)
#include "tst_reader.moc"
