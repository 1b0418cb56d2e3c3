// Read errors in the middle of a file, injected: this test program defines `read` itself, so
// the input channel's reads come here first. A read of the chosen file fails with EIO from its
// n-th call on; every other read goes to the system.

#include "channels.h"
#include "form1.h"
#include "form2.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

namespace {
struct Injection {
    QByteArray path; // the file whose reads fail; empty: none
    int failFrom = 0; // the first read that fails, counting from 1
    int reads = 0;
} injection;

bool isInjectedFile(int fd) {
    if (injection.path.isEmpty())
        return false;
    char link[4096];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof link);
    return n > 0 && QByteArray(link, n) == injection.path;
}
} // namespace

extern "C" ssize_t read(int fd, void *buffer, size_t size) {
    using ReadFn = ssize_t (*)(int, void *, size_t);
    static const auto real = reinterpret_cast<ReadFn>(::dlsym(RTLD_NEXT, "read"));
    if (isInjectedFile(fd) && ++injection.reads >= injection.failFrom) {
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, size);
}

class TestReadErrors : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString big;

  private slots:
    void initTestCase() {
        useInstantClock();
        writeFixture(dir.filePath(QStringLiteral("old.txt")), "old text\n");
        // Eight pieces of the reader's 256 KiB, so that the failure can come in any pass.
        big = dir.filePath(QStringLiteral("big.txt"));
        writeFixture(big, (QByteArray(32768, 'x') + '\n').repeated(64));
    }
    void cleanup() {
        injection = {};
        unloadAllForms();
    }

    void readErrorIsReportedAndTheReaderKeepsItsText_data() {
        QTest::addColumn<int>("failFrom");
        QTest::newRow("first read") << 1;
        QTest::newRow("in the middle") << 5;
        QTest::newRow("at the end") << 10; // 2 MB in pieces of 256 KiB, then the end
    }
    void readErrorIsReportedAndTheReaderKeepsItsText() {
        QFETCH(int, failFrom);
        startApplication<Form1>();
        Form1 &main = form<Form1>();
        main.Text1->setText(dir.filePath(QStringLiteral("old.txt")));
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));

        injection = {QFile::encodeName(QFileInfo(big).canonicalFilePath()), failFrom, 0};
        ReportCapture capture;
        main.Text1->setText(big);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QVERIFY(injection.reads >= failFrom); // the failure did happen
        QCOMPARE(capture.reports.size(), 1);
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(big), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Input/output error")), qPrintable(message));
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));

        // The channel is free again, and the file reads whole once the fault is gone.
        injection = {};
        OpenForInput(1, big);
        Close(1);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QCOMPARE(form<Form2>().Text1->text().size(), 64 * (32768 + 2));
    }
};

QTEST_MAIN(TestReadErrors)
#include "tst_readerrors.moc"
