#include "x11selection.h"

#include "textclipboard.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace x11selection {
namespace {
constexpr qint64 usualPartBytes = 1 << 20; // measured best between 256 KB and 4 MB on Xvfb
constexpr int usualTimeout = 5000;         // as long as Qt waits for a reader
qint64 partOverride = 0;
int timeoutOverride = 0;
int finished = 0;

// The atoms the protocol names, asked for together: one round trip.
enum Atom { Clipboard, Utf8, Incr, MotifClip, Atoms };
std::array<xcb_atom_t, Atoms> internAtoms(xcb_connection_t *c) {
    static const char *const names[Atoms] = {"CLIPBOARD", "UTF8_STRING", "INCR", "CLIP_TEMPORARY"};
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

class Server : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit Server(xcb_connection_t *c) : Server(c, internAtoms(c)) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        auto *event = static_cast<xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            return request(*reinterpret_cast<xcb_selection_request_event_t *>(event));
        case XCB_PROPERTY_NOTIFY:
            return taken(*reinterpret_cast<xcb_property_notify_event_t *>(event));
        default:
            return false;
        }
    }

    int transfers() const { return static_cast<int>(m_transfers.size()); }

  private:
    Server(xcb_connection_t *c, const std::array<xcb_atom_t, Atoms> &atoms)
        : m_c(c), m_clipboard(atoms[Clipboard]), m_utf8(atoms[Utf8]), m_incr(atoms[Incr]),
          m_motif(atoms[MotifClip]),
          // A part and the 28 bytes of a big request's header must fit in one request.
          m_largestPart(qint64(xcb_get_maximum_request_length(c)) * 4 - 28) {
        connect(&m_sweep, &QTimer::timeout, this, &Server::sweep);
    }

    // One paste: the reader's window and property, and where in our text it has got to.
    struct Transfer {
        explicit Transfer(const PieceTable &text) : reader(text) {}
        LfEndedReader reader;
        QByteArray part;
        QDeadlineTimer idle; // given up when it runs out before the next part is taken
    };
    using Key = std::pair<xcb_window_t, xcb_atom_t>;

    qint64 part() const { return std::min(partBytes(), m_largestPart); }

    bool request(const xcb_selection_request_event_t &r) {
        // Qt hands the clipboard to a clipboard manager at exit without running events.
        if (r.target != m_utf8 || QCoreApplication::closingDown())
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
        transfer->idle.setRemainingTime(timeout());
        m_transfers[{r.requestor, property}] = std::move(transfer);
        if (!m_sweep.isActive())
            m_sweep.start(timeout());

        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_c, r.requestor, XCB_CW_EVENT_MASK, &mask);
        // The size as a lower bound, as the protocol asks: a CR LF becomes one byte.
        const PieceTable &text = data->pieces();
        const auto atLeast = static_cast<uint32_t>(
            std::clamp<qint64>(text.byteSize() - text.lineCount(), 0, UINT32_MAX));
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
    bool taken(const xcb_property_notify_event_t &e) {
        if (e.state != XCB_PROPERTY_DELETE)
            return false;
        const auto it = m_transfers.find({e.window, e.atom});
        if (it == m_transfers.end())
            return false;
        Transfer &t = *it->second;
        t.part.resize(part());
        const qint64 n = t.reader.read(t.part.data(), t.part.size());
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, e.window, e.atom, m_utf8, 8,
                            static_cast<uint32_t>(n), t.part.constData());
        if (n == 0) {
            ++finished;
            end(it->first);
        } else {
            t.idle.setRemainingTime(timeout());
        }
        xcb_flush(m_c);
        return true;
    }

    static int timeout() { return timeoutOverride > 0 ? timeoutOverride : usualTimeout; }

    // Readers that went away or stopped taking parts.
    void sweep() {
        for (auto it = m_transfers.begin(); it != m_transfers.end();) {
            const Key key = (it++)->first;
            if (m_transfers.at(key)->idle.hasExpired())
                end(key);
        }
    }

    void end(Key key) {
        m_transfers.erase(key);
        const auto same = [&](const auto &t) { return t.first.first == key.first; };
        if (std::none_of(m_transfers.begin(), m_transfers.end(), same)) {
            const uint32_t mask = XCB_EVENT_MASK_NO_EVENT;
            xcb_change_window_attributes(m_c, key.first, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_c);
        }
        if (m_transfers.empty())
            m_sweep.stop();
    }

    xcb_connection_t *const m_c;
    const xcb_atom_t m_clipboard, m_utf8, m_incr, m_motif;
    const qint64 m_largestPart;
    std::map<Key, std::unique_ptr<Transfer>> m_transfers;
    QTimer m_sweep;
};

QPointer<Server> server; // gone with the application
} // namespace

void serveLargeSelections() {
    if (server || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    server = new Server(x11->connection());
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
