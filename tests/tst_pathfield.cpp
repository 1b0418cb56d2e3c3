// The path field as a run box: the history of command lines, the completion popup (its folders
// listed off the window's thread: this test program defines `opendir` to hold one folder's
// listing), the start in a terminal, and what became of a started program.
#include "form1.h"
#include "launch.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <dirent.h>
#include <dlfcn.h>
#include <mutex>

namespace {
// opendir on this path waits until released, or for `heldSeconds` at most.
std::mutex holdMutex;
std::condition_variable holdReleased;
QByteArray heldPath;
bool released = false;
constexpr int heldSeconds = 10;

void hold(const QByteArray &path) {
    const std::lock_guard lock(holdMutex);
    heldPath = path;
    released = false;
}
void release() {
    {
        const std::lock_guard lock(holdMutex);
        released = true;
        heldPath.clear();
    }
    holdReleased.notify_all();
}
} // namespace

extern "C" DIR *opendir(const char *name) {
    static const auto next =
        reinterpret_cast<DIR *(*)(const char *)>(::dlsym(RTLD_NEXT, "opendir"));
    {
        std::unique_lock lock(holdMutex);
        if (!heldPath.isEmpty() && heldPath == name)
            holdReleased.wait_for(lock, std::chrono::seconds(heldSeconds), [] { return released; });
    }
    return next(name);
}

namespace {

QString writeExecutable(const QString &path, const QByteArray &text) {
    writeFixture(path, text);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

QStringList shown(QCompleter *completer) {
    QStringList rows;
    if (!completer->popup()->isVisible())
        return rows;
    const QAbstractItemModel *model = completer->completionModel();
    for (int i = 0; i < model->rowCount(); ++i)
        rows.append(model->index(i, 0).data().toString());
    return rows;
}

QCompleter *completerOf(Form1 &f) {
    return f.Text1->findChild<QCompleter *>();
}
} // namespace

class TestPathField : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<CurrentDirectory> cwd;

  private slots:
    void initTestCase() {
        useInstantClock();
        setEarlyEndSecondsForTesting(3);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("files/alps")));
        writeFixture(dir.filePath(QStringLiteral("files/alpha.txt")), "a\n");
        writeFixture(dir.filePath(QStringLiteral("files/beta.txt")), "b\n");
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("held")));
        writeExecutable(dir.filePath(QStringLiteral("bin/zorvtest-one")), "#!/bin/sh\n");
        writeExecutable(dir.filePath(QStringLiteral("held/zorvtest-held")), "#!/bin/sh\n");
        cwd = std::make_unique<CurrentDirectory>(dir.path());
    }
    void init() {
        startAndSettle<Form1>();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow()));
        mainWindow().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow()));
    }
    void cleanup() {
        release();
        unloadAllForms();
    }
    void cleanupTestCase() { cwd.reset(); }

    // Up and Down bring back this run's command lines; Down past the newest, what was typed.
    void historyRecallsEarlierCommandLines() {
        const ReportCapture capture;
        Form1 &f = mainWindow();
        for (const QString &line :
             {QStringLiteral("/bin/true one"), QStringLiteral("/bin/true two"),
              QStringLiteral("/bin/true two"), QString()}) {
            f.Text1->setText(line);
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        }
        f.Text1->setFocus();
        f.Text1->setText(QStringLiteral("half typed"));
        QTest::keyClick(f.Text1, Qt::Key_Up);
        QCOMPARE(f.Text1->text(), QStringLiteral("/bin/true two"));
        QTest::keyClick(f.Text1, Qt::Key_Up); // the repeated line is there once
        QCOMPARE(f.Text1->text(), QStringLiteral("/bin/true one"));
        QTest::keyClick(f.Text1, Qt::Key_Up);
        QCOMPARE(f.Text1->text(), QStringLiteral("/bin/true one"));
        QTest::keyClick(f.Text1, Qt::Key_Down);
        QCOMPARE(f.Text1->text(), QStringLiteral("/bin/true two"));
        QTest::keyClick(f.Text1, Qt::Key_Down);
        QCOMPARE(f.Text1->text(), QStringLiteral("half typed"));
        QTRY_COMPARE(capture.reports.size(), 1); // the empty line's, which is not kept
    }

    // File and folder names complete a word with a slash: Down picks, Enter takes, and a
    // folder taken goes on into that folder.
    void completesFileNames() {
        Form1 &f = mainWindow();
        QCompleter *completer = completerOf(f);
        QVERIFY(completer);
        f.Text1->setFocus();
        QTest::keyClicks(f.Text1, QStringLiteral("cat files/al"));
        QTRY_COMPARE(shown(completer), (QStringList{"files/alpha.txt", "files/alps/"}));
        QCOMPARE(completer->popup()->accessibleName(), QStringLiteral("Completions"));
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QCOMPARE(f.Text1->text(), QStringLiteral("cat files/alps/"));
        QTest::keyClicks(f.Text1, QStringLiteral("x"));
        QTRY_VERIFY(!completer->popup()->isVisible()); // an empty folder offers nothing
        // An absolute path.
        f.Text1->setText(QString());
        QTest::keyClicks(f.Text1, dir.filePath(QStringLiteral("files/b")));
        QTRY_COMPARE(shown(completer), QStringList{dir.filePath(QStringLiteral("files/beta.txt"))});
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Enter);
        QCOMPARE(f.Text1->text(), dir.filePath(QStringLiteral("files/beta.txt")));
    }

    // Keys that come together, before the window's loop has turned: the popup shown for the
    // earlier text must not take Up from the history.
    void upAfterKeysThatCameTogether() {
        Form1 &f = mainWindow();
        QCompleter *completer = completerOf(f);
        f.Text1->setText(QStringLiteral("/bin/true"));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        f.Text1->setText(QString());
        f.Text1->setFocus();
        QTest::keyClicks(f.Text1, QStringLiteral("cat files/al"));
        QTRY_VERIFY(completer->popup()->isVisible());
        // Each key goes where the application sends it: to the popup while one is shown.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_X, Qt::Key_Up}) {
            QWidget *popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : f.Text1, key);
        }
        QCOMPARE(f.Text1->text(), QStringLiteral("/bin/true"));
    }

    // Tab moves the focus on, as the window's focus order says, with the popup shown or not.
    void tabMovesTheFocus() {
        Form1 &f = mainWindow();
        QCompleter *completer = completerOf(f);
        f.activateWindow();
        f.Text1->setFocus();
        QTest::keyClicks(f.Text1, QStringLiteral("files/"));
        QTRY_VERIFY(completer->popup()->isVisible());
        QTest::keyClick(completer->popup(), Qt::Key_Tab);
        QTRY_VERIFY(f.Command2->hasFocus());
        QVERIFY(!completer->popup()->isVisible());
        QCOMPARE(f.Text1->text(), QStringLiteral("files/"));
    }

    // The first word completes to programs in the absolute folders of PATH; a folder whose
    // listing hangs holds up neither typing nor the others' names.
    void completesProgramNamesWhileAFolderHangs() {
        const QByteArray held = QFile::encodeName(dir.filePath(QStringLiteral("held")));
        const Environment path("PATH", held + ":bin:" + QFile::encodeName(dir.filePath("bin")));
        hold(held);
        Form1 &f = mainWindow();
        QCompleter *completer = completerOf(f);
        f.Text1->setFocus();
        QElapsedTimer typing;
        typing.start();
        QTest::keyClicks(f.Text1, QStringLiteral("zorvtest"));
        QTRY_COMPARE(shown(completer), QStringList{"zorvtest-one"});
        QTest::keyClicks(f.Text1, QStringLiteral("-"));
        QCOMPARE(f.Text1->text(), QStringLiteral("zorvtest-"));
        // The held listing lasts heldSeconds unless released: typing waited for none of it.
        QVERIFY2(typing.elapsed() < heldSeconds * 1000 / 2,
                 qPrintable(QString::number(typing.elapsed())));
        release();
        QTRY_COMPARE(shown(completer), (QStringList{"zorvtest-held", "zorvtest-one"}));
        // A later word without a slash is an argument: nothing offered.
        QTest::keyClicks(f.Text1, QStringLiteral("one zorv"));
        QTRY_VERIFY(!completer->popup()->isVisible());
    }

    // Shift+click and Shift+Enter start the line in the terminal; a plain click does not.
    void shiftStartsInATerminal() {
        const QString marker = dir.filePath(QStringLiteral("terminal-args"));
        const QString terminal = writeExecutable(dir.filePath(QStringLiteral("stand-in-terminal")),
                                                 "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" +
                                                     QFile::encodeName(marker) + "'; done\n");
        const QString ran = dir.filePath(QStringLiteral("ran"));
        const QString program =
            writeExecutable(dir.filePath(QStringLiteral("prog.sh")),
                            "#!/bin/sh\necho \"$1\" >> '" + QFile::encodeName(ran) + "'\n");
        const Environment named("TERMINAL", QFile::encodeName(terminal));
        const ReportCapture capture;
        Form1 &f = mainWindow();
        QVERIFY(f.Command1->toolTip().contains(QStringLiteral("Shift+click")));
        f.Text1->setText(QStringLiteral("./prog.sh plain"));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QTRY_COMPARE(readLines(ran), QStringList{"plain"});
        f.Text1->setText(QStringLiteral("./prog.sh clicked"));
        QTest::mouseClick(f.Command1, Qt::LeftButton, Qt::ShiftModifier);
        QTRY_COMPARE(readLines(marker), (QStringList{"-e", "./prog.sh", "clicked"}));
        f.Text1->setText(QStringLiteral("./prog.sh entered"));
        f.Command1->setFocus();
        QTest::keyClick(f.Command1, Qt::Key_Return, Qt::ShiftModifier);
        QTRY_COMPARE(readLines(marker),
                     (QStringList{"-e", "./prog.sh", "clicked", "-e", "./prog.sh", "entered"}));
        QTest::qWait(300);
        QCOMPARE(readLines(ran), QStringList{"plain"}); // the stand-in started no program
        QCOMPARE(capture.reports, (QList<QPair<QString, QString>>{}));
    }

    // A program that fails at once is told of over the main window; one that ends well is not.
    void earlyFailureIsReported() {
        const QString failing =
            writeExecutable(dir.filePath(QStringLiteral("fails.sh")),
                            "#!/bin/sh\necho 'cannot find config' >&2\nexit 3\n");
        const QString fine = writeExecutable(dir.filePath(QStringLiteral("fine.sh")),
                                             "#!/bin/sh\necho 'a warning' >&2\n");
        const ReportCapture capture;
        Form1 &f = mainWindow();
        f.Text1->setText(fine);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        f.Text1->setText(failing);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        QTRY_COMPARE(capture.reports.size(), 1);
        QCOMPARE(capture.reports[0].first, QStringLiteral("ZORV 2.1"));
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(QStringLiteral("ended with status 3.")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("cannot find config")), qPrintable(message));
        QVERIFY(QTest::qWaitFor([] { return watchedProgramsForTesting() == 0; }, 30000));
        QCOMPARE(capture.reports.size(), 1);
    }
};

QTEST_MAIN(TestPathField)
#include "tst_pathfield.moc"
