#include "clock.h"
#include "form1.h"
#include "form4.h"
#include "startuppause.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

class TestSplash : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<CurrentDirectory> cwd;
    double now = 1000;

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

    void loadTakesThePictureFromTheFile() {
        // A picture different from the built-in one.
        QImage red(156, 136, QImage::Format_RGB32);
        red.fill(Qt::red);
        QFile::remove(dir.filePath(QStringLiteral("zorv.bmp")));
        QVERIFY(red.save(dir.filePath(QStringLiteral("zorv.bmp"))));
        ReportCapture capture;
        const QImage shown = form<Form4>().Picture1->picture().toImage();
        QCOMPARE(shown.size(), QSize(156, 136));
        QCOMPARE(shown.pixelColor(10, 10), QColor(Qt::red));
        QVERIFY(capture.reports.isEmpty());
    }

    void missingPictureKeepsTheBuiltInOne() {
        QFile::remove(dir.filePath(QStringLiteral("zorv.bmp")));
        ReportCapture capture;
        now += 100;
        useInstantClock();
        startApplication<Form1>();
        QVERIFY(form<Form1>().isVisible()); // start-up went on
        QCOMPARE(capture.reports.size(), 1);
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("zorv.bmp")),
                 qPrintable(capture.reports[0].second));
        QVERIFY2(capture.reports[0].second.contains(QStringLiteral("does not exist")),
                 qPrintable(capture.reports[0].second));
        QCOMPARE(form<Form4>().Picture1->picture().toImage(), Form4::builtInPicture().toImage());
        QVERIFY(!Form4::builtInPicture().isNull());
        setClockForTesting([this] { return now; });
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
