/*
 * Exercises the main window of a file-browsing program through real key and mouse events: its
 * layout, the drive, directory and file lists that follow one another, the path field, launching
 * and viewing files, error reports, start-up in a removed or overlong directory, focus returning
 * after secondary windows, and the display of bidirectional control characters. initTestCase makes
 * a temporary directory with fixture files and makes it current for the whole run, and cleanup
 * unloads every form after each test. List contents are read off the window's thread, so checks on
 * them wait with the QTRY macros. Reports are collected by a ReportCapture as title and text
 * pairs, and are shown as message boxes where none is active.
 */
#include "filenames.h"
#include "filesystem.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "readsupport.h"
#include "startsupport.h"
#include "testsupport.h"
#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>
#include <functional>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

// A window whose one button fails as it is told to.
class FailingForm : public Form {
  public:
    // Builds a 3000 by 1500 twip window titled "Failing". In the caption "&Save && Go", the single
    // ampersand marks a mnemonic and the doubled one is a literal ampersand, so the caption reads
    // "Save & Go".
    FailingForm()
        : Form({.caption = QStringLiteral("Failing"), .clientTwips = QRect(0, 0, 3000, 1500)}),
          Command1(new CommandButton(QStringLiteral("&Save && Go"), this)) {
        // The failure test relies on a throw from this handler becoming exactly one report, titled
        // with the window's caption and naming the button's caption.
        onEvent(Command1, &QPushButton::clicked, &FailingForm::Command1_Click);
    }
    // If fail was never set, calling the empty std::function throws std::bad_function_call.
    void Command1_Click() { fail(); }
    CommandButton *Command1;
    // Set by the test before the click; it decides what the handler throws.
    std::function<void()> fail;
};

class TestForm1 : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Reset in cleanupTestCase so the old current directory is back before the temporary directory
    // is removed.
    std::unique_ptr<CurrentDirectory> cwd;

  private slots:
    void initTestCase() {
        // At 15 twips per pixel, the px() tables and the divisions by 15 below give whole pixels.
        QCOMPARE(twipsToPixels(1440), 96); // the tables below are in pixels at 96 DPI
        useInstantClock();
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub dir/deeper")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("other")));
        // b.txt is written before a.txt, so the file list's order cannot come from creation order.
        writeFixture(dir.filePath(QStringLiteral("b.txt")), "b\n");
        writeFixture(dir.filePath(QStringLiteral("a.txt")), "a\n");
        // "sub dir" holds one file and one subdirectory, so its file list has exactly one row.
        writeFixture(dir.filePath(QStringLiteral("sub dir/inner file.txt")), "x\n");
        writeFixture(dir.filePath(QStringLiteral("ZORV.ABT")), "about\n");
        // Form1's lists start in the current directory, so every later test begins inside the
        // fixtures.
        cwd = std::make_unique<CurrentDirectory>(dir.path());
    }
    // Runs after every test function and data row, so no window or message box carries over.
    void cleanup() { unloadAllForms(); }
    void cleanupTestCase() { cwd.reset(); }

    void windowTable() {
        const ReportCapture capture; // the missing splash picture's, whose box would take the focus
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("ZORV 2.1"));
        // 3810/15 = 254 and 2370/15 = 158: the frame's top-left corner in pixels.
        QCOMPARE(f.frameGeometry().topLeft(), QPoint(3810 / 15, 2370 / 15));
        // 4710/15 = 314 by 4905/15 = 327 pixels.
        QCOMPARE(f.size(), QSize(4710 / 15, 4905 / 15));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(f.minimumSize(), f.maximumSize()); // fixed dialog border
        QVERIFY(f.windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(!(f.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // Rows are in tab order; the focus loop below depends on that order.
        const struct {
            QWidget *control;
            const char *name;
            QRect geometry;
            QString caption;
        } table[] = {
            {f.Drive1, "Drive1", px(120, 120, 1935, 315), {}},
            {f.Dir1, "Dir1", px(120, 600, 1935, 2340), {}},
            {f.File1, "File1", px(2280, 600, 2295, 2430), {}},
            {f.Command1, "Command1", px(120, 3120, 855, 615), "Execute Program"},
            {f.Text1, "Text1", px(2280, 120, 2295, 285), {}},
            {f.Command2, "Command2", px(1320, 3120, 855, 615), "View Text File"},
            {f.Command3, "Command3", px(3720, 3120, 855, 615), "Done"},
            {f.Command4, "Command4", px(2520, 3120, 855, 615), "About"},
        };
        for (const auto &row : table) {
            QCOMPARE(row.control->objectName(), QString::fromLatin1(row.name));
            QCOMPARE(row.control->geometry(), row.geometry);
            QVERIFY(row.control->isEnabled());
            // Only buttons are checked for a caption; the other rows' empty captions are ignored.
            if (auto *button = qobject_cast<QPushButton *>(row.control))
                QCOMPARE(button->text(), row.caption);
        }
        QCOMPARE(f.Text1->text(), QString());
        QVERIFY(!f.Text1->isReadOnly());

        // Focus order follows the table, starting at the drive list.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.Drive1));
        // Starts at 1 because Drive1 already has the focus; each Tab must land on the next row's
        // control.
        for (size_t i = 1; i < std::size(table); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), table[i].control);
        }
    }

    void listsStartAtTheCurrentDirectory() {
        Form1 &f = mainWindow();
        // Canonical, because the temporary directory's path may go through a symbolic link.
        QCOMPARE(f.Dir1->path(), QDir(dir.path()).canonicalPath());
        QCOMPARE(f.File1->path(), f.Dir1->path());
        // Three rows: a.txt, b.txt and ZORV.ABT; the subdirectories are not listed as files.
        QTRY_COMPARE(f.File1->model()->rowCount(), 3); // read on another thread
        QCOMPARE(f.File1->model()->index(0, 0).data().toString(), QStringLiteral("a.txt"));
        QTRY_VERIFY(f.Drive1->count() >= 1);
        // The selected drive must be a prefix of the directory path, so it is the volume holding
        // it.
        QVERIFY(f.Dir1->path().startsWith(f.Drive1->drive()));
    }

    void driveDirectoryFileCascade() {
        Form1 &f = mainWindow();
        // Set first to check that a drive change leaves the path field alone.
        f.Text1->setText(QStringLiteral("kept"));
        // A volume of our own at the end of the list, picked with the keyboard.
        const QString volume = QDir(dir.path()).canonicalPath() + QStringLiteral("/sub dir");
        QTRY_VERIFY(f.Drive1->count() >= 1); // the mount table is read on another thread
        // Key_End selects this last entry, which acts as a drive pick.
        f.Drive1->addItem(volume);
        QSignalSpy dirChanged(f.Dir1, &DirList::changed);
        QTest::keyClick(f.Drive1, Qt::Key_End);
        QCOMPARE(f.Drive1->drive(), volume);
        QTRY_COMPARE(dirChanged.count(), 1);
        QCOMPARE(f.Dir1->path(), volume);
        QCOMPARE(f.File1->path(), volume);
        // The one file in "sub dir"; its "deeper" directory is not a file row.
        QCOMPARE(f.File1->model()->index(0, 0).data().toString(), QStringLiteral("inner file.txt"));
        QCOMPARE(f.Text1->text(), QStringLiteral("kept"));
        // Picking the same volume again changes nothing.
        QTest::keyClick(f.Drive1, Qt::Key_End);
        QVERIFY(!f.Dir1->isOpening());
        QCOMPARE(dirChanged.count(), 1);
        // Puts the lists back on the fixture directory for the tests that follow.
        f.Dir1->setPath(dir.path());
        QTRY_COMPARE(f.File1->path(), QDir(dir.path()).canonicalPath());
    }

    void openingADirectoryMovesTheFileList() {
        Form1 &f = mainWindow();
        QSignalSpy dirChanged(f.Dir1, &DirList::changed);
        // The list is read off the window's thread: its rows come when the reading is in.
        QTRY_VERIFY(f.Dir1->indexOf(QStringLiteral("sub dir")).isValid());
        const QModelIndex sub = f.Dir1->indexOf(QStringLiteral("sub dir"));
        // A single click only selects.
        QTest::mouseClick(f.Dir1->viewport(), Qt::LeftButton, {}, f.Dir1->visualRect(sub).center());
        QCOMPARE(dirChanged.count(), 0);
        QTest::keyClick(f.Dir1, Qt::Key_Return);
        QTRY_COMPARE(dirChanged.count(), 1);
        QCOMPARE(f.Dir1->path(), QDir(dir.path()).canonicalPath() + QStringLiteral("/sub dir"));
        QCOMPARE(f.File1->path(), f.Dir1->path());
        // One row: "inner file.txt".
        QTRY_COMPARE(f.File1->model()->rowCount(), 1);
        // Setting the same path again is no change.
        f.Dir1->setPath(f.Dir1->path());
        QVERIFY(!f.Dir1->isOpening());
        QCOMPARE(dirChanged.count(), 1);
    }

    void directoryGoneSinceListedIsReported() {
        // Started afresh so the directory list is read after "short-lived" exists.
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("short-lived")));
        f.Dir1->setPath(dir.path());
        QTRY_VERIFY(f.Dir1->indexOf(QStringLiteral("short-lived")).isValid());
        const QModelIndex gone = f.Dir1->indexOf(QStringLiteral("short-lived"));
        // Removed after it was listed, so the list still holds a row for it when Return is
        // pressed.
        QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("short-lived")));
        // Made here, after the start-up, so only the report from the stale row is counted.
        ReportCapture capture;
        QSignalSpy dirChanged(f.Dir1, &DirList::changed);
        f.Dir1->setCurrentIndex(gone);
        QTest::keyClick(f.Dir1, Qt::Key_Return);
        QTRY_COMPARE(capture.reports.size(), 1);
        QCOMPARE(capture.reports[0].first, QStringLiteral("ZORV 2.1"));
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("short-lived")),
                 qPrintable(capture.reports[0].second));
        QCOMPARE(dirChanged.count(), 0);
        // The failed open leaves the list where it was, with no changed signal.
        QCOMPARE(f.Dir1->path(), QDir(dir.path()).canonicalPath());
    }

    void badDirectoryIsReportedAndKept() {
        Form1 &f = mainWindow();
        const QString before = f.Dir1->path();
        ReportCapture capture;
        // The report must name the missing directory, the path must stay as before, and no opening
        // may be left pending.
        f.Dir1->setPath(dir.filePath(QStringLiteral("nope")));
        QTRY_COMPARE(capture.reports.size(), 1);
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("nope")),
                 qPrintable(capture.reports[0].second));
        QCOMPARE(f.Dir1->path(), before);
        QVERIFY(!f.Dir1->isOpening());
    }

    void fileClickFillsThePathField() {
        Form1 &f = mainWindow();
        f.Dir1->setPath(dir.path());
        QTRY_COMPARE(f.File1->model()->rowCount(), 3);
        // Row 1 is b.txt, with a.txt at row 0.
        const QModelIndex b = f.File1->model()->index(1, 0);
        QTest::mouseClick(f.File1->viewport(), Qt::LeftButton, {}, f.File1->visualRect(b).center());
        QCOMPARE(f.Text1->text(), QDir(dir.path()).canonicalPath() + QStringLiteral("/b.txt"));
        // Clicking the selected file again restores an edited path field.
        f.Text1->setText(QStringLiteral("edited"));
        // Clicking the selected row again must still refill the field, though the selection does
        // not change.
        QTest::mouseClick(f.File1->viewport(), Qt::LeftButton, {}, f.File1->visualRect(b).center());
        QCOMPARE(f.Text1->text(), QDir(dir.path()).canonicalPath() + QStringLiteral("/b.txt"));
        // The keyboard picks files too.
        QTest::keyClick(f.File1, Qt::Key_Up);
        QCOMPARE(f.Text1->text(), QDir(dir.path()).canonicalPath() + QStringLiteral("/a.txt"));
    }

    void executeProgramStartsTheFieldsText() {
        Form1 &f = mainWindow();
        const QString marker = dir.filePath(QStringLiteral("marker"));
        // The space in the script's directory and name checks that the field's whole text is taken
        // as one path.
        const QString script = dir.filePath(QStringLiteral("sub dir/run me.sh"));
        // Each run appends one "started" line to the marker; it is single-quoted for the shell
        // because its path may hold spaces.
        writeFixture(script, "#!/bin/sh\necho started >> '" + QFile::encodeName(marker) + "'\n");
        // Owner read and execute only, which is enough to run a shell script.
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        f.Text1->setText(script);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        // Two clicks must give two lines, so a second launch is not blocked by the first.
        QTRY_COMPARE(readLines(marker), (QStringList{"started", "started"}));
    }

    void failuresAreReportedAndTheProgramGoesOn_data() {
        // Each row pairs the field's text with a phrase the report must contain.
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << ""
                               << "empty";
        QTest::newRow("missing") << "/no/such/program"
                                 << "does not exist";
        QTest::newRow("directory") << "/"
                                   << "is a directory";
    }
    void failuresAreReportedAndTheProgramGoesOn() {
        QFETCH(QString, fieldText);
        QFETCH(QString, reason);
        // A fresh start per row, so each row sees exactly one report from its own click.
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        ReportCapture capture;
        f.Text1->setText(fieldText);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QTRY_COMPARE(capture.reports.size(), 1);
        QCOMPARE(capture.reports[0].first, QStringLiteral("ZORV 2.1"));
        QVERIFY2(capture.reports[0].second.contains(reason), qPrintable(capture.reports[0].second));
        // A failed launch leaves the main window up.
        QVERIFY(f.isVisible());
    }

    // Without a test hook a failure is a message box; it goes with the program's windows.
    void messageBoxesCloseWithTheWindows() {
        // No ReportCapture here, so reports appear as real message boxes.
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        f.Text1->setText(QString());
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        // Collects the top-level message boxes named "ErrorMessage", where reports are shown.
        const auto boxes = [] {
            QList<QMessageBox *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<QMessageBox *>(w);
                    b && w->objectName() == u"ErrorMessage")
                    found.append(b);
            return found;
        };
        // The start-up reports the missing splash picture too: look for the launch's report.
        const auto launchBox = [&]() -> QMessageBox * {
            for (QMessageBox *b : boxes())
                if (b->text().contains(QStringLiteral("the command line is empty")))
                    return b;
            return nullptr;
        };
        QTRY_VERIFY(launchBox());
        QVERIFY(launchBox()->isVisible());
        QCOMPARE(launchBox()->windowTitle(), QStringLiteral("ZORV 2.1"));
        // Unloading the forms must also remove every report box, including the splash picture's.
        unloadAllForms();
        QVERIFY(boxes().isEmpty());
    }

    void doneEndsTheApplicationWithEveryWindowShown() {
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        // a.txt exists, so View Text File opens the reader instead of reporting an error.
        f.Text1->setText(dir.filePath(QStringLiteral("a.txt")));
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        waitForReads();
        QTest::mouseClick(f.Command4, Qt::LeftButton);
        QVERIFY(form<Form2>().isVisible());
        QVERIFY(form<Form3>().isVisible());
        // Queued so the click runs inside the event loop started below; Done has to end that loop.
        QTimer::singleShot(0, &f, [&] { QTest::mouseClick(f.Command3, Qt::LeftButton); });
        // If Done never ends the loop, this exits it with 99 after ten seconds, and the compare
        // below fails instead of hanging.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
        // exec() returning 0 means Done quit the application with code 0.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!f.isVisible());
        QVERIFY(!form<Form2>().isVisible());
        QVERIFY(!form<Form3>().isVisible());
    }

    // Started in a directory that has been removed: said so by the name the shell knew (PWD),
    // and the lists start at the nearest directory that is still there.
    void removedStartDirectory_data() {
        // PWD is set to the removed directory in one row and unset in the other.
        QTest::addColumn<bool>("withPwd");
        QTest::newRow("PWD names it") << true;
        QTest::newRow("no PWD") << false;
    }
    void removedStartDirectory() {
        QFETCH(bool, withPwd);
        QTemporaryDir parent;
        const QString gone = parent.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkdir(gone));
        // Kept to be put back at the end of the test.
        const QByteArray pwd = qgetenv("PWD");
        withPwd ? qputenv("PWD", QFile::encodeName(gone)) : qunsetenv("PWD");
        {
            // The process's current directory is removed while it is still current.
            const CurrentDirectory inside(gone);
            QVERIFY(QDir().rmdir(gone));
            ReportCapture capture;
            startAndSettle<Form1>();
            Form1 &f = mainWindow();
            // With PWD, the nearest directory still there is the removed one's parent; without it,
            // the lists fall back to the root.
            const QString start =
                withPwd ? QDir(parent.path()).canonicalPath() : QStringLiteral("/");
            QCOMPARE(f.Dir1->path(), start);
            QCOMPARE(f.File1->path(), start);
            // The drive shown is the mounted volume holding the start directory.
            QTRY_COMPARE(f.Drive1->drive(), volumeOf(start, mountedVolumes()));
            QStringList about; // the splash's missing picture is reported too
            for (const auto &report : capture.reports)
                if (report.second.contains(QStringLiteral("current directory")))
                    about.append(report.second);
            QCOMPARE(about.size(), 1); // once, not by every list
            const QString message = about.first();
            QVERIFY2(message.contains(QStringLiteral("No such file or directory")),
                     qPrintable(message));
            // With PWD the message quotes the removed path; without it, it can only say "current
            // directory:".
            QVERIFY2(
                message.contains(withPwd ? quoted(gone) : QStringLiteral("current directory:")),
                qPrintable(message));
            QVERIFY2(message.contains(quoted(start)), qPrintable(message));
        }
        qputenv("PWD", pwd);
    }

    // Started in a directory whose path is longer than the system takes (PATH_MAX): said to be
    // too long, in words; the lists start in the deepest directory above it that can be opened;
    // a file named relative to it is still read.
    void tooLongStartDirectory() {
        QTemporaryDir parent;
        const QString previous = QDir::currentPath();
        const QByteArray pwd = qgetenv("PWD");
        // Runs on every exit, including a failed QVERIFY, so later tests get back the old PWD and
        // current directory.
        const auto restore = qScopeGuard([&] {
            qputenv("PWD", pwd);
            QDir::setCurrent(previous);
            // Too deep for QDir's removal by full paths.
            QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), parent.path()});
        });
        // The tree is built relative to the current directory, so each system call only sees one
        // component.
        QVERIFY(QDir::setCurrent(parent.path()));
        // Each step adds 201 bytes: a slash and 200 'd' characters.
        const QByteArray component(200, 'd');
        QString deep = QDir(parent.path()).canonicalPath();
        // With a PATH_MAX of 4096, growth stops once the path reaches 4496 bytes, some 22 or 23
        // steps below a short parent.
        while (encodeFileName(deep).size() < PATH_MAX + 400) { // entered a step at a time
            QVERIFY(::mkdir(component.constData(), 0755) == 0 &&
                    ::chdir(component.constData()) == 0);
            deep += u'/' + QString::fromLatin1(component);
        }
        // A relative name, so the file lands in the deepest directory, which is current.
        writeFixture(QStringLiteral("notes.txt"), "deep notes\n");
        // The shell's name for the too-long start directory, which the report must cover.
        qputenv("PWD", encodeFileName(deep));
        QString start = deep;
        // Drops trailing components until the path fits below PATH_MAX: the deepest directory the
        // lists can open.
        while (encodeFileName(start).size() >= PATH_MAX)
            start = start.left(start.lastIndexOf(u'/'));
        ReportCapture capture;
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        QCOMPARE(f.Dir1->path(), start);
        QCOMPARE(f.File1->path(), start);
        QStringList about;
        for (const auto &report : capture.reports)
            if (report.second.contains(QStringLiteral("current directory")))
                about.append(report.second);
        QCOMPARE(about.size(), 1);
        // The system's wording for a name that is too long.
        QVERIFY2(about.first().contains(QStringLiteral("File name too long")),
                 qPrintable(about.first()));
        QVERIFY2(about.first().contains(quoted(start)), qPrintable(about.first()));
        // A relative name still resolves against the deep current directory, though the lists
        // start above it.
        viewTextFile(QStringLiteral("notes.txt"));
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("deep notes\r\n"));
    }

    // A handler that fails by something other than the run-time layer's errors: the message
    // names the work by the button's caption as read, and says "not enough memory" in words.
    void unexpectedFailureNamesTheAction_data() {
        QTest::addColumn<std::function<void()>>("fail");
        QTest::addColumn<QString>("message");
        // The button's caption as read, with the mnemonic marker removed and the doubled ampersand
        // made single.
        const QString command =
            QStringLiteral("The command ") + quoted(QStringLiteral("Save & Go"));
        QTest::newRow("no memory")
            << std::function<void()>([] { throw std::bad_alloc(); })
            << command + QStringLiteral(" failed: there was not enough memory.");
        // A std::length_error is reported as lack of memory, just like std::bad_alloc.
        QTest::newRow("too large")
            << std::function<void()>([] { throw std::length_error("vector::_M_default_append"); })
            << command + QStringLiteral(" failed: there was not enough memory.");
        // The exception's what() text is quoted and ended with a period.
        QTest::newRow("another") << std::function<void()>([] {
            throw std::runtime_error("the state was lost");
        }) << command + QStringLiteral(" failed: the state was lost.");
        // A thrown value that is not an exception gets a generic wording.
        QTest::newRow("not an exception")
            << std::function<void()>([] { throw 42; })
            << command + QStringLiteral(" failed: an error of an unknown kind occurred.");
    }
    void unexpectedFailureNamesTheAction() {
        QFETCH(std::function<void()>, fail);
        QFETCH(QString, message);
        ReportCapture capture;
        // A local window with no start-up, so the capture sees only the click's report.
        FailingForm window;
        window.fail = fail;
        window.Command1->click();
        // Not QTRY: the report must already be there when click() returns.
        QCOMPARE(capture.reports.size(), 1);
        QCOMPARE(capture.reports.first().first, QStringLiteral("Failing"));
        QCOMPARE(capture.reports.first().second, message);
    }

    // A window opened from the main window goes, by its "Done", its title bar, another client
    // or its button: the main window is active again, its control that had the focus has it.
    void focusReturnsToTheMainWindow_data() {
        // Ways to leave the window: the reader's Done, closing it, destroying it, About's Done,
        // and dismissing the error box.
        QTest::addColumn<QString>("how");
        for (const char *how :
             {"reader Done", "reader closed", "reader destroyed", "About Done", "error box"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void focusReturnsToTheMainWindow() {
        QFETCH(QString, how);
        {
            // Scoped, so only the start-up's reports are swallowed; later ones appear as real
            // message boxes, which the error row needs.
            const ReportCapture quiet; // the splash's missing picture
            startAndSettle<Form1>();
        }
        Form1 &f = mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const bool about = how.startsWith(u"About");
        const bool error = how == u"error box";
        // A missing file makes View Text File show an error box instead of the reader.
        f.Text1->setText(
            dir.filePath(error ? QStringLiteral("missing.txt") : QStringLiteral("a.txt")));
        QPushButton *opening = about ? f.Command4 : f.Command2;
        // Focused first, so it is the control that must get the focus back.
        opening->setFocus();
        QTest::keyClick(opening, Qt::Key_Space);
        waitForReads();
        // A QPointer, because in the "reader destroyed" row the window is deleted and the pointer
        // becomes null.
        QPointer<QWidget> opened;
        if (error) {
            // The error row's window is the visible report box.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == u"ErrorMessage" && w->isVisible())
                    opened = w;
        } else if (about) {
            opened = &form<Form3>();
        } else {
            opened = &form<Form2>();
        }
        QVERIFY(opened);
        QTRY_COMPARE(QApplication::activeWindow(), opened.data());

        // The last branch is the error box, which is dismissed with Return.
        if (how == u"reader Done")
            QTest::keyClick(form<Form2>().Command1, Qt::Key_Space);
        else if (how == u"reader closed")
            QVERIFY(opened->close());
        else if (how == u"reader destroyed")
            form<Form2>().windowDestroyedByOthers();
        else if (about)
            QTest::keyClick(form<Form3>().Command1, Qt::Key_Space);
        else
            QTest::keyClick(opened, Qt::Key_Return);
        // Passes when the window was deleted or merely hidden.
        QTRY_VERIFY(!opened || !opened->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(opening));
    }

    // Return and keypad Enter press the focused button, as Space does; a held key presses once.
    void enterPressesTheFocusedButton_data() {
        // Six buttons, each with Return and with keypad Enter, make 12 rows.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        const char *buttons[][2] = {{"Form1", "Command1"}, {"Form1", "Command2"},
                                    {"Form1", "Command3"}, {"Form1", "Command4"},
                                    {"Form2", "Command1"}, {"Form3", "Command1"}};
        for (const auto &b : buttons) {
            QTest::addRow("%s.%s Return", b[0], b[1]) << b[0] << b[1] << int(Qt::Key_Return);
            QTest::addRow("%s.%s keypad Enter", b[0], b[1]) << b[0] << b[1] << int(Qt::Key_Enter);
        }
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, key);
        ReportCapture capture;
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        f.Text1->setText(dir.filePath(QStringLiteral("a.txt"))); // viewable, not executable
        if (window != u"Form1") {
            // The Form2 and Form3 buttons only exist once their windows are open.
            QTest::mouseClick(window == u"Form2" ? f.Command2 : f.Command4, Qt::LeftButton);
            waitForReads();
        }
        capture.reports.clear(); // the splash's missing picture
        QWidget *w = window == u"Form1"   ? static_cast<QWidget *>(&f)
                     : window == u"Form2" ? static_cast<QWidget *>(&form<Form2>())
                                          : static_cast<QWidget *>(&form<Form3>());
        // The button is looked up by object name in the chosen window.
        auto *b = w->findChild<QPushButton *>(button);
        QVERIFY(b);
        QSignalSpy clicked(b, &QPushButton::clicked);
        b->setFocus();
        // Keypad Enter comes with the keypad modifier, as the platform delivers it.
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(b, Qt::Key(key), modifiers);
        waitForReads();
        QCOMPARE(clicked.count(), 1);
        // An auto-repeat press, as when the key is held: it must not click again.
        QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(b, &held);
        QCOMPARE(clicked.count(), 1);

        // The Click handler ran.
        const QString name = window + u'.' + button;
        // The effect of each button's click handler: a.txt lacks execute permission, so Command1
        // reports it; Command2 shows a.txt with CR LF line ends; Command3 hides the main window;
        // Command4 opens About; a secondary window's Command1 closes only that window.
        if (name == u"Form1.Command1") {
            QTRY_COMPARE(capture.reports.size(), 1);
            QVERIFY2(capture.reports[0].second.contains(QStringLiteral("not executable")),
                     qPrintable(capture.reports[0].second));
        } else if (name == u"Form1.Command2") {
            QVERIFY(form<Form2>().isVisible());
            QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("a\r\n"));
        } else if (name == u"Form1.Command3") {
            QVERIFY(!f.isVisible());
        } else if (name == u"Form1.Command4") {
            QVERIFY(form<Form3>().isVisible());
        } else {
            QVERIFY(!w->isVisible());
            QVERIFY(f.isVisible());
        }
    }

    void closeRequestsAreRefused() {
        startAndSettle<Form1>();
        // close() returning false means the request was refused.
        QVERIFY(!mainWindow().close());
        QVERIFY(mainWindow().isVisible());
    }

    // A name with an override in it shows the control as a box, isolated in the list, and the
    // path field's text stays exact: View Text File reads that very file, edits on either side
    // of the control and undoing them keep it, and a control typed in is kept and shown as a box.
    void bidiControlsShownNotObeyed() {
        const QString folder = QDir(dir.path()).canonicalPath() + QStringLiteral("/bidi");
        QVERIFY(QDir().mkpath(folder));
        // U+202E, the right-to-left override, inside the file name.
        const QString name = QString::fromUtf16(u"invoice\u202Efdp.txt");
        // The listed name shows the override as U+25AF, a white box.
        const QString shownName = QString::fromUtf16(u"invoice\u25AFfdp.txt");
        writeFixture(folder + u'/' + name, "override\n");
        const ReportCapture capture;
        startAndSettle<Form1>();
        Form1 &f = mainWindow();
        f.File1->setPath(folder);
        QTRY_COMPARE(f.File1->path(), folder);
        const QModelIndex entry = f.File1->model()->index(0, 0);
        QCOMPARE(entry.data().toString(), shownName);
        const auto *delegate = qobject_cast<QStyledItemDelegate *>(f.File1->itemDelegate());
        QVERIFY(delegate);
        // Wrapped in U+2068 and U+2069, a first-strong isolate and its pop, so the name cannot
        // reorder the text around it.
        QCOMPARE(delegate->displayText(entry.data(), QLocale()),
                 QChar(0x2068) + shownName + QChar(0x2069));

        QTest::mouseClick(f.File1->viewport(), Qt::LeftButton, {},
                          f.File1->visualRect(entry).center());
        const QString path = folder + u'/' + name;
        QCOMPARE(f.Text1->text(), path);
        // text() gives the exact path, while the QLineEdit base shows the box in place of the
        // control character.
        QCOMPARE(f.Text1->QLineEdit::text(), folder + u'/' + shownName);
        // The reader must open the exact file, so the override is kept in what is read.
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        waitForReads();
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("override\r\n"));

        QTest::keyClick(f.Text1, Qt::Key_End);
        QTest::keyClicks(f.Text1, QStringLiteral("x"));
        QTest::keyClick(f.Text1, Qt::Key_Home);
        QTest::keyClick(f.Text1, Qt::Key_Delete);
        // A character typed at the end and one deleted at the start both leave the override in the
        // text.
        QCOMPARE(f.Text1->text(), path.mid(1) + u'x');
        // After the first character is gone, the folder takes folder.size() - 1, the slash 1,
        // "invoice" 7, so folder.size() + 7 is before the box and + 8 is after it.
        f.Text1->setCursorPosition(static_cast<int>(folder.size() + 8)); // after the box
        QTest::keyClick(f.Text1, Qt::Key_Backspace);
        // Backspace after the box removes the hidden override itself.
        QCOMPARE(f.Text1->text(), path.mid(1).remove(QChar(0x202E)) + u'x');
        // Undo restores the override; the next two undos take back the Delete and the typed x.
        f.Text1->undo();
        QCOMPARE(f.Text1->text(), path.mid(1) + u'x');
        f.Text1->undo();
        f.Text1->undo();
        QCOMPARE(f.Text1->text(), path);
        // Moves the cursor to the end without selecting.
        f.Text1->end(false);
        // U+2067, a right-to-left isolate, typed in: kept in the text and shown as a box.
        f.Text1->insert(QString::fromUtf16(u"\u2067y"));
        QCOMPARE(f.Text1->text(), path + QString::fromUtf16(u"\u2067y"));
        QCOMPARE(f.Text1->QLineEdit::text(),
                 folder + u'/' + shownName + QString::fromUtf16(u"\u25AFy"));
        // Each control character is shown as one box, so the cursor ends at the end of the shown
        // text.
        QCOMPARE(f.Text1->cursorPosition(), f.Text1->QLineEdit::text().size());
    }
};

// Creates the QApplication the widgets need and runs every test function in order.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
