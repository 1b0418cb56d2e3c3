// What another program pastes of a text box's selection on a real X server: xclip reads the
// clipboard and the primary selection, and a reader of the test's own takes the parts of a
// large one one by one, or stops taking them. Parts are a few bytes long here, so that short
// texts go in many.
#include "textbox.h"
#include "x11selection.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// xclip's arguments to print the selection as UTF-8.
QStringList xclipOutOf(const QString &selection) {
    return {QStringLiteral("-o"), QStringLiteral("-selection"), selection, QStringLiteral("-t"),
            QStringLiteral("UTF8_STRING")};
}

// Runs xclip while our events go on (we serve the paste); what it printed.
QByteArray xclipOut(const QString &selection) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), xclipOutOf(selection));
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
