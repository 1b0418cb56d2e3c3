#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "placement.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Where windows go on the screen. The rule on its own, and the windows on the screen this test
// runs on: ctest runs it on the offscreen platform's usual screen, on a small one and on a large
// one, and names the windows that must have been moved there (ZORV_EXPECT_MOVED).
class TestPlacement : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<CurrentDirectory> cwd;

  private slots:
    void initTestCase() {
        useInstantClock();
        writeFixture(dir.filePath(QStringLiteral("ZORV.ABT")), "about\n");
        cwd = std::make_unique<CurrentDirectory>(dir.path());
    }
    void cleanup() { unloadAllForms(); }
    void cleanupTestCase() { cwd.reset(); }

    void rule_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 700, 500);
        QTest::newRow("fits: stays") << QRect(90, 100, 300, 200) << screen << QPoint(90, 100);
        QTest::newRow("touching both far edges: stays")
            << QRect(400, 300, 300, 200) << screen << QPoint(400, 300);
        QTest::newRow("one pixel past the right")
            << QRect(401, 100, 300, 200) << screen << QPoint(400, 100);
        QTest::newRow("past the right and the bottom")
            << QRect(108, 124, 610, 401) << screen << QPoint(90, 99);
        QTest::newRow("past the left and the top")
            << QRect(-20, -5, 300, 200) << screen << QPoint(0, 0);
        QTest::newRow("wider than the screen: left edge on it")
            << QRect(50, 10, 800, 200) << screen << QPoint(0, 10);
        QTest::newRow("taller than the screen: top edge on it")
            << QRect(50, 10, 300, 600) << screen << QPoint(50, 0);
        QTest::newRow("exactly the screen") << QRect(0, 0, 700, 500) << screen << QPoint(0, 0);
        // A panel on the left and one at the top: the free area does not start at 0.
        QTest::newRow("free area with an offset")
            << QRect(10, 10, 300, 200) << QRect(48, 30, 652, 470) << QPoint(48, 30);
        // The second screen of two side by side.
        QTest::newRow("second screen")
            << QRect(2500, 1500, 300, 200) << QRect(1920, 0, 700, 500) << QPoint(2320, 300);
        QTest::newRow("no screen known: stays")
            << QRect(900, 900, 300, 200) << QRect() << QPoint(900, 900);
    }
    void rule() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(placedOnScreen(frame, available), expected);
    }

    // Each window as it first appears: where its table puts it when it fits there, otherwise
    // moved as little as needed to lie on the screen, with its "Done" within reach.
    void windowsOnThisScreen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("tablePlace"); // the frame's top left, in pixels at 96 DPI
        // The reader comes first: no window has been framed yet in this process, so the
        // reader's frame becomes known only once it is shown.
        QTest::newRow("reader") << "Form2" << QPoint(1620 / 15, 1860 / 15);
        QTest::newRow("main") << "Form1" << QPoint(3810 / 15, 2370 / 15);
        QTest::newRow("about") << "Form3" << QPoint(1350 / 15, 1515 / 15);
        QTest::newRow("splash") << "Form4" << QPoint(2730 / 15, 3330 / 15);
    }
    void windowsOnThisScreen() {
        QFETCH(QString, name);
        QFETCH(QPoint, tablePlace);
        ReportCapture capture; // the splash's picture is missing here: reported, not shown
        startAndSettle<Form1>();
        Form *window = name == u"Form1"   ? static_cast<Form *>(&mainWindow())
                       : name == u"Form2" ? static_cast<Form *>(&form<Form2>())
                       : name == u"Form3" ? static_cast<Form *>(&form<Form3>())
                                          : static_cast<Form *>(&form<Form4>());
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect screen = window->screen()->availableGeometry();
        // Placed again once the frame is known, which may be after the window is shown.
        QTRY_VERIFY(screen.contains(window->frameGeometry()));
        const QRect frame = window->frameGeometry();
        qInfo("screen %dx%d, frame at %d,%d size %dx%d", screen.width(), screen.height(), frame.x(),
              frame.y(), frame.width(), frame.height());

        const QRect atTable(tablePlace, frame.size());
        if (screen.contains(atTable)) {
            QCOMPARE(frame.topLeft(), tablePlace);
        } else {
            // Moved only where it ran off, and then only up to the edge.
            QVERIFY(frame.left() == tablePlace.x() || frame.right() == screen.right());
            QVERIFY(frame.top() == tablePlace.y() || frame.bottom() == screen.bottom());
        }
        const QStringList expectMoved =
            qEnvironmentVariable("ZORV_EXPECT_MOVED").split(u',', Qt::SkipEmptyParts);
        QCOMPARE(frame.topLeft() != tablePlace, expectMoved.contains(name));

        QPushButton *done = name == u"Form2"   ? form<Form2>().Command1
                            : name == u"Form3" ? form<Form3>().Command1
                            : name == u"Form1" ? mainWindow().Command3
                                               : nullptr;
        if (done)
            QVERIFY(screen.contains(QRect(done->mapToGlobal(QPoint()), done->size())));
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
