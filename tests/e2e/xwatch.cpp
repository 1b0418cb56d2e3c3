// Prints a line for every top-level window that is mapped or unmapped on the X display, with
// the time on the monotonic clock, so that tests can time windows from outside the program:
//   <seconds> map|unmap <window id> <WM_NAME>
// It runs until it is killed. With --wait-for-wm it first shows a window of its own and waits until
// a window manager has framed it (at most 60 s, then it says so and goes on): a window manager
// that has claimed the screen may still be starting, and some drop a window mapped meanwhile.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <set>
#include <string>

namespace {
double now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

std::string nameOf(xcb_connection_t *c, xcb_window_t w) {
    const auto cookie =
        xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                    static_cast<size_t>(xcb_get_property_value_length(reply)));
        free(reply);
    }
    return name;
}

void watch(xcb_connection_t *c, xcb_window_t w) {
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
}

// Whether the window is mapped now (shown, or in a frame not yet shown), asked after watch():
// the server answers in order, so a map after the watch comes as an event as well.
bool isMapped(xcb_connection_t *c, xcb_window_t w) {
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool mapped = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    free(reply);
    return mapped;
}
// Shows a window and waits until it is put into a frame (reparented), then takes it away.
bool waitForWindowManager(xcb_connection_t *c, const xcb_screen_t *screen, double seconds) {
    const xcb_window_t probe = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    xcb_map_window(c, probe);
    xcb_flush(c);
    const double end = now() + seconds;
    double askedAt = now();
    bool framed = false;
    while (!framed && now() < end) {
        // The same window manager may drop this request too: asked again until framed.
        if (now() - askedAt > 0.5) {
            xcb_map_window(c, probe);
            xcb_flush(c);
            askedAt = now();
        }
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 50);
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_REPARENT_NOTIFY &&
                reinterpret_cast<xcb_reparent_notify_event_t *>(event)->window == probe)
                framed = true;
            free(event);
        }
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return framed;
}
} // namespace

int main(int argc, char **argv) {
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xwatch: cannot connect to the display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    // Past the limit the watch starts anyway: what the window manager does late is the tests'
    // to judge, and this line in the log says why.
    if (argc > 1 && std::strcmp(argv[1], "--wait-for-wm") == 0 &&
        !waitForWindowManager(c, screen, 60))
        std::printf("%.6f no window manager framed a window in 60 s\n", now());
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    std::printf("%.6f ready 0 -\n", now());
    std::fflush(stdout);

    // Windows are created as children of the root; watching each one itself keeps its map and
    // unmap events coming after a window manager has reparented it into a frame.
    std::set<xcb_window_t> mapped; // told as mapped, and not unmapped since
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        const double t = now();
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (e->parent == root) {
                watch(c, e->window);
                // Mapped before the watch took hold (this watcher ran behind the program and
                // the window manager): its map event went by unseen, so it is told from here.
                if (isMapped(c, e->window) && mapped.insert(e->window).second)
                    std::printf("%.6f map %u %s\n", t, e->window, nameOf(c, e->window).c_str());
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (e->event == e->window && mapped.insert(e->window).second)
                std::printf("%.6f map %u %s\n", t, e->window, nameOf(c, e->window).c_str());
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            auto *e = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            if (e->event == e->window) {
                mapped.erase(e->window);
                std::printf("%.6f unmap %u %s\n", t, e->window, nameOf(c, e->window).c_str());
            }
            break;
        }
        default:
            break;
        }
        std::fflush(stdout);
        free(event);
    }
    return 0;
}
