#include "filenames.h"
#include "form1.h"
#include "form2.h"
#include "readsupport.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Drags `uriList` onto `target` and drops it there, as a file manager does (with the URLs as
// plain text too); true when the drag was taken.
bool dropOn(QWidget *target, const QByteArray &uriList) {
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList);
    data.setText(QString::fromUtf8(uriList));
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
} // namespace

// Files dropped from other programs on the path field and on the reader.
class TestFileDrops : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QByteArray dirBytes; // the folder as the system names it
    QByteArray dirUrl;   // and as a file URL

    Form1 &main() { return mainWindow(); }
    QByteArray fileBytes(const QByteArray &name) const { return dirBytes + '/' + name; }

  private slots:
    void initTestCase() {
        useInstantClock();
        dirBytes = encodeFileName(dir.path());
        dirUrl = "file://" + QUrl::toPercentEncoding(QString::fromUtf8(dirBytes), "/");
        for (const auto &[name, text] : {std::pair<QByteArray, QByteArray>{"first.txt", "first\n"},
                                         {"with space.txt", "space\n"},
                                         {"a\xFF"
                                          "b.txt",
                                          "ff\n"}}) {
            // By its bytes: a name that is not UTF-8 cannot go through QFile.
            const int fd = ::open(fileBytes(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, text.constData(), text.size()), text.size());
            ::close(fd);
        }
        startAndSettle<Form1>();
    }
    void cleanupTestCase() {
        unloadAllForms();
        ::unlink(fileBytes("a\xFF"
                           "b.txt")
                     .constData()); // QTemporaryDir cannot name it
    }

    void localFiles_data() {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QByteArray>("name"); // of the file it names, as bytes
        QTest::addColumn<QString>("text");    // of that file, as the reader shows it
        QTest::newRow("escaped space")
            << QByteArray("/with%20space.txt") << QByteArray("with space.txt") << "space\r\n";
        QTest::newRow("literal space")
            << QByteArray("/with space.txt") << QByteArray("with space.txt") << "space\r\n";
        QTest::newRow("byte 0xFF") << QByteArray("/a%FFb.txt")
                                   << QByteArray("a\xFF"
                                                 "b.txt")
                                   << "ff\r\n";
        QTest::newRow("two files: the first") << QByteArray("/first.txt\r\nfile:///etc/hostname")
                                              << QByteArray("first.txt") << "first\r\n";
    }

    // On the path field: its path goes in, as a click in the file list would put it, the lists
    // open its directory, and "View Text File" reads that very file.
    void onThePathField_data() { localFiles_data(); }
    void onThePathField() {
        QFETCH(QByteArray, url);
        QFETCH(QByteArray, name);
        QFETCH(QString, text);
        ReportCapture capture;
        main().Text1->setText(QStringLiteral("old"));
        QVERIFY(dropOn(main().Text1, dirUrl + url + "\r\n"));
        QCOMPARE(main().Text1->text(), decodeFileName(fileBytes(name)));
        QTRY_COMPARE(main().Dir1->path(), dir.path());
        QTRY_COMPARE(main().File1->path(), dir.path());
        QTest::mouseClick(main().Command2, Qt::LeftButton);
        waitForReads();
        QCOMPARE(form<Form2>().Text1->text(), text);
        QCOMPARE(capture.reports, {});
    }

    // On the reader: read and shown as "View Text File" would, the path field untouched.
    void onTheReader_data() { localFiles_data(); }
    void onTheReader() {
        QFETCH(QByteArray, url);
        QFETCH(QString, text);
        ReportCapture capture;
        viewTextFile(dir.filePath(QStringLiteral("first.txt")));
        main().Text1->setText(QStringLiteral("kept"));
        Form2 &reader = form<Form2>();
        reader.Text1->setText(QStringLiteral("before"));
        QVERIFY(dropOn(reader.Text1, dirUrl + url + "\r\n"));
        waitForReads();
        QCOMPARE(reader.Text1->text(), text);
        QVERIFY(reader.isVisible());
        QCOMPARE(main().Text1->text(), QStringLiteral("kept"));
        QCOMPARE(capture.reports, {});
    }

    // A file that cannot be read is reported over the window it was asked from: a folder
    // dropped on the reader over the reader, the same folder in the path field over the main
    // window.
    void unreadableReportedWhereAsked() {
        viewTextFile(dir.filePath(QStringLiteral("first.txt")));
        Form2 &reader = form<Form2>();
        for (Form *window : {static_cast<Form *>(&reader), static_cast<Form *>(&main())}) {
            ReportCapture capture;
            if (window == &reader) {
                QVERIFY(dropOn(reader.Text1, dirUrl + "\r\n"));
            } else {
                main().Text1->setText(dir.path());
                QTest::mouseClick(main().Command2, Qt::LeftButton);
            }
            waitForReads();
            QTRY_COMPARE(capture.reports.size(), 1);
            QCOMPARE(capture.reports[0].first, window->windowTitle());
            QVERIFY2(capture.reports[0].second.contains(dir.path()),
                     qPrintable(capture.reports[0].second));
            QCOMPARE(reader.Text1->text(), QStringLiteral("first\r\n"));
        }
    }

    // Anything that is no file of this machine is reported once, under the window's caption,
    // and changes nothing.
    void notLocalFiles_data() {
        QTest::addColumn<QByteArray>("url");
        QTest::newRow("web address") << QByteArray("http://example.org/notes.txt");
        QTest::newRow("file on another host") << QByteArray("file://fileserver/share/notes.txt");
    }
    void notLocalFiles() {
        QFETCH(QByteArray, url);
        viewTextFile(dir.filePath(QStringLiteral("first.txt")));
        main().Text1->setText(QStringLiteral("kept"));
        for (Form *window : {static_cast<Form *>(&main()), static_cast<Form *>(&form<Form2>())}) {
            ReportCapture capture;
            QWidget *target =
                window == &main() ? static_cast<QWidget *>(main().Text1) : form<Form2>().Text1;
            QVERIFY(dropOn(target, url + "\r\n"));
            waitForReads();
            QCOMPARE(capture.reports.size(), 1);
            QCOMPARE(capture.reports[0].first, window->windowTitle());
            // Quoted as every name in a message is, in the quotes of the message's language.
            QVERIFY2(capture.reports[0].second.contains(
                         QStringLiteral("“\u2068%1\u2069”").arg(QString::fromUtf8(url))),
                     qPrintable(capture.reports[0].second));
            QCOMPARE(main().Text1->text(), QStringLiteral("kept"));
            QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("first\r\n"));
        }
    }
};

QTEST_MAIN(TestFileDrops)
#include "tst_filedrops.moc"
