#include "x11selection.h"

#include "textclipboard.h"
#include "utf8.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <unistd.h>

namespace x11selection {
namespace {
constexpr qint64 usualPartBytes = 1 << 20; // measured best between 256 KB and 4 MB on Xvfb
constexpr int usualTimeout = 5000;         // as long as Qt waits for a reader
qint64 partOverride = 0;
int timeoutOverride = 0;
int finished = 0;

// The atoms the protocol names, asked for together: one round trip.
enum Atom { Clipboard, Utf8, Incr, MotifClip, Text, TextPlain, TextPlainUtf8, Atoms };
std::array<xcb_atom_t, Atoms> internAtoms(xcb_connection_t *c) {
    static const char *const names[Atoms] = {"CLIPBOARD",
                                             "UTF8_STRING",
                                             "INCR",
                                             "CLIP_TEMPORARY",
                                             "TEXT",
                                             "text/plain",
                                             "text/plain;charset=utf-8"};
    std::array<xcb_intern_atom_cookie_t, Atoms> asked;
    for (int i = 0; i < Atoms; ++i)
        asked[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(names[i])), names[i]);
    std::array<xcb_atom_t, Atoms> got{};
    for (int i = 0; i < Atoms; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, asked[i], nullptr);
        got[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
    }
    return got;
}

// A connection of our own to the X server Qt is connected to, or null. The transfers select
// events on the readers' windows there: event masks belong to a connection, and Qt sets and
// clears the same mask on its own when it serves a reader itself (QXcbClipboardTransaction
// clears it when done), which on a shared connection would stop our transfer to that window,
// or ours theirs.
xcb_connection_t *connectBeside(xcb_connection_t *qt) {
    xcb_connection_t *own = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(own)) {
        xcb_disconnect(own);
        return nullptr;
    }
    // The same server: an atom made on ours is known on Qt's (DISPLAY may name another than
    // the one Qt was given with -display).
    const QByteArray probe = "_ZORV_SELECTION_" + QByteArray::number(::getpid());
    free(xcb_intern_atom_reply(
        own, xcb_intern_atom(own, 0, static_cast<uint16_t>(probe.size()), probe.constData()),
        nullptr));
    xcb_intern_atom_reply_t *known = xcb_intern_atom_reply(
        qt, xcb_intern_atom(qt, 1, static_cast<uint16_t>(probe.size()), probe.constData()),
        nullptr);
    const bool same = known && known->atom != XCB_ATOM_NONE;
    free(known);
    if (!same) {
        xcb_disconnect(own);
        return nullptr;
    }
    return own;
}

class Server : public QObject, public QAbstractNativeEventFilter {
  public:
    static Server *make(xcb_connection_t *qt) {
        xcb_connection_t *own = connectBeside(qt);
        return own ? new Server(qt, own, internAtoms(own)) : nullptr;
    }
    ~Server() override {
        m_events.setEnabled(false); // before its descriptor closes
        xcb_disconnect(m_c);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
            return request(*reinterpret_cast<xcb_selection_request_event_t *>(event));
        return false;
    }

    int transfers() const { return static_cast<int>(m_transfers.size()); }

  private:
    Server(xcb_connection_t *qt, xcb_connection_t *own, const std::array<xcb_atom_t, Atoms> &atoms)
        : m_c(own), m_clipboard(atoms[Clipboard]), m_utf8(atoms[Utf8]), m_incr(atoms[Incr]),
          m_motif(atoms[MotifClip]), m_text(atoms[Text]), m_textPlain(atoms[TextPlain]),
          m_textPlainUtf8(atoms[TextPlainUtf8]),
          // A part and the 28 bytes of a big request's header must fit in one request.
          m_largestPart(std::min(qint64(xcb_get_maximum_request_length(qt)),
                                 qint64(xcb_get_maximum_request_length(own))) *
                            4 -
                        28),
          m_events(xcb_get_file_descriptor(own), QSocketNotifier::Read) {
        m_sweep.setSingleShot(true);
        connect(&m_sweep, &QTimer::timeout, this, &Server::sweep);
        connect(&m_events, &QSocketNotifier::activated, this, &Server::takeEvents);
        takeEvents(); // any read while the atoms were asked for
    }

    // One paste: the reader's window and property, and where in our text it has got to.
    struct Transfer {
        explicit Transfer(const PieceTable &text) : reader(text) {}
        LfEndedReader reader;
        xcb_atom_t type = XCB_ATOM_NONE; // what the parts are said to be
        bool latin1 = false;             // STRING: one byte a character
        QByteArray part;
        QByteArray cut;      // Latin-1: the start of a character that the last part cut off
        QDeadlineTimer idle; // given up when it runs out before the next part is taken
    };
    using Key = std::pair<xcb_window_t, xcb_atom_t>;

    qint64 part() const { return std::min(partBytes(), m_largestPart); }

    // Events on our connection: the readers taking parts, and errors about windows that are gone.
    void takeEvents() {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                taken(*reinterpret_cast<xcb_property_notify_event_t *>(event));
            free(event);
        }
    }

    bool request(const xcb_selection_request_event_t &r) {
        // Qt hands the clipboard to a clipboard manager at exit without running events.
        if (QCoreApplication::closingDown())
            return false;
        // The text targets Qt offers for text/plain. TEXT leaves the encoding to us.
        xcb_atom_t type = r.target;
        if (r.target == m_utf8 || r.target == m_text)
            type = m_utf8;
        else if (r.target != XCB_ATOM_STRING && r.target != m_textPlain &&
                 r.target != m_textPlainUtf8)
            return false;
        QClipboard::Mode mode;
        if (r.selection == m_clipboard)
            mode = QClipboard::Clipboard;
        else if (r.selection == XCB_ATOM_PRIMARY)
            mode = QClipboard::Selection;
        else
            return false;
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!(mode == QClipboard::Clipboard ? clipboard->ownsClipboard()
                                            : clipboard->ownsSelection()))
            return false;
        const auto *data = qobject_cast<const SelectionMimeData *>(clipboard->mimeData(mode));
        const xcb_atom_t property = r.property != XCB_ATOM_NONE ? r.property : r.target;
        // Motif readers know no INCR.
        if (!data || data->pieces().byteSize() <= part() || property == m_motif)
            return false;

        auto transfer = std::make_unique<Transfer>(data->pieces());
        transfer->type = type;
        transfer->latin1 = type == XCB_ATOM_STRING;
        transfer->idle.setRemainingTime(timeout());
        m_transfers[{r.requestor, property}] = std::move(transfer);
        armSweep();

        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_c, r.requestor, XCB_CW_EVENT_MASK, &mask);
        // The size as a lower bound, as the protocol asks: a CR LF becomes one byte, and in
        // Latin-1 up to four bytes one.
        const PieceTable &text = data->pieces();
        const qint64 bytes = text.byteSize() - text.lineCount();
        const auto atLeast = static_cast<uint32_t>(
            std::clamp<qint64>(type == XCB_ATOM_STRING ? bytes / 4 : bytes, 0, UINT32_MAX));
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, r.requestor, property, m_incr, 32, 1,
                            &atLeast);
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = r.time;
        notify.requestor = r.requestor;
        notify.selection = r.selection;
        notify.target = r.target;
        notify.property = property;
        xcb_send_event(m_c, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(m_c);
        return true;
    }

    // The reader deletes the property when it has taken a part: the next goes in, and an
    // empty one after the last.
    void taken(const xcb_property_notify_event_t &e) {
        if (e.state != XCB_PROPERTY_DELETE)
            return;
        const auto it = m_transfers.find({e.window, e.atom});
        if (it == m_transfers.end())
            return;
        Transfer &t = *it->second;
        const qint64 n = t.latin1 ? nextLatin1(t) : nextUtf8(t);
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, e.window, e.atom, t.type, 8,
                            static_cast<uint32_t>(n), t.part.constData());
        if (n == 0) {
            ++finished;
            end(it->first);
        } else {
            t.idle.setRemainingTime(timeout());
            armSweep();
        }
        xcb_flush(m_c);
    }

    // The next part into t.part: its size, 0 at the end.
    qint64 nextUtf8(Transfer &t) const {
        t.part.resize(part());
        return t.reader.read(t.part.data(), t.part.size());
    }

    // The same in Latin-1, as STRING is: each character one byte, and one that Latin-1 lacks a
    // question mark, one a character (Qt sent one for each UTF-16 unit). A character cut by a
    // part's end waits for the next part.
    qint64 nextLatin1(Transfer &t) const {
        constexpr qint64 longest = 4; // bytes of one UTF-8 character
        t.part.resize(std::max(part(), longest + 1));
        qint64 out = 0;
        for (;;) {
            const qint64 carried = t.cut.size();
            std::memcpy(t.part.data(), t.cut.constData(), carried);
            const qint64 n = t.reader.read(t.part.data() + carried, t.part.size() - carried);
            t.cut.clear();
            const auto *p = reinterpret_cast<const unsigned char *>(t.part.constData());
            const auto *end = p + carried + n;
            while (p < end) {
                char32_t code = 0;
                int length = utf8::decode(p, end, code);
                if (length == utf8::cutOff && n > 0) {
                    t.cut = QByteArray(reinterpret_cast<const char *>(p), end - p);
                    break;
                }
                if (length <= 0) { // the text is UTF-8; a byte that is not counts as one
                    length = 1;
                    code = U'?';
                }
                t.part[out++] = code <= 0xFF ? static_cast<char>(code) : '?';
                p += length;
            }
            if (out > 0 || n == 0)
                return out;
        }
    }

    static int timeout() { return timeoutOverride > 0 ? timeoutOverride : usualTimeout; }

    // The sweep comes when the first reader's time runs out, not a whole interval later.
    void armSweep() {
        if (m_transfers.empty()) {
            m_sweep.stop();
            return;
        }
        qint64 soonest = timeout();
        for (const auto &[key, transfer] : m_transfers)
            soonest = std::min(soonest, transfer->idle.remainingTime());
        m_sweep.start(static_cast<int>(std::max<qint64>(soonest, 0)));
    }

    // Readers that went away or stopped taking parts.
    void sweep() {
        for (auto it = m_transfers.begin(); it != m_transfers.end();) {
            const Key key = (it++)->first;
            if (m_transfers.at(key)->idle.hasExpired())
                end(key);
        }
        armSweep();
    }

    void end(Key key) {
        m_transfers.erase(key);
        const auto same = [&](const auto &t) { return t.first.first == key.first; };
        if (std::none_of(m_transfers.begin(), m_transfers.end(), same)) {
            // Our connection's mask only: what Qt selected on the window stays.
            const uint32_t mask = XCB_EVENT_MASK_NO_EVENT;
            xcb_change_window_attributes(m_c, key.first, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_c);
        }
        if (m_transfers.empty())
            m_sweep.stop();
    }

    xcb_connection_t *const m_c; // our own
    const xcb_atom_t m_clipboard, m_utf8, m_incr, m_motif, m_text, m_textPlain, m_textPlainUtf8;
    const qint64 m_largestPart;
    std::map<Key, std::unique_ptr<Transfer>> m_transfers;
    QTimer m_sweep;
    QSocketNotifier m_events;
};

QPointer<Server> server; // gone with the application
} // namespace

void serveLargeSelections() {
    if (server || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    server = Server::make(x11->connection());
    if (!server)
        return; // Qt serves every selection, whole
    server->setParent(qApp);
    qApp->installNativeEventFilter(server);
}

qint64 partBytes() {
    return partOverride > 0 ? partOverride : usualPartBytes;
}

void setPartBytesForTesting(qint64 bytes) {
    partOverride = bytes;
}

void setTimeoutForTesting(int milliseconds) {
    timeoutOverride = milliseconds;
}

int transfersForTesting() {
    return server ? server->transfers() : 0;
}

int finishedForTesting() {
    return finished;
}
} // namespace x11selection
