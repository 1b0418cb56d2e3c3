// Pings a window as a window manager does (_NET_WM_PING) and measures how long each answer takes,
// so that tests can see from outside whether the program's event loop ever stops answering.
//   xping <window id> [interval ms]
// A ping goes out every interval while none is waiting for its answer; the window's program
// answers by sending the message back to the root window, from its event loop. It runs until
// SIGTERM or SIGINT, then prints one line:
//   pings <sent> answered <answered> longest_ms <ms> at <s> over_100ms <count>
// where a ping still unanswered at the end counts with the time it has waited, and "at" is
// when the longest wait began, in seconds after the start. Exit status 2: the window does not
// take part in the protocol (or there is no display).

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

double now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return result;
}

bool advertises(xcb_connection_t *c, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t ping) {
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, protocols, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (!reply)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
    const bool found = std::find(atoms, atoms + count, ping) != atoms + count;
    free(reply);
    return found;
}

// Marks our pings, so that answers to the window manager's own pings are not taken for ours.
constexpr uint32_t mark = 0x5a505447;
} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: xping <window id> [interval ms]\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const double interval = (argc > 2 ? std::atof(argv[2]) : 20.0) / 1000.0;

    struct sigaction action {};
    action.sa_handler = requestStop; // no SA_RESTART: poll() returns at once
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xping: cannot connect to the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(c, "_NET_WM_PING");
    if (!advertises(c, window, protocols, ping)) {
        std::fprintf(stderr, "xping: window %u does not list _NET_WM_PING in WM_PROTOCOLS\n",
                     window);
        return 2;
    }
    // The answer goes to the root window with StructureNotify (and SubstructureRedirect, which
    // the window manager holds); any client that selected either receives it.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    std::fprintf(stderr, "xping: pinging window %u every %.0f ms\n", window, interval * 1000);

    const double start = now();
    uint32_t sent = 0;
    uint32_t answered = 0;
    uint32_t over = 0;
    double longest = 0;
    double longestAt = 0;
    bool waiting = false;
    double sentAt = 0;
    double nextAt = start;
    const auto account = [&](double delay) {
        if (delay > longest) {
            longest = delay;
            longestAt = sentAt - start;
        }
        if (delay > 0.1)
            ++over;
        if (delay > 0.05)
            std::fprintf(stderr, "xping: %.1f ms for the ping sent at %.3f (monotonic clock)\n",
                         delay * 1000, sentAt);
    };

    while (!stopRequested) {
        const double t = now();
        if (!waiting && t >= nextAt) {
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = protocols;
            event.data.data32[0] = ping;
            event.data.data32[1] = XCB_CURRENT_TIME;
            event.data.data32[2] = window;
            event.data.data32[3] = mark;
            event.data.data32[4] = ++sent;
            xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&event));
            xcb_flush(c);
            waiting = true;
            sentAt = t;
        }
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<xcb_client_message_event_t *>(event);
                if (m->window == root && m->type == protocols && m->data.data32[0] == ping &&
                    m->data.data32[3] == mark && waiting && m->data.data32[4] == sent) {
                    const double arrived = now();
                    account(arrived - sentAt);
                    ++answered;
                    waiting = false;
                    nextAt = std::max(sentAt + interval, arrived);
                }
            }
            free(event);
        }
        if (xcb_connection_has_error(c))
            break;
        // The answer wakes poll(); so does the signal that ends the run.
        const int timeoutMs =
            waiting ? 100 : std::max(0, static_cast<int>((nextAt - now()) * 1000));
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, timeoutMs);
    }
    if (waiting)
        account(now() - sentAt);
    std::printf("pings %u answered %u longest_ms %.1f at %.2f over_100ms %u\n", sent, answered,
                longest * 1000, longestAt, over);
    xcb_disconnect(c);
    return 0;
}
