// The main window's lists follow the disk: files and directories created, removed and renamed
// while they are shown, and the open directory itself going away.

#include "filenames.h"
#include "form1.h"
#include "form2.h"
#include "readsupport.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QStringList rows(const QAbstractItemModel *model) {
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names.append(model->index(r, 0).data().toString());
    return names;
}

QStringList dirRows(const DirList *list) {
    return rows(list->model());
}

void touch(const QString &path) {
    writeFixture(path, "x\n");
}
} // namespace

class TestLists : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QString root; // the temporary directory, canonical

    Form1 &main() { return mainWindow(); }

    // Directories are read on another thread: the lists show one once it is in.
    void open(const QString &path) {
        main().Dir1->setPath(path);
        QTRY_COMPARE(main().File1->path(), path);
    }

  private slots:
    void initTestCase() { useInstantClock(); }
    // Each test gets a fresh tree: sub/deeper, a.txt and c.txt. The window starts open there, so
    // File1 shows a.txt and c.txt, and Dir1 shows sub under the ancestors.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        root = QDir(dir->path()).canonicalPath();
        QVERIFY(QDir(root).mkpath(QStringLiteral("sub/deeper")));
        touch(root + QStringLiteral("/a.txt"));
        touch(root + QStringLiteral("/c.txt"));
        // The capture lives only until init returns, so it spans the window's start and the first
        // opening and no further.
        ReportCapture capture;
        startAndSettle<Form1>();
        open(root);
    }
    // Forms are unloaded before the temporary tree is deleted, so that no list is still showing it
    // when it goes.
    void cleanup() {
        unloadAllForms();
        dir.reset();
    }

    // A refresh keeps the selection and the path field, and raises no Click and no Change.
    void filesComeAndGo() {
        FileList *files = main().File1;
        QCOMPARE(rows(files->model()), (QStringList{"a.txt", "c.txt"}));
        // Row 1 is c.txt. Clicking it selects it and fills the path field with the full path,
        // which the refreshes below must leave alone.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualRect(files->model()->index(1, 0)).center());
        const QString field = main().Text1->text();
        QCOMPARE(field, root + QStringLiteral("/c.txt"));
        // The spies are made after the click, so they count only what the refreshes raise.
        QSignalSpy clicks(files, &FileList::fileClicked);
        QSignalSpy changes(main().Dir1, &DirList::changed);

        touch(root + QStringLiteral("/b.txt"));
        QTRY_COMPARE(rows(files->model()), (QStringList{"a.txt", "b.txt", "c.txt"}));
        // b.txt sorts above c.txt and moves it from row 1 to row 2. The selection must follow the
        // name, not the row.
        QCOMPARE(files->fileName(), QStringLiteral("c.txt"));
        QVERIFY(QFile::remove(root + QStringLiteral("/a.txt")));
        QTRY_COMPARE(rows(files->model()), (QStringList{"b.txt", "c.txt"}));
        QVERIFY(QFile::rename(root + QStringLiteral("/b.txt"), root + QStringLiteral("/z.txt")));
        QTRY_COMPARE(rows(files->model()), (QStringList{"c.txt", "z.txt"}));
        QCOMPARE(files->fileName(), QStringLiteral("c.txt"));
        QCOMPARE(main().Text1->text(), field);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(changes.count(), 0);
    }

    void scrollPositionIsKept() {
        FileList *files = main().File1;
        // These 300 names, f000 to f299, plus a.txt and c.txt give 302 rows. zz.txt then sorts
        // last, as row 303, so no row above the view shifts.
        for (int i = 0; i < 300; ++i)
            touch(root + QStringLiteral("/f%1.txt").arg(i, 3, 10, QLatin1Char('0')));
        QTRY_COMPARE(files->model()->rowCount(), 302);
        QScrollBar *bar = files->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // Half the maximum keeps the value away from both ends, where clamping alone would make it
        // look kept.
        bar->setValue(bar->maximum() / 2);
        const int scroll = bar->value();
        touch(root + QStringLiteral("/zz.txt"));
        QTRY_COMPARE(files->model()->rowCount(), 303);
        QCOMPARE(bar->value(), scroll);
    }

    void directoriesComeAndGo() {
        DirList *dirs = main().Dir1;
        // Dir1 lists "/" and each part of root before root's subdirectories. A root of /tmp/x has
        // two slashes and three ancestor rows ("/", "tmp", "x"), so count + 1 of them are dropped.
        const int ancestors = static_cast<int>(root.count(u'/')) + 1; // "/" and each part
        QCOMPARE(dirRows(dirs).mid(ancestors), QStringList{"sub"});
        QSignalSpy changes(dirs, &DirList::changed);
        QVERIFY(QDir(root).mkdir(QStringLiteral("new")));
        QTRY_COMPARE(dirRows(dirs).mid(ancestors), (QStringList{"new", "sub"}));
        QVERIFY(QDir(root).rename(QStringLiteral("new"), QStringLiteral("renamed")));
        QTRY_COMPARE(dirRows(dirs).mid(ancestors), (QStringList{"renamed", "sub"}));
        QVERIFY(QDir(root).rmdir(QStringLiteral("renamed")));
        QTRY_COMPARE(dirRows(dirs).mid(ancestors), QStringList{"sub"});
        QCOMPARE(dirs->path(), root);
        QCOMPARE(changes.count(), 0);
    }

    // The open directory removed, or renamed: the lists move up to what is still there.
    void openDirectoryGoes_data() {
        QTest::addColumn<bool>("rename");
        QTest::newRow("removed") << false;
        QTest::newRow("renamed") << true;
    }
    void openDirectoryGoes() {
        QFETCH(bool, rename);
        const QString deeper = root + QStringLiteral("/sub/deeper");
        open(deeper);
        QSignalSpy changes(main().Dir1, &DirList::changed);
        if (rename)
            QVERIFY(QDir(root).rename(QStringLiteral("sub/deeper"), QStringLiteral("sub/moved")));
        else
            QVERIFY(QDir(root).rmdir(QStringLiteral("sub/deeper")));
        QTRY_COMPARE(main().Dir1->path(), root + QStringLiteral("/sub"));
        // Exactly one Change is raised for the move up, unlike a refresh, which raises none.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(main().File1->path(), root + QStringLiteral("/sub")); // through Dir1_Change
    }

    // The lists follow the open directory by its path: removed and made again, or replaced by a
    // symbolic link to another directory, it is the new one that is shown and followed.
    void directoryReplacedUnderItsPath_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("removed and made again") << false;
        QTest::newRow("replaced by a link") << true;
    }
    void directoryReplacedUnderItsPath() {
        QFETCH(bool, link);
        const QString d = root + QStringLiteral("/d");
        const QString elsewhere = root + QStringLiteral("/elsewhere");
        QVERIFY(QDir(root).mkpath(QStringLiteral("d/old-sub")));
        QVERIFY(QDir(root).mkdir(QStringLiteral("elsewhere")));
        touch(d + QStringLiteral("/a-old.txt"));
        open(d);
        QTRY_COMPARE(rows(main().File1->model()), QStringList{"a-old.txt"});
        QSignalSpy changes(main().Dir1, &DirList::changed);
        if (link) {
            QVERIFY(QDir(root).rename(QStringLiteral("d"), QStringLiteral("d.old")));
            // The link target is relative, so it resolves against root and d then points at
            // root/elsewhere.
            QVERIFY(QFile::link(QStringLiteral("elsewhere"), d));
            touch(elsewhere + QStringLiteral("/a.txt"));
        } else {
            QVERIFY(QDir(d).removeRecursively());
            QVERIFY(QDir(root).mkdir(QStringLiteral("d")));
            touch(d + QStringLiteral("/a.txt"));
        }
        const QString now = link ? elsewhere : d; // where new entries are made
        QTRY_COMPARE(rows(main().File1->model()), QStringList{"a.txt"});
        // Neither the new d nor elsewhere has subdirectories, so old-sub must be gone from Dir1
        // past d's ancestors.
        QTRY_COMPARE(dirRows(main().Dir1).mid(static_cast<int>(d.count(u'/')) + 1), QStringList{});
        // Followed from now on.
        touch(now + QStringLiteral("/0-b.txt"));
        QVERIFY(QDir(now).mkdir(QStringLiteral("0-sub")));
        QTRY_COMPARE(rows(main().File1->model()), (QStringList{"0-b.txt", "a.txt"}));
        QTRY_COMPARE(dirRows(main().Dir1).mid(static_cast<int>(d.count(u'/')) + 1),
                     QStringList{"0-sub"});
        // The lists keep the path as opened, d, even when it now resolves through a link to
        // elsewhere.
        QCOMPARE(main().Dir1->path(), d);
        QCOMPARE(main().File1->path(), d);
        QCOMPARE(changes.count(), 0);
    }

    // A name of bytes that are not UTF-8 is listed legibly and opens and starts exactly.
    void namesOfAnyBytes() {
        // The names are built as raw bytes, so bytes that are not UTF-8 reach the file system
        // unchanged.
        const QByteArray base = QFile::encodeName(root) + '/';
        const QByteArray odd = base + "\xff\xfe.txt";
        const QByteArray script = base + "run\xff.sh";
        const QByteArray marker = base + "marker";
        const auto write = [](const QByteArray &path, const QByteArray &content, mode_t mode) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, content.constData(), content.size()), content.size());
            ::close(fd);
        };
        write(odd, "odd\n", 0644);
        write(script, "#!/bin/sh\necho started > '" + marker + "'\n", 0755);
        FileList *files = main().File1;
        QTRY_COMPARE(rows(files->model()),
                     (QStringList{"a.txt", "c.txt", QStringLiteral("run\uFFFD.sh"),
                                  QStringLiteral("\uFFFD\uFFFD.txt")}));

        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualRect(files->model()->index(3, 0)).center());
        // The field's text must encode back to the exact bytes, not to the replacement characters
        // it displays.
        QCOMPARE(encodeFileName(main().Text1->text()), odd);
        QTest::mouseClick(main().Command2, Qt::LeftButton);
        waitForReads();
        // The file's single "\n" arrives in Form2 as "\r\n".
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("odd\r\n"));

        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualRect(files->model()->index(2, 0)).center());
        QCOMPARE(encodeFileName(main().Text1->text()), script);
        QTest::mouseClick(main().Command1, Qt::LeftButton);
        // The marker appears only if the script was started under its exact byte name.
        QTRY_VERIFY(::access(marker.constData(), F_OK) == 0);
    }

    // A directory whose name is not UTF-8 is followed for changes as any other.
    void directoryOfAnyBytesIsFollowed() {
        const QByteArray odd = QFile::encodeName(root) + "/dir\xff";
        QCOMPARE(::mkdir(odd.constData(), 0755), 0);
        // decodeFileName turns the bytes into the path the lists use, and open waits until File1
        // reports that same path.
        open(decodeFileName(odd));
        // open has already waited for the listing, so the empty directory is checked at once.
        QCOMPARE(rows(main().File1->model()), QStringList{});
        // The file is made through the raw byte path, not through Qt, so the watch must be on the
        // undecodable name.
        const int fd = ::open((odd + "/new.txt").constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        QTRY_COMPARE(rows(main().File1->model()), QStringList{"new.txt"});
    }

    // Tabbing into the file list makes its first entry current without selecting it; the
    // first Down selects that entry, and the path field follows.
    void firstDownSelectsTheFirstFile() {
        FileList *files = main().File1;
        files->setFocus();
        // Taking focus makes the first entry current but selects nothing, so fileName stays empty
        // until the first key.
        QVERIFY(files->fileName().isEmpty());
        QTest::keyClick(files, Qt::Key_Down);
        QCOMPARE(files->fileName(), QStringLiteral("a.txt"));
        QCOMPARE(main().Text1->text(), root + QStringLiteral("/a.txt"));
        QTest::keyClick(files, Qt::Key_Down);
        QCOMPARE(files->fileName(), QStringLiteral("c.txt"));
    }
};

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
