/*
 * Checks the about window that the main window's Command4 opens: its layout against twip measures,
 * and the file text it shows with each line ended by CR LF. It also checks that the file is read
 * once per window, that Escape acts as Done, that a missing file is reported over the window, and
 * where data files are looked for. Every test works in a temporary directory made current for the
 * whole case, with the instant clock so start-up does not pause. init writes a two-line ZORV.ABT
 * and starts the program. cleanup unloads all forms, so each test meets a new window that reads
 * the file afresh.
 */
#include "datafiles.h"
#include "form1.h"
#include "form3.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QDir>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestAbout : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Held by pointer so the switch into dir can start in initTestCase, after dir exists, and be
    // undone in cleanupTestCase.
    std::unique_ptr<CurrentDirectory> cwd;

    void about() { QTest::mouseClick(mainWindow().Command4, Qt::LeftButton); }
    // The fixture sits in the current directory, where the program looks first and finds it by its
    // bare name, as dataFileLookupOrder shows.
    QString aboutFile() const { return dir.filePath(QStringLiteral("ZORV.ABT")); }

  private slots:
    void initTestCase() {
        useInstantClock();
        cwd = std::make_unique<CurrentDirectory>(dir.path());
    }
    void init() {
        // Rewritten before each test, since some tests change the file or remove it.
        writeFixture(aboutFile(), "x\ny\n");
        startAndSettle<Form1>();
    }
    // Unloading drops the about window too; the text is read once per window, so without this a
    // test would still see the previous test's text.
    void cleanup() { unloadAllForms(); }
    void cleanupTestCase() { cwd.reset(); }

    void windowTable() {
        about();
        Form3 &a = form<Form3>();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QCOMPARE(a.windowTitle(), QStringLiteral("ZORV 2.1 About"));
        // Twips to pixels at 15 to the pixel: 1350 and 1515 twips give (90, 101).
        QCOMPARE(a.frameGeometry().topLeft(), QPoint(1350 / 15, 1515 / 15));
        QCOMPARE(a.size(), QSize(9405 / 15, 5985 / 15));
        // Equal minimum and maximum sizes: the window cannot be resized.
        QCOMPARE(a.minimumSize(), a.maximumSize());
        QVERIFY(!(a.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!a.close()); // no control box: a close request is refused

        QCOMPARE(a.Frame1->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(a.Frame1->title(), QStringLiteral("Zorvelle  Version 2.0"));
        // px() divides each figure by 15 in integers: (120, 120, 9255, 5175) gives QRect(8, 8,
        // 617, 345).
        QCOMPARE(a.Frame1->geometry(), px(120, 120, 9255, 5175));
        QVERIFY(a.Frame1->font().bold());
        QCOMPARE(a.Frame1->font().pointSizeF(), 8.25);
        QCOMPARE(a.Text1->objectName(), QStringLiteral("Text1"));
        QCOMPARE(a.Text1->parentWidget(), static_cast<QWidget *>(a.Frame1));
        // Compared in the frame's coordinates, since Text1 is the frame's child.
        QCOMPARE(a.Text1->geometry(), px(120, 240, 9015, 4815)); // within the frame
        QCOMPARE(a.Text1->font().pointSizeF(), 9.75);
        QVERIFY(QFontInfo(a.Text1->font()).fixedPitch());
        QVERIFY(!a.Text1->font().bold());
        QCOMPARE(a.Command1->objectName(), QStringLiteral("Command1"));
        QCOMPARE(a.Command1->text(), QStringLiteral("Done"));
        QCOMPARE(a.Command1->geometry(), px(8400, 5400, 855, 495));
        // Polled, since the focus arrives once the window is active; Tab then moves it on to
        // Command1.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(a.Text1));
        QTest::keyClick(a.Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(a.Command1));
    }

    void showsTheAboutText_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        // Each LF of the file is shown as CR LF, the last one too; an empty file shows nothing.
        QTest::newRow("two lines") << QByteArray("x\ny\n") << "x\r\ny\r\n";
        QTest::newRow("empty file") << QByteArray() << "";
    }
    void showsTheAboutText() {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        writeFixture(aboutFile(), content);
        about();
        QVERIFY(form<Form3>().isVisible());
        // Polled: the text may come in after the window is visible.
        QTRY_COMPARE(form<Form3>().Text1->text(), expected);
    }

    // Where the program's own about text sets words in columns (a second column after two
    // spaces or more), the second column starts at one place on every line of a run of such lines,
    // as the window draws them in its fixed-pitch font, in every language: a wide character (in
    // Japanese, say) drawn from a fallback font is not two columns wide.
    void columnsLineUp_data() {
        QTest::addColumn<QString>("file");
        const QDir data(QStringLiteral(ZORV_DATA_SOURCES));
        // One row for the program's own ZORV.ABT and one for each file of the about folder, each
        // row named after its file.
        QTest::newRow("ZORV.ABT") << data.filePath(QStringLiteral("ZORV.ABT"));
        for (const QString &name :
             QDir(data.filePath(QStringLiteral("about"))).entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << data.filePath(QStringLiteral("about/") + name);
    }
    void columnsLineUp() {
        QFETCH(QString, file);
        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        writeFixture(aboutFile(), source.readAll());
        about();
        Form3 &a = form<Form3>();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QTRY_VERIFY(!a.Text1->text().isEmpty());
        const QString text = a.Text1->text();
        // A line in columns: an optional indent, a first word, then the shortest stretch up to a
        // run of two spaces or more that is followed by text. The match length is where the second
        // column starts: in "ab  cd" it matches "ab  ", so the second column starts at 4.
        static const QRegularExpression column(QStringLiteral("^ *\\S.*?  +(?=\\S)"));
        // The lines of a run of lines in columns: where each starts, and its second column's x.
        QList<std::pair<qsizetype, double>> run;
        QStringList astray;
        // Every line of the run is compared with the run's first line, allowing one pixel; a line
        // further off is kept, cut at its CR, for the failure message.
        const auto endRun = [&] {
            for (const auto &[lineStart, x] : std::as_const(run))
                if (std::abs(x - run.front().second) > 1)
                    astray << text.mid(lineStart, text.indexOf(u'\r', lineStart) - lineStart);
            run.clear();
        };
        // Lines are split at CR LF; start steps past each one, and past the text's end after a
        // last line without one, which ends the loop.
        for (qsizetype start = 0; start < text.size();) {
            qsizetype end = text.indexOf(QStringLiteral("\r\n"), start);
            if (end < 0)
                end = text.size();
            const QRegularExpressionMatch m = column.match(text.mid(start, end - start));
            if (m.hasMatch())
                run.append({start, a.Text1->positionToPoint(start + m.capturedLength()).x()});
            else
                endRun();
            start = end + 2;
        }
        // Flushes the last run, if the text ends in one.
        endRun();
        QVERIFY2(astray.isEmpty(), qPrintable(astray.join(u'\n')));
    }

    void readOncePerRun() {
        about();
        Form3 *first = &form<Form3>();
        QTRY_COMPARE(first->Text1->text(), QStringLiteral("x\r\ny\r\n"));
        // Changed on disk while the window is shown: the same window comes forward, its text as
        // first read.
        writeFixture(aboutFile(), "changed\n");
        about(); // while shown
        QCOMPARE(&form<Form3>(), first);
        QCOMPARE(first->Text1->text(), QStringLiteral("x\r\ny\r\n"));
        QTest::mouseClick(first->Command1, Qt::LeftButton);
        QVERIFY(!first->isVisible());
        QVERIFY(mainWindow().isVisible());
        // Hidden and shown again, the window still holds the first read.
        about();
        QVERIFY(first->isVisible());
        QCOMPARE(first->Text1->text(), QStringLiteral("x\r\ny\r\n"));
    }

    // The window has no close button; Escape is its "Done", from whichever control has the focus.
    void escapeIsDone() {
        about();
        Form3 &a = form<Form3>();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        QTRY_COMPARE(a.Text1->text(), QStringLiteral("x\r\ny\r\n"));
        // Both controls in turn; after each Escape the window is opened again for the next
        // control.
        for (QWidget *control :
             {static_cast<QWidget *>(a.Text1), static_cast<QWidget *>(a.Command1)}) {
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Escape);
            QVERIFY(!a.isVisible());
            QCOMPARE(a.Text1->text(), QStringLiteral("x\r\ny\r\n"));
            about();
            QVERIFY(a.isVisible());
            QVERIFY(QTest::qWaitForWindowActive(&a));
        }
    }

    // A missing about file is reported over the window, which stays empty; the next "About"
    // tries again.
    void missingFileIsReported() {
        QFile::remove(aboutFile());
        ReportCapture capture;
        about();
        // The report comes in later, so it is polled; exactly one is expected.
        QTRY_COMPARE(capture.reports.size(), 1);
        QCOMPARE(capture.reports[0].first, QStringLiteral("ZORV 2.1 About"));
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("ZORV.ABT")),
                 qPrintable(capture.reports[0].second));
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("No such file")),
                 qPrintable(capture.reports[0].second));
        Form3 &a = form<Form3>();
        QVERIFY(a.isVisible());
        QCOMPARE(a.Text1->text(), QString());
        writeFixture(aboutFile(), "back\n");
        about(); // while shown: nothing new
        // Leaves time for a read to finish, were one started.
        QTest::qWait(50);
        QCOMPARE(a.Text1->text(), QString());
        QTest::mouseClick(a.Command1, Qt::LeftButton);
        // After Done, About reads the file again and shows it without another report.
        about();
        QTRY_COMPARE(a.Text1->text(), QStringLiteral("back\r\n"));
        QCOMPARE(capture.reports.size(), 1);
    }

    void dataFileLookupOrder() {
        QTemporaryDir first;
        QTemporaryDir second;
        const QString name = QStringLiteral("zorv-lookup.dat");
        const QStringList folders{first.path(), second.path()};
        // The current directory comes first, then each folder in the list's order; the bare name
        // is returned both when the file is in the current directory and when it is found nowhere.
        QCOMPARE(findDataFile(name, folders), name); // nowhere: the bare name
        writeFixture(second.filePath(name), "2");
        QCOMPARE(findDataFile(name, folders), second.filePath(name));
        writeFixture(first.filePath(name), "1");
        QCOMPARE(findDataFile(name, folders), first.filePath(name));
        writeFixture(dir.filePath(name), "cwd"); // the current directory wins
        QCOMPARE(findDataFile(name, folders), name);
        // The program's own folders: beside the executable, then the installed data folder.
        QCOMPARE(dataFolders().value(0), QCoreApplication::applicationDirPath());
        QVERIFY(dataFolders().value(1).endsWith(QStringLiteral("/share/zorv")));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
