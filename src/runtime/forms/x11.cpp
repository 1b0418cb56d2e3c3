/*
 * Talks to the X server through Qt's own xcb connection, and only on the xcb platform. It adds the
 * skip-taskbar and skip-pager states to a window's existing _NET_WM_STATE, repeats a map request,
 * and passes DestroyNotify events to registered handlers through one native event filter created
 * on first use. Each request is flushed at once, since xcb buffers requests until then.
 */
#include "x11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// With only_if_exists 0 the server creates the atom when it is missing; a failed reply gives
// XCB_ATOM_NONE. The reply is malloc'd by xcb, hence free.
xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}
} // namespace

void keepOutOfTaskbar(QWidget *window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *c = x11->connection();
    // winId() creates the native window when there is none yet, so the property can be set before
    // the window is mapped.
    const auto win = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t wanted[] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 atom(c, "_NET_WM_STATE_SKIP_PAGER")};

    // Keep whatever states are already set and add ours.
    std::vector<xcb_atom_t> atoms;
    // Reads at most 1024 32-bit units of the current state from offset 0, without deleting the
    // property.
    const auto cookie = xcb_get_property(c, 0, win, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr)) {
        const auto *existing = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The value length is in bytes; with 32-bit atoms, 8 bytes are 2 atoms.
        atoms.assign(existing, existing + xcb_get_property_value_length(reply) / 4);
        free(reply);
    }
    // Atoms already present are not added again, so a second call leaves the list as it is.
    for (xcb_atom_t a : wanted) {
        if (std::find(atoms.begin(), atoms.end(), a) == atoms.end())
            atoms.push_back(a);
    }
    // The whole merged list replaces the property, in format 32.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(c);
}

void askToMapAgain(QWidget *window) {
    // Unlike winId(), internalWinId() creates nothing; 0 means there is no native window to map.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->internalWinId())
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_map_window(x11->connection(), static_cast<xcb_window_t>(window->internalWinId()));
    xcb_flush(x11->connection());
}

namespace {
using DestroyedHandler = void (*)(quintptr windowId);

class DestroyWatcher : public QAbstractNativeEventFilter {
  public:
    void add(DestroyedHandler handler) {
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end())
            m_handlers.push_back(handler);
    }
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The mask drops the bit that marks events sent by another client, so those DestroyNotify
        // events match too.
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
            const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
            // Only the window's own notice, not the copy a parent gets for its child.
            if (destroyed->event == destroyed->window) {
                // Handlers run in the order they were first added.
                for (DestroyedHandler handler : m_handlers)
                    handler(destroyed->window);
            }
        }
        return false; // Qt still sees every event
    }

  private:
    std::vector<DestroyedHandler> m_handlers;
};
} // namespace

void watchDestroyedWindows(void (*handler)(quintptr windowId)) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // One watcher for the whole process, never removed; add() drops handlers already given.
    static DestroyWatcher *watcher = nullptr;
    if (!watcher) {
        watcher = new DestroyWatcher;
        qApp->installNativeEventFilter(watcher);
    }
    watcher->add(handler);
}
