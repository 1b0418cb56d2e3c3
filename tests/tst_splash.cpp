#include "clock.h"
#include "form1.h"
#include "form4.h"
#include "startuppause.h"
#include "testsupport.h"
#include "twips.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <optional>

namespace {
void put32(QByteArray &b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}

// A bitmap file with a 40-byte header for width × height at `bits` per pixel, `colours` table
// entries (red, then blue, then black), then `pixels`; the pixels' offset as the headers say
// unless given.
QByteArray bitmap(qint32 width, qint32 height, int bits, int compression, const QByteArray &pixels,
                  int colours = 0, qint64 offset = -1) {
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, offset >= 0 ? quint32(offset) : quint32(54 + colours * 4));
    put32(b, 14, 40);
    put32(b, 18, quint32(width));
    put32(b, 22, quint32(height));
    b[26] = 1;
    b[28] = char(bits);
    put32(b, 30, quint32(compression));
    put32(b, 46, quint32(colours));
    for (int i = 0; i < colours; ++i)
        b += i == 0   ? QByteArray("\x00\x00\xff\x00", 4)
             : i == 1 ? QByteArray("\xff\x00\x00\x00", 4)
                      : QByteArray(4, '\0');
    b += pixels;
    put32(b, 2, quint32(b.size()));
    return b;
}

// RLE8 rows of `width` pixels of colour 1, each ended, the picture ended after `rows` rows.
QByteArray rleRows(int width, int rows) {
    QByteArray data;
    for (int y = 0; y < rows; ++y) {
        for (int left = width; left > 0; left -= 255)
            data += QByteArray(1, char(std::min(left, 255))) + '\x01';
        data += QByteArray("\x00\x00", 2);
    }
    return data + QByteArray("\x00\x01", 2);
}

// Leaves freed memory full of a pattern, so that pixels nobody wrote would show it.
void scribbleOnFreedMemory() {
    for (int size : {1024, 4096, 16384, 65536}) {
        for (int i = 0; i < 16; ++i) {
            void *block = std::malloc(size_t(size));
            std::memset(block, 0x5a + i, size_t(size));
            std::free(block);
        }
    }
}
} // namespace

class TestSplash : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<CurrentDirectory> cwd;
    double now = 1000;

    // The splash's picture once its file has been read (off the window's thread).
    static QImage loadedPicture() {
        [] { QTRY_VERIFY(!form<Form4>().isLoadingPicture()); }();
        return form<Form4>().Picture1->picture().toImage();
    }

  private slots:
    void initTestCase() {
        cwd = std::make_unique<CurrentDirectory>(dir.path());
        setClockForTesting([this] { return now; });
    }
    void init() {
        QVERIFY(QFile::copy(QStringLiteral(":/zorv/splash-builtin.bmp"),
                            dir.filePath(QStringLiteral("zorv.bmp"))) ||
                QFile::exists(dir.filePath(QStringLiteral("zorv.bmp"))));
    }
    void cleanup() { unloadAllForms(); }
    void cleanupTestCase() {
        setClockForTesting({});
        cwd.reset();
    }

    // The clock is moved by hand from inside the pause: 4.9 s is not enough, 5.0 s is. The
    // moves are timed from the pause's first reading of the clock (its start time), however
    // long the splash takes to come up before it.
    void pauseHoldsTheMainWindowBack() {
        struct Seen {
            bool splash = false;
            bool main = true;
        } at0, at49;
        bool stillWaitingAt49 = false;
        std::optional<double> start;
        setClockForTesting([&] {
            if (!start) {
                start = now;
                QTimer::singleShot(20, [&] {
                    at0 = {form<Form4>().isVisible(), form<Form1>().isVisible()};
                    now += 4.9;
                });
                QTimer::singleShot(60, [&] {
                    at49 = {form<Form4>().isVisible(), form<Form1>().isVisible()};
                    stillWaitingAt49 = true;
                    now += 0.1;
                });
            }
            return now;
        });
        startApplication<Form1>();
        setClockForTesting([this] { return now; });
        QVERIFY(start);
        QVERIFY(at0.splash && !at0.main);
        QVERIFY(stillWaitingAt49 && at49.splash && !at49.main);
        QCOMPARE(now - *start, 5.0);
        QVERIFY(!form<Form4>().isVisible());
        QVERIFY(form<Form1>().isVisible());
    }

    void windowTable() {
        Form4 &s = form<Form4>();
        QCOMPARE(s.windowTitle(), QStringLiteral("ZORV 2.1"));
        QCOMPARE(s.frameGeometry().topLeft(), QPoint(2730 / 15, 3330 / 15));
        QCOMPARE(s.size(), QSize(6255 / 15, 3195 / 15));
        QCOMPARE(s.minimumSize(), s.maximumSize());
        QVERIFY(!(s.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(s.Picture1->objectName(), QStringLiteral("Picture1"));
        QCOMPARE(s.Picture1->geometry(), px(0, 0, 2415, 2055));
        QCOMPARE(s.Label1->objectName(), QStringLiteral("Label1"));
        QCOMPARE(s.Label1->text(), QStringLiteral("Zorvelle"));
        QCOMPARE(s.Label1->geometry(), px(2520, 120, 3615, 255));
        QCOMPARE(s.Label2->objectName(), QStringLiteral("Label2"));
        QCOMPARE(s.Label2->text(), QStringLiteral("Version 2.1"));
        QCOMPARE(s.Label2->geometry(), px(2520, 360, 3495, 255));
        QCOMPARE(s.findChildren<QPushButton *>().size(), 0);
        s.Show();
        QVERIFY(!s.close()); // cannot be dismissed
        QVERIFY(s.isVisible());
    }

    // When the desktop's font makes the windows larger, the picture grows with the window by the
    // same ratio, smoothly, its aspect kept: not left at its size in the corner of a larger box.
    void pictureScalesWithTheWindow_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("default font") << 1.0;
        QTest::newRow("14 points") << 14.0 / 9.0;
        QTest::newRow("twice") << 2.0;
    }
    void pictureScalesWithTheWindow() {
        QFETCH(qreal, scale);
        // Red above; below, columns one pixel wide of red and blue, which smooth scaling blends.
        QImage picture(156, 136, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 68; y < 136; ++y) {
            for (int x = 1; x < 156; x += 2)
                picture.setPixelColor(x, y, Qt::blue);
        }
        QFile::remove(dir.filePath(QStringLiteral("zorv.bmp")));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("zorv.bmp"))));
        setInterfaceScale(scale);
        const auto restore = qScopeGuard([] { setInterfaceScale(1.0); });
        Form4 &s = form<Form4>();
        QCOMPARE(s.Picture1->width(), qRound(2415 * scale / 15));
        QTRY_VERIFY(!s.isLoadingPicture());

        // Where the picture's colours are drawn (not the box's background or frame).
        const QImage drawn = s.Picture1->grab().toImage();
        QRect extent;
        int blends = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (c.green() > 60 || std::max(c.red(), c.blue()) < 100)
                    continue;
                extent |= QRect(x, y, 1, 1);
                blends += c.red() > 40 && c.red() < 215 && c.blue() > 40 && c.blue() < 215;
            }
        }
        const QRect room = s.Picture1->contentsRect();
        QCOMPARE(extent.topLeft(), room.topLeft());
        QCOMPARE(extent.width(), std::min(qRound(156 * scale), room.width()));
        QCOMPARE(extent.height(), std::min(qRound(136 * scale), room.height()));
        if (scale != 1.0) // smooth: the columns blend into shades between red and blue
            QVERIFY2(blends > 100, qPrintable(QString::number(blends)));
        QCOMPARE(s.Picture1->picture().size(), QSize(156, 136)); // the picture itself is kept
    }

    void loadTakesThePictureFromTheFile() {
        // A picture different from the built-in one.
        QImage red(156, 136, QImage::Format_RGB32);
        red.fill(Qt::red);
        QFile::remove(dir.filePath(QStringLiteral("zorv.bmp")));
        QVERIFY(red.save(dir.filePath(QStringLiteral("zorv.bmp"))));
        ReportCapture capture;
        const QImage shown = loadedPicture();
        QCOMPARE(shown.size(), QSize(156, 136));
        QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::red));
        QVERIFY(capture.reports.isEmpty());
    }

    // Files whose sizes and offsets do not fit them are refused with a message before any
    // decoder reads them; the splash keeps its built-in picture.
    void brokenBitmapsKeepTheBuiltInOne_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray rows24(16 * 48, '\x7f'); // 16 × 16 at 24 bits
        QTest::newRow("pixels past the end") << bitmap(16, 16, 24, 0, rows24, 0, 4'000'000'000);
        QTest::newRow("rows cut short") << bitmap(100, 100, 24, 0, QByteArray(50 * 300, 'x'));
        QTest::newRow("colour table past the end") << bitmap(16, 16, 8, 0, {}, 0).left(60);
        QTest::newRow("RLE8 bomb: 4000 × 4000 from 100 kB")
            << bitmap(4000, 4000, 8, 1, rleRows(4000, 3000).left(100'000), 2);
        QTest::newRow("RLE8 ending before its last row") << bitmap(16, 16, 8, 1, rleRows(16, 3), 2);
        QTest::newRow("RLE8 row ended early")
            << bitmap(16, 2, 8, 1, QByteArray("\x04\x01\x00\x00", 4) + rleRows(16, 1), 2);
        QTest::newRow("RLE8 jumping over pixels")
            << bitmap(16, 2, 8, 1, QByteArray("\x00\x02\x05\x01", 4) + rleRows(16, 2), 2);
        QTest::newRow("RLE8 cut short") << bitmap(16, 16, 8, 1, rleRows(16, 16).left(20), 2);
        QTest::newRow("RLE8 run past its row")
            << bitmap(16, 1, 8, 1, QByteArray("\x20\x01\x00\x01", 4), 2);
        QTest::newRow("header of an unknown size") << [] {
            QByteArray b = bitmap(16, 16, 24, 0, QByteArray(16 * 48, 'x'));
            put32(b, 14, 52);
            return b;
        }();
        QTest::newRow("not a bitmap") << QByteArray("GIF89a\x10\x00\x10\x00", 10);
    }
    void brokenBitmapsKeepTheBuiltInOne() {
        QFETCH(QByteArray, file);
        QFile::remove(dir.filePath(QStringLiteral("zorv.bmp")));
        writeFixture(dir.filePath(QStringLiteral("zorv.bmp")), file);
        ReportCapture capture;
        const QImage shown = loadedPicture();
        QCOMPARE(capture.reports.size(), 1);
        const QString message = capture.reports[0].second;
        QVERIFY2(message.contains(
                     QStringLiteral("“\u2068zorv.bmp\u2069”: it is not a picture this program "
                                    "can read")),
                 qPrintable(message));
        QCOMPARE(shown, Form4::builtInPicture().toImage());
    }

    // A picture that is shown is the same in every run: every pixel comes from the file.
    void shownPicturesAreWhatTheFileSays_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("RLE8, every row full") << bitmap(40, 30, 8, 1, rleRows(40, 30), 2);
        QTest::newRow("RLE8, the last row ended by the row's end")
            << bitmap(40, 3, 8, 1, rleRows(40, 3).chopped(2), 2);
        QTest::newRow("24 bits, top down")
            << bitmap(16, -16, 24, 0, QByteArray("\xff\x00\x00", 3).repeated(256));
    }
    void shownPicturesAreWhatTheFileSays() {
        QFETCH(QByteArray, file);
        QFile::remove(dir.filePath(QStringLiteral("zorv.bmp")));
        writeFixture(dir.filePath(QStringLiteral("zorv.bmp")), file);
        ReportCapture capture;
        const QImage first = loadedPicture();
        unloadAllForms();
        scribbleOnFreedMemory();
        const QImage second = loadedPicture();
        QVERIFY2(capture.reports.isEmpty(), qPrintable(capture.reports.value(0).second));
        QCOMPARE(first, second);
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x)
                QCOMPARE(first.pixelColor(x, y), QColor(Qt::blue));
        }
    }

    void missingPictureKeepsTheBuiltInOne() {
        QFile::remove(dir.filePath(QStringLiteral("zorv.bmp")));
        ReportCapture capture;
        now += 100;
        QImage duringThePause;
        setClockForTesting([&] {
            if (duringThePause.isNull())
                duringThePause = form<Form4>().Picture1->picture().toImage();
            return now += 10;
        });
        startApplication<Form1>();
        QVERIFY(form<Form1>().isVisible()); // start-up went on
        QTRY_COMPARE(capture.reports.size(), 1);
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("zorv.bmp")),
                 qPrintable(capture.reports[0].second));
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("does not exist")),
                 qPrintable(capture.reports[0].second));
        QCOMPARE(duringThePause, Form4::builtInPicture().toImage());
        QVERIFY(!Form4::builtInPicture().isNull());
        // The hidden splash keeps no picture.
        QVERIFY(form<Form4>().Picture1->picture().isNull());
        setClockForTesting([this] { return now; });
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
