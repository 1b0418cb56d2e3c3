// What another program pastes of a text box's selection on a real X server: xclip reads the
// clipboard and the primary selection, and a reader of the test's own takes the parts of a
// large one one by one, or stops taking them. Parts are a few bytes long here, so that short
// texts go in many.
#include "textbox.h"
#include "x11selection.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// xclip's arguments to print the selection as `target` (UTF-8 unless told).
QStringList xclipOutOf(const QString &selection,
                       const QString &target = QStringLiteral("UTF8_STRING")) {
    return {QStringLiteral("-o"), QStringLiteral("-selection"), selection, QStringLiteral("-t"),
            target};
}

// Runs xclip while our events go on (we serve the paste); what it printed.
QByteArray xclipOut(const QString &selection,
                    const QString &target = QStringLiteral("UTF8_STRING")) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), xclipOutOf(selection, target));
    QDeadlineTimer deadline(20000);
    while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    xclip.waitForFinished(0);
    return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray("(xclip failed)");
}

// The other program of the tests, on a connection of its own: asks for the clipboard as
// UTF-8 into a property of its window and reads what comes.
class Reader {
  public:
    Reader() : m_c(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_c, 0, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, 0, XCB_CW_EVENT_MASK, &mask);
        m_clipboard = atom("CLIPBOARD");
        m_utf8 = atom("UTF8_STRING");
        m_incr = atom("INCR");
        m_property = atom("ZORV_TEST_PASTE");
    }
    ~Reader() { xcb_disconnect(m_c); }

    // Asks; the type of what the owner put in the property, or none.
    xcb_atom_t ask() {
        xcb_convert_selection(m_c, m_window, m_clipboard, m_utf8, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        auto notify = waitFor(XCB_SELECTION_NOTIFY);
        if (!notify || reinterpret_cast<xcb_selection_notify_event_t *>(notify.get())->property ==
                           XCB_ATOM_NONE)
            return XCB_ATOM_NONE;
        return take(false).first;
    }
    // Takes the parts to the empty one that ends them; each part's size into `sizes`.
    QByteArray takeAllParts(QList<qint64> &sizes) {
        QByteArray all;
        take(true); // the INCR property; deleting it asks for the first part
        for (;;) {
            if (!waitForNewValue())
                return "(no part came)";
            const QByteArray part = take(true).second;
            if (part.isEmpty())
                return all;
            sizes.append(part.size());
            all += part;
        }
    }
    xcb_atom_t incr() const { return m_incr; }
    xcb_window_t window() const { return m_window; }

  private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&free)>;

    xcb_atom_t atom(const char *name) {
        auto *reply = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply->atom;
        free(reply);
        return a;
    }
    // Our program's events go on meanwhile: it is the one that answers.
    Event waitFor(int type) {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
                if ((e->response_type & 0x7f) == type)
                    return Event(e, &free);
                free(e);
            }
        }
        return Event(nullptr, &free);
    }
    bool waitForNewValue() {
        while (auto e = waitFor(XCB_PROPERTY_NOTIFY)) {
            const auto *p = reinterpret_cast<xcb_property_notify_event_t *>(e.get());
            if (p->atom == m_property && p->state == XCB_PROPERTY_NEW_VALUE)
                return true;
        }
        return false;
    }
    std::pair<xcb_atom_t, QByteArray> take(bool remove) {
        auto *reply = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, remove, m_window, m_property, XCB_ATOM_ANY, 0, 1 << 28),
            nullptr);
        if (!reply)
            return {XCB_ATOM_NONE, {}};
        std::pair<xcb_atom_t, QByteArray> result{
            reply->type, QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                    xcb_get_property_value_length(reply))};
        free(reply);
        xcb_flush(m_c);
        return result;
    }

    xcb_connection_t *m_c;
    xcb_window_t m_window;
    xcb_atom_t m_clipboard, m_utf8, m_incr, m_property;
};
} // namespace

class TestX11Selection : public QObject {
    Q_OBJECT
    std::unique_ptr<TextBox> box;

    void copyAll(const QString &text, QClipboard::Mode mode = QClipboard::Clipboard) {
        box->setText(text);
        box->setSelection(0, int(box->text().size())); // also the primary selection
        box->copy(mode);
    }

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("xclip is not installed");
        box = std::make_unique<TextBox>(nullptr);
    }
    void init() {
        x11selection::setPartBytesForTesting(7);
        x11selection::setTimeoutForTesting(0);
    }

    // Whole and in order, every line end as LF, whatever falls on a part's edge.
    void pastedByAnotherProgram_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QByteArray>("pasted");
        QTest::newRow("CR LF across a part's edge")
            << "abcdef\r\nghijkl\r\n"
            << "clipboard" << QByteArray("abcdef\nghijkl\n");
        QTest::newRow("LF after a full part") << "abcdefg\r\nh"
                                              << "clipboard" << QByteArray("abcdefg\nh");
        QTest::newRow("lone CRs, empty lines") << "\r\r\r\nx\ry\n\n\r\n"
                                               << "clipboard" << QByteArray("\n\n\nx\ny\n\n\n");
        QTest::newRow("other scripts cut by parts")
            << QString::fromUtf8("é€😀\r\nпривет 中文") << "primary"
            << QString::fromUtf8("é€😀\nпривет 中文").toUtf8();
        QString many;
        QByteArray manyPasted;
        for (int i = 0; i < 1000; ++i) {
            many += QStringLiteral("line %1 ").arg(i) +
                    (i % 3 ? QStringLiteral("\r\n") : QStringLiteral("\r"));
            manyPasted += QStringLiteral("line %1 \n").arg(i).toUtf8();
        }
        QTest::newRow("many parts, primary") << many << "primary" << manyPasted;
    }
    void pastedByAnotherProgram() {
        QFETCH(QString, text);
        QFETCH(QString, selection);
        QFETCH(QByteArray, pasted);
        copyAll(text);
        const int served = x11selection::finishedForTesting();
        QCOMPARE(xclipOut(selection), pasted);
        QCOMPARE(x11selection::finishedForTesting(), served + 1); // in parts, by us
        QCOMPARE(x11selection::transfersForTesting(), 0);
    }

    // At the usual part size too: 3 MB of lines in parts of a megabyte.
    void pastedInUsualParts() {
        x11selection::setPartBytesForTesting(0);
        QString text;
        QByteArray pasted;
        for (int i = 0; text.size() < 3'000'000; ++i) {
            const QString line = QStringLiteral("%1 of the usual lines").arg(i);
            text += line + QStringLiteral("\r\n");
            pasted += line.toUtf8() + '\n';
        }
        copyAll(text);
        const int served = x11selection::finishedForTesting();
        QCOMPARE(xclipOut(QStringLiteral("clipboard")), pasted);
        QCOMPARE(x11selection::finishedForTesting(), served + 1);
    }

    // A selection that fits in a part is Qt's to send, at once.
    void smallSelectionsStayWithQt() {
        copyAll(QStringLiteral("ab\r\nc"));
        const int served = x11selection::finishedForTesting();
        QCOMPARE(xclipOut(QStringLiteral("clipboard")), QByteArray("ab\nc"));
        QCOMPARE(x11selection::finishedForTesting(), served);
    }

    // The protocol as another program sees it: INCR, then parts no larger than a part, each
    // after the one before was taken, and an empty one at the end.
    void partsAreTakenOneAtATime() {
        copyAll(QStringLiteral("0123456789\r\nabcdefghij\r\n"));
        Reader reader;
        QCOMPARE(reader.ask(), reader.incr());
        QList<qint64> sizes;
        QCOMPARE(reader.takeAllParts(sizes), QByteArray("0123456789\nabcdefghij\n"));
        QCOMPARE(sizes, (QList<qint64>{7, 7, 7, 1}));
        QTRY_COMPARE(x11selection::transfersForTesting(), 0);
    }

    // A reader that stops taking parts is given up; other pastes go on meanwhile and after.
    void aReaderThatStopsIsGivenUp() {
        x11selection::setTimeoutForTesting(300);
        copyAll(QStringLiteral("a text of a few parts\r\n"));
        Reader stopped;
        QCOMPARE(stopped.ask(), stopped.incr());
        QCOMPARE(x11selection::transfersForTesting(), 1);
        QCOMPARE(xclipOut(QStringLiteral("clipboard")), QByteArray("a text of a few parts\n"));
        QTRY_COMPARE_WITH_TIMEOUT(x11selection::transfersForTesting(), 0, 3000);
        QCOMPARE(xclipOut(QStringLiteral("clipboard")), QByteArray("a text of a few parts\n"));
    }

    // The other text targets go in parts from the bytes as UTF-8 does: STRING in Latin-1 (a
    // character Latin-1 lacks as "?", one however long, cut by a part's edge or not), TEXT and
    // text/plain as UTF-8.
    void otherTargetsInParts_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("pasted");
        const QByteArray utf8 = QString::fromUtf8("ab é€😀\r\nÿ中文 end\r\n")
                                    .replace(u"\r\n"_qs, u"\n"_qs)
                                    .toUtf8()
                                    .repeated(3);
        QTest::newRow("STRING") << "STRING" << QByteArray("ab \xe9??\n\xff?? end\n").repeated(3);
        QTest::newRow("TEXT") << "TEXT" << utf8;
        QTest::newRow("text/plain") << "text/plain" << utf8;
        QTest::newRow("text/plain;charset=utf-8") << "text/plain;charset=utf-8" << utf8;
    }
    void otherTargetsInParts() {
        QFETCH(QString, target);
        QFETCH(QByteArray, pasted);
        copyAll(QString::fromUtf8("ab é€😀\r\nÿ中文 end\r\n").repeated(3));
        for (const QString &selection : {u"clipboard"_qs, u"primary"_qs}) {
            const int served = x11selection::finishedForTesting();
            QCOMPARE(xclipOut(selection, target), pasted);
            QCOMPARE(x11selection::finishedForTesting(), served + 1); // in parts, by us
        }
        QCOMPARE(x11selection::transfersForTesting(), 0);
    }

    // A stalled reader is given up when its own time runs out, not at the next turn of a
    // timer started by an earlier reader: the second of two readers that stop, asked later,
    // outlives the first by about the time between the askings, as the first it outlives.
    void aStalledReaderIsGivenUpOnItsOwnTime() {
        constexpr int timeout = 1600;
        x11selection::setTimeoutForTesting(timeout);
        copyAll(QStringLiteral("a text of a few parts\r\n"));
        QElapsedTimer clock;
        clock.start();
        Reader first;
        QCOMPARE(first.ask(), first.incr());
        const qint64 firstAsked = clock.elapsed();
        QTest::qWait(timeout / 2);
        Reader second;
        QCOMPARE(second.ask(), second.incr());
        const qint64 secondAsked = clock.elapsed();
        QCOMPARE(x11selection::transfersForTesting(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(x11selection::transfersForTesting(), 1, 3 * timeout);
        const qint64 firstLived = clock.elapsed() - firstAsked;
        QTRY_COMPARE_WITH_TIMEOUT(x11selection::transfersForTesting(), 0, 3 * timeout);
        const qint64 secondLived = clock.elapsed() - secondAsked;
        // One turn of a repeating timer would make one of them live half a timeout longer.
        QVERIFY2(qAbs(secondLived - firstLived) < timeout / 4,
                 qPrintable(
                     QStringLiteral("first %1 ms, second %2 ms").arg(firstLived).arg(secondLived)));
    }

    // Qt serves a reader's window itself too (other targets), and selects and clears the events
    // of that window on its own connection (QXcbClipboardTransaction): ours are apart. A
    // transfer of ours goes on when Qt clears its mask on the reader's window, and ours ending
    // leaves what Qt selected there.
    void qtsEventsOnAReadersWindowAreItsOwn() {
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *qt = x11->connection();
        const auto qtMask = [qt](xcb_window_t w) {
            auto *reply =
                xcb_get_window_attributes_reply(qt, xcb_get_window_attributes(qt, w), nullptr);
            const uint32_t mask = reply ? reply->your_event_mask : 0;
            free(reply);
            return mask;
        };
        copyAll(QStringLiteral("0123456789\r\nabcdefghij\r\n"));
        Reader reader;
        const uint32_t propertyChange = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(qt, reader.window(), XCB_CW_EVENT_MASK, &propertyChange);
        QCOMPARE(reader.ask(), reader.incr());
        // Qt ends a transaction of its own on the window.
        const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        xcb_change_window_attributes(qt, reader.window(), XCB_CW_EVENT_MASK, &none);
        xcb_flush(qt);
        QList<qint64> sizes;
        QCOMPARE(reader.takeAllParts(sizes), QByteArray("0123456789\nabcdefghij\n"));
        QTRY_COMPARE(x11selection::transfersForTesting(), 0);
        // Qt begins one, and ours ends meanwhile.
        xcb_change_window_attributes(qt, reader.window(), XCB_CW_EVENT_MASK, &propertyChange);
        QCOMPARE(reader.ask(), reader.incr());
        QCOMPARE(reader.takeAllParts(sizes), QByteArray("0123456789\nabcdefghij\n"));
        QTRY_COMPARE(x11selection::transfersForTesting(), 0);
        QCOMPARE(qtMask(reader.window()) & propertyChange, propertyChange);
        xcb_change_window_attributes(qt, reader.window(), XCB_CW_EVENT_MASK, &none);
        xcb_flush(qt);
    }

    // Two programs pasting at once each get all of it.
    void twoReadersAtOnce() {
        copyAll(QStringLiteral("first\r\nsecond\r\nthird\r\n"));
        QProcess one, two;
        for (QProcess *p : {&one, &two})
            p->start(QStringLiteral("xclip"), xclipOutOf(QStringLiteral("clipboard")));
        QTRY_VERIFY_WITH_TIMEOUT(
            one.state() == QProcess::NotRunning && two.state() == QProcess::NotRunning, 20000);
        QCOMPARE(one.readAllStandardOutput(), QByteArray("first\nsecond\nthird\n"));
        QCOMPARE(two.readAllStandardOutput(), QByteArray("first\nsecond\nthird\n"));
    }
};

QTEST_MAIN(TestX11Selection)
#include "tst_x11selection.moc"
