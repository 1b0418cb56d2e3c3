// Read errors in the middle of a file, injected: this test program defines `read` itself, so
// the input channel's reads come here first. A read of the chosen file fails with EIO from its
// n-th call on; every other read goes to the system. The same for `pread`, which a large file is
// read with, in two parts at once.

#include "channels.h"
#include "form1.h"
#include "form2.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

namespace {
// The file whose reads fail (empty: none), and the first read that fails, counting from 1.
// Reads of a large file come from two threads at once: the count is atomic.
QByteArray injectedPath;
int failFrom = 0;
std::atomic<int> reads = 0;

void inject(const QString &path, int from) {
    injectedPath =
        path.isEmpty() ? QByteArray() : QFile::encodeName(QFileInfo(path).canonicalFilePath());
    failFrom = from;
    reads = 0;
}

bool failsNow(int fd) {
    if (injectedPath.isEmpty())
        return false;
    char link[4096];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof link);
    if (n <= 0 || QByteArray(link, n) != injectedPath || ++reads < failFrom)
        return false;
    errno = EIO;
    return true;
}

template <typename Fn> Fn real(const char *name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" ssize_t read(int fd, void *buffer, size_t size) {
    static const auto next = real<ssize_t (*)(int, void *, size_t)>("read");
    return failsNow(fd) ? -1 : next(fd, buffer, size);
}

extern "C" ssize_t pread64(int fd, void *buffer, size_t size, off_t offset) {
    static const auto next = real<ssize_t (*)(int, void *, size_t, off_t)>("pread64");
    return failsNow(fd) ? -1 : next(fd, buffer, size, offset);
}

extern "C" ssize_t pread(int fd, void *buffer, size_t size, off_t offset) {
    return pread64(fd, buffer, size, offset);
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
        inject({}, 0);
        setInputTwoPartsFromForTesting(0);
        unloadAllForms();
    }

    void readErrorIsReportedAndTheReaderKeepsItsText_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("twoParts");
        QTest::newRow("first read") << 1 << false;
        QTest::newRow("in the middle") << 5 << false;
        QTest::newRow("at the end") << 10 << false; // 2 MB in pieces of 256 KiB, then the end
        // Read in two parts at once: the start, the cut, the measure of the first part, and
        // later, where either thread may meet it first.
        for (const int from : {1, 2, 3, 8, 14})
            QTest::addRow("two parts, read %d", from) << from << true;
    }
    void readErrorIsReportedAndTheReaderKeepsItsText() {
        QFETCH(int, from);
        QFETCH(bool, twoParts);
        setInputTwoPartsFromForTesting(twoParts ? 1024 * 1024 : 0);
        startApplication<Form1>();
        Form1 &main = form<Form1>();
        main.Text1->setText(dir.filePath(QStringLiteral("old.txt")));
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));

        inject(big, from);
        ReportCapture capture;
        main.Text1->setText(big);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QVERIFY(reads >= from); // the failure did happen
        QCOMPARE(capture.reports.size(), 1);
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(big), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Input/output error")), qPrintable(message));
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("old text\r\n"));

        // The channel is free again, and the file reads whole once the fault is gone.
        inject({}, 0);
        OpenForInput(1, big);
        Close(1);
        QTest::mouseClick(main.Command2, Qt::LeftButton);
        QCOMPARE(form<Form2>().Text1->text().size(), 64 * (32768 + 2));
    }
};

QTEST_MAIN(TestReadErrors)
#include "tst_readerrors.moc"
