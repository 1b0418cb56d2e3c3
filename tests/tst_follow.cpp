// The reader and its file on disk: a change told in a line with a "Reload" button, and Follow,
// which adds what is written to the file as it comes, follows the file by name when it is
// replaced, and reads it again when it is cut short. This test program defines
// `inotify_add_watch` itself, so that the kernel can be made to refuse to watch files.
#include "accessibleevents.h"
#include "filenotice.h"
#include "form1.h"
#include "form2.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/inotify.h>

namespace {
std::atomic<bool> refuseFileWatches = false; // as when the kernel's limit of watches is reached
} // namespace

extern "C" int inotify_add_watch(int fd, const char *path, uint32_t mask) {
    using Real = int (*)(int, const char *, uint32_t);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "inotify_add_watch"));
    if (refuseFileWatches && !(mask & IN_ONLYDIR)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, path, mask);
}

namespace {

void appendTo(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size())
        qFatal("cannot append to %s", qPrintable(path));
}

QByteArray numberedLines(const QByteArray &word, int from, int to) {
    QByteArray lines;
    for (int i = from; i <= to; ++i)
        lines += word + ' ' + QByteArray::number(i) + '\n';
    return lines;
}

} // namespace

class TestFollow : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    Form2 &reader() { return form<Form2>(); }
    // The notice as it reads, without the marks that isolate the file's name.
    QString notice() {
        QString text = reader().notice->message();
        text.remove(QChar(0x2068)).remove(QChar(0x2069));
        return text;
    }
    qsizetype lineCount() { return reader().Text1->lines().lineCount(); }
    QString lastLine() { return reader().Text1->lines().line(lineCount() - 2).toString(); }
    // Views `path` anew, with following as asked.
    void view(const QString &path, bool following) {
        viewTextFile(path);
        Form2 &r = reader();
        r.followCommand->setChecked(following);
        QCOMPARE(r.follower()->path(), QFileInfo(path).absoluteFilePath());
        QTRY_VERIFY(r.follower()->isReady());
    }

  private slots:
    void initTestCase() {
        useInstantClock();
        startAndSettle<Form1>();
        while (QWidget *message = QApplication::activeModalWidget())
            message->close(); // the splash picture is missing here: its message holds the keys
    }
    void cleanupTestCase() { unloadAllForms(); }
    void cleanup() {
        if (form<Form2>().isVisible())
            reader().followCommand->setChecked(false);
    }

    void changeWithFollowOffIsToldAndReloadReadsIt() {
        const QString path = dir.filePath(QStringLiteral("changing.log"));
        writeFixture(path, numberedLines("line", 1, 5));
        struct Seen {
            QAccessible::Event type;
            QObject *object;
        };
        QList<Seen> events;
        setAccessibleEventHook([&](QAccessibleEvent *e) {
            events.append({e->type(), e->object()});
        });
        view(path, false);
        Form2 &r = reader();
        QVERIFY(r.notice->isHidden());
        QVERIFY(!r.followCommand->isChecked()); // off at start

        appendTo(path, "line 6\n");
        QTRY_VERIFY(r.notice->isVisible());
        QCOMPARE(notice(), QStringLiteral("“changing.log” has changed on disk since "
                                          "it was read."));
        QVERIFY(r.notice->reloadButton()->isVisible());
        QCOMPARE(lineCount(), 6); // the text is not touched until the user asks
        // A screen reader is told, as an alert.
        QVERIFY(std::any_of(events.cbegin(), events.cend(), [&](const Seen &s) {
            return s.type == QAccessible::Alert && s.object == r.notice->label();
        }));
        setAccessibleEventHook({});
        // The notice's button is reached with Tab from the text.
        r.Text1->setFocus();
        QTest::keyClick(r.Text1, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(r.notice->reloadButton()));
        QTest::keyClick(r.notice->reloadButton(), Qt::Key_Space);
        waitForReads();
        QTRY_COMPARE(lineCount(), 7);
        QCOMPARE(lastLine(), QStringLiteral("line 6"));
        QVERIFY(r.notice->isHidden());

        // Written in place, the same size: told as well.
        QTest::qWait(20); // a later time of change
        writeFixture(path, numberedLines("LINE", 1, 6));
        QTRY_VERIFY(r.notice->isVisible());
        QCOMPARE(r.Text1->lines().line(0).toString(), QStringLiteral("line 1"));
    }

    void followAddsWhatIsAppended() {
        const QString path = dir.filePath(QStringLiteral("app.log"));
        writeFixture(path, numberedLines("line", 1, 200));
        view(path, false);
        Form2 &r = reader();
        QVERIFY(QTest::qWaitForWindowActive(&r));
        r.Command1->setFocus();
        QTest::keyClick(r.Command1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(r.followCommand->isChecked());
        QVERIFY(r.Text1->commands().contains(r.followCommand)); // in the context menu
        // Its state shows.
        QTRY_COMPARE(notice(),
                     QStringLiteral("Following “app.log”: lines written to it are added as they "
                                    "come."));

        // At the end, the view stays at the end.
        r.Text1->scrollToLine(lineCount());
        QVERIFY(r.Text1->isAtEnd());
        const qsizetype endLine = r.Text1->firstVisibleLine();
        QVERIFY(endLine > 150);
        r.Text1->setSelection(r.Text1->lines().lineStart(190), r.Text1->lines().lineStart(190));
        appendTo(path, numberedLines("line", 201, 230));
        QTRY_COMPARE(lineCount(), 231);
        QCOMPARE(lastLine(), QStringLiteral("line 230"));
        QVERIFY(r.Text1->isAtEnd());
        QCOMPARE(r.Text1->firstVisibleLine(), endLine + 30);
        QCOMPARE(r.Text1->lines().lineOf(r.Text1->cursorPosition()), 190); // the caret stays

        // Elsewhere, the view stays put.
        r.Text1->scrollToLine(40);
        appendTo(path, numberedLines("line", 231, 260));
        QTRY_COMPARE(lineCount(), 261);
        QCOMPARE(r.Text1->firstVisibleLine(), 40);
        QVERIFY(!r.Text1->isAtEnd());
        QCOMPARE(r.Text1->lines().line(40).toString(), QStringLiteral("line 41"));

        // Off again: a change is only told.
        QTest::keyClick(r.Command1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!r.followCommand->isChecked());
        appendTo(path, "line 261\n");
        QTRY_VERIFY(r.notice->reloadButton()->isVisible());
        QCOMPARE(lineCount(), 261);
        // On: what came meanwhile is added.
        r.followCommand->setChecked(true);
        QTRY_COMPARE(lineCount(), 262);
        QCOMPARE(lastLine(), QStringLiteral("line 261"));
    }

    void followFollowsTheNameAndReadsACutFileAgain() {
        const QString path = dir.filePath(QStringLiteral("rotated.log"));
        writeFixture(path, numberedLines("old", 1, 100));
        view(path, true);
        Form2 &r = reader();
        r.Text1->scrollToLine(lineCount());

        // Rotated: the old file renamed, a new one made under the name.
        QVERIFY(QFile::rename(path, path + QStringLiteral(".1")));
        QTRY_COMPARE(notice(),
                     QStringLiteral("“rotated.log” is no longer there: it is followed again when "
                                    "a file of that name appears."));
        writeFixture(path, numberedLines("new", 1, 3));
        waitForReads();
        QTRY_COMPARE(r.Text1->text(), QString::fromLatin1("new 1\r\nnew 2\r\nnew 3\r\n"));
        QTRY_COMPARE(notice(),
                     QStringLiteral("“rotated.log” was replaced by a new file of the same name: "
                                    "the new file is shown and followed."));
        // The new file is the one followed (its own writes are seen); the old one no longer.
        appendTo(path, "new 4\n");
        QTRY_COMPARE(lineCount(), 5);
        QCOMPARE(lastLine(), QStringLiteral("new 4"));
        appendTo(path + QStringLiteral(".1"), "old 101\n");
        appendTo(path, "new 5\n");
        QTRY_COMPARE(lineCount(), 6);
        QCOMPARE(lastLine(), QStringLiteral("new 5"));

        // Replaced in one step (renamed over it), with the view not at the end.
        writeFixture(path + QStringLiteral(".tmp"), numberedLines("newer", 1, 200));
        QVERIFY(std::rename(qPrintable(path + QStringLiteral(".tmp")), qPrintable(path)) == 0);
        QTRY_COMPARE(lineCount(), 201);
        r.Text1->scrollToLine(lineCount());
        QVERIFY(r.Text1->isAtEnd());
        const qsizetype endLine = r.Text1->firstVisibleLine();
        r.Text1->scrollToLine(10);

        // Cut short (as copytruncate does): read again, and said so; the view stays put.
        QFile cut(path);
        QVERIFY(cut.resize(numberedLines("newer", 1, 150).size()));
        waitForReads();
        QTRY_COMPARE(lineCount(), 151);
        QTRY_COMPARE(notice(), QStringLiteral("“rotated.log” got shorter: it was read again."));
        QCOMPARE(r.Text1->firstVisibleLine(), 10);
        QCOMPARE(lastLine(), QStringLiteral("newer 150"));
        // Cut at the end, it stays at the end.
        r.Text1->scrollToLine(lineCount());
        QVERIFY(r.Text1->isAtEnd());
        QVERIFY(cut.resize(numberedLines("newer", 1, 120).size()));
        waitForReads();
        QTRY_COMPARE(lineCount(), 121);
        QVERIFY(r.Text1->isAtEnd());
        QVERIFY(r.Text1->firstVisibleLine() < endLine);
        // And what is written after the cut is added.
        appendTo(path, "newer 121\n");
        QTRY_COMPARE(lineCount(), 122);
        QCOMPARE(lastLine(), QStringLiteral("newer 121"));
    }

    // A character and a CR LF that the writer's writes cut in two come out whole; so does a last
    // line written in parts.
    void cutCharactersAndLineEndsComeOutWhole() {
        const QString path = dir.filePath(QStringLiteral("parts.log"));
        writeFixture(path, "start\n");
        view(path, true);
        Form2 &r = reader();
        appendTo(path, "x\xC3");
        QTRY_COMPARE(r.Text1->text(), QString::fromUtf8("start\r\nx\r\n"));
        appendTo(path, "\xA9y\r");
        QTRY_COMPARE(r.Text1->text(), QString::fromUtf8("start\r\nx\u00E9y\r\n"));
        appendTo(path, "\nz");
        QTRY_COMPARE(r.Text1->text(), QString::fromUtf8("start\r\nx\u00E9y\r\nz\r\n"));
        appendTo(path, "\xF0\x9F");
        appendTo(path, "\x98\x80\r");
        QTRY_COMPARE(r.Text1->text(), QString::fromUtf8("start\r\nx\u00E9y\r\nz\U0001F600\r\n"));
        appendTo(path, "\nend\n");
        QTRY_COMPARE(r.Text1->text(),
                     QString::fromUtf8("start\r\nx\u00E9y\r\nz\U0001F600\r\nend\r\n"));
        QCOMPARE(lineCount(), 5);
        QVERIFY(r.notice->reloadButton()->isHidden()); // all of it followed, nothing read again
    }

    void userEditsAreKeptWhenTheFileGrows() {
        const QString path = dir.filePath(QStringLiteral("edited.log"));
        writeFixture(path, numberedLines("line", 1, 10));
        view(path, true);
        Form2 &r = reader();
        const qsizetype at = r.Text1->lines().lineStart(2);
        r.Text1->setSelection(at, at);
        r.Text1->setFocus();
        QTest::keyClicks(r.Text1, QStringLiteral("EDIT "));
        QCOMPARE(r.Text1->lines().line(2).toString(), QStringLiteral("EDIT line 3"));
        appendTo(path, "line 11\n");
        QTRY_COMPARE(lineCount(), 12);
        QCOMPARE(r.Text1->lines().line(2).toString(), QStringLiteral("EDIT line 3"));
        QCOMPARE(lastLine(), QStringLiteral("line 11"));
        // The edit is still the user's to undo; what was added stays.
        r.Text1->undo();
        QCOMPARE(r.Text1->lines().line(2).toString(), QStringLiteral("line 3"));
        QCOMPARE(lastLine(), QStringLiteral("line 11"));
    }

    // Last: the reader's watch tells a refusal once in its life.
    void aFileTheKernelWillNotWatchIsSaidSo() {
        refuseFileWatches = true;
        const auto restore = qScopeGuard([] { refuseFileWatches = false; });
        const QString path = dir.filePath(QStringLiteral("unwatched.log"));
        writeFixture(path, numberedLines("line", 1, 3));
        view(path, true);
        Form2 &r = reader();
        QTRY_COMPARE(notice(), QStringLiteral("Changes to “unwatched.log” cannot be followed: the "
                                              "system's limit of watched files is reached. F5 "
                                              "reads the file again."));
        QVERIFY(r.follower()->isRefused());
        // Following on or off, it stays said; F5 still reads the file.
        r.followCommand->setChecked(false);
        QVERIFY(notice().startsWith(QStringLiteral("Changes to")));
        appendTo(path, "line 4\n");
        emit r.reloadAsked();
        waitForReads();
        QTRY_COMPARE(lineCount(), 5);
    }
};

QTEST_MAIN(TestFollow)
#include "tst_follow.moc"
