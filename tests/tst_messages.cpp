#include "form1.h"
#include "form2.h"
#include "readsupport.h"
#include "startsupport.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTimer>

namespace {
QList<QMessageBox *> messageBoxes() {
    QList<QMessageBox *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *b = qobject_cast<QMessageBox *>(w); b && b->objectName() == u"ErrorMessage")
            found.append(b);
    }
    return found;
}

// A box's text as read (the zero-width spaces that let long runs wrap left out).
QString textOf(const QMessageBox *box) {
    return box->text().remove(QChar(0x200B));
}

// The one box whose text holds `part`, or null.
// The box shown with `part` in its text, waited for a while: a launch's failure comes from
// another thread.
QMessageBox *messageBox(const QString &part) {
    QMessageBox *found = nullptr;
    QTest::qWaitFor(
        [&] {
            for (QMessageBox *b : messageBoxes()) {
                if (b->isVisible() && textOf(b).contains(part))
                    found = b;
            }
            return found != nullptr;
        },
        5000);
    return found;
}
} // namespace

// Message boxes for real (no report hook): their size, place and caption, and their end.
class TestMessages : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<CurrentDirectory> cwd;

    Form1 &main() { return mainWindow(); }
    void click(QWidget *button, const QString &fieldText) {
        main().Text1->setText(fieldText);
        QTest::mouseClick(button, Qt::LeftButton);
        waitForReads(); // "View Text File" reads on a thread of its own
    }

  private slots:
    void initTestCase() {
        useInstantClock();
        writeFixture(dir.filePath(QStringLiteral("notes.txt")), "notes\n");
        QVERIFY(QFile::copy(QStringLiteral(":/zorv/splash-builtin.bmp"),
                            dir.filePath(QStringLiteral("zorv.bmp"))));
        cwd = std::make_unique<CurrentDirectory>(dir.path());
    }
    void init() {
        startAndSettle<Form1>();
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QVERIFY(messageBoxes().isEmpty());
    }
    void cleanup() { unloadAllForms(); }
    void cleanupTestCase() { cwd.reset(); }

    // Command lines of megabytes: the box shows the line's start and end and its length, and
    // fits on the screen.
    void longCommandLines_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("start");
        QString words;
        while (words.size() < 3'000'000)
            words += QStringLiteral("word%1 ").arg(words.size());
        QTest::newRow("3 MB of words") << QStringLiteral("/bin/true ") + words << "/bin/true word0";
        QTest::newRow("one argument of 200 kB")
            << QStringLiteral("/bin/true ") + QString(200'000, u'x') << "/bin/true xxx";
        QTest::newRow("a path of 3 MB") << QStringLiteral("/") + QString(3'000'000, u'p') << "/ppp";
        QTest::newRow("no such program, 3 MB")
            << QString(3'000'000, u'q') + QStringLiteral(" a") << "qqq";
        // Under the kernel's room for arguments: split into words for real.
        QTest::newRow("no such program, 1.5 MB of words")
            << QStringLiteral("zorv-no-such-program ") + words.left(1'500'000)
            << "zorv-no-such-program word0";
    }
    void longCommandLines() {
        QFETCH(QString, commandLine);
        QFETCH(QString, start);
        main().Text1->setText(commandLine);
        QTest::qWait(50); // the field's own work is not the message's
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(main().Command1, Qt::LeftButton);
        QMessageBox *box = messageBox(start);
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        qInfo("the box was on the screen after %lld ms", timer.elapsed());
        const QString length = QLocale().toString(commandLine.size());
        QVERIFY2(textOf(box).contains(QStringLiteral("… (%1 characters) …").arg(length)),
                 qPrintable(textOf(box)));
        QVERIFY2(textOf(box).size() < 1000, qPrintable(textOf(box)));
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(screen.contains(box->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(box->x())
                                                                       .arg(box->y())
                                                                       .arg(box->width())
                                                                       .arg(box->height())));
    }

    // A failure is shown over the window it happened in, under that window's caption; near the
    // screen's edge the box stays on the screen.
    void boxesStandOverTheirWindow_data() {
        QTest::addColumn<bool>("reader");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("main window") << false << QPoint(254, 158);
        QTest::newRow("reader") << true << QPoint(20, 30);
        QTest::newRow("reader at the bottom right") << true << QPoint(600, 500);
    }
    void boxesStandOverTheirWindow() {
        QFETCH(bool, reader);
        QFETCH(QPoint, at);
        click(main().Command2, dir.filePath(QStringLiteral("notes.txt")));
        Form &window = reader ? static_cast<Form &>(form<Form2>()) : main();
        window.move(at);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.runHandler([] { throw RuntimeError(QStringLiteral("Something failed.")); });
        QMessageBox *box = messageBox(QStringLiteral("Something failed."));
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), window.windowTitle());
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY(screen.contains(box->frameGeometry()));
        if (screen.contains(window.frameGeometry())) {
            const QPoint offset = box->frameGeometry().center() - window.frameGeometry().center();
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
        } else {
            QVERIFY(box->frameGeometry().intersects(window.frameGeometry()));
        }
    }

    // A long name wraps only between characters as the user sees them: never before an accent
    // or beside a zero-width joiner, where a screen reader or a copy would get broken text.
    void longNamesBreakBetweenCharacters() {
        // Long enough to wrap twice where the message names it once.
        QString name = QStringLiteral("x");
        for (int i = 0; i < 80; ++i)
            name += QStringLiteral("e\u0301");
        for (int i = 0; i < 12; ++i)
            name += QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                      "\xF0\x9F\x91\xA7"); // a family: man, woman, girl
        click(main().Command1, name);
        QMessageBox *box = messageBox(name);
        QVERIFY(box);
        const QString shown = box->text();
        const QString text = textOf(box);
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
        int breaks = 0;
        for (qsizetype i = 0, at = 0; i < shown.size(); ++i) {
            if (shown[i] != QChar(0x200B)) {
                ++at;
                continue;
            }
            ++breaks;
            clusters.setPosition(at);
            QVERIFY2(clusters.isAtBoundary(),
                     qPrintable(QStringLiteral("a break inside a character at %1").arg(at)));
        }
        QVERIFY(breaks >= 2); // the name still wraps
    }

    // Another client destroys the box's window (xdotool windowclose does, on X): the box counts
    // as dismissed, and the program goes on.
    void boxDestroyedFromOutside() {
        click(main().Command1, QString());
        QMessageBox *box = messageBox(QStringLiteral("the command line is empty"));
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(QApplication::activeModalWidget() == box);
        const QPointer<QMessageBox> watched(box);
        reportWindowDestroyed(box->internalWinId()); // what the X server's notice leads to
        QTRY_VERIFY(watched.isNull());
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        click(main().Command2, dir.filePath(QStringLiteral("notes.txt")));
        QTRY_VERIFY(form<Form2>().isVisible());
        QCOMPARE(form<Form2>().Text1->text(), QStringLiteral("notes\r\n"));
        QTimer::singleShot(0, &main(),
                           [this] { QTest::mouseClick(main().Command3, Qt::LeftButton); });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0); // "Done" ended the program
        QVERIFY(!main().isVisible());
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
