// Pings a window as a window manager does (_NET_WM_PING) and measures how long each answer takes,
// so that tests can see from outside whether the program's event loop ever stops answering.
//   xping <window id> [interval ms]
// A ping goes out every interval while none is waiting for its answer; the window's program
// answers by sending the message back to the root window, from its event loop.
//
// A busy machine delays every answer, a freeze of the program's only its own. So each ping goes
// at the same moment to a reference too: a process of xping's own (same niceness, its own X
// connection) that does nothing but answer. What the program took beyond the reference's answer
// to the same round is its excess, which a test holds against its limit.
//
// It runs until SIGTERM or SIGINT, then prints one line:
//   pings <sent> answered <answered> longest_ms <ms> at <s> over_100ms <count>
//   reference_longest_ms <ms> excess_longest_ms <ms> excess_at <s> excess_over_100ms <count>
// where a ping still unanswered at the end counts with the time it has waited, and "at" is
// when the longest wait began, in seconds after the start. Exit status 2: the window does not
// take part in the protocol (or there is no display, or no reference).

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The reference: answers every ping sent to its window as the program's event loop would, at
// once. It tells its window through `report` and ends with its parent.
[[noreturn]] void answerAsReference(int report) {
    // The parent's handlers would only set its flag here: the reference ends at once instead.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        _exit(2);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(c);
    if (write(report, &window, sizeof window) != sizeof window)
        _exit(2);
    close(report);
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            auto answer = *reinterpret_cast<xcb_client_message_event_t *>(event);
            answer.response_type = XCB_CLIENT_MESSAGE;
            answer.window = screen->root;
            xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&answer));
            xcb_flush(c);
        }
        free(event);
    }
    _exit(0);
}

xcb_client_message_event_t pingFor(xcb_window_t window, xcb_atom_t protocols, xcb_atom_t ping,
                                   uint32_t number) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = ping;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = window;
    event.data.data32[3] = mark;
    event.data.data32[4] = number;
    return event;
}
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

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 2;
    const pid_t reference = fork();
    if (reference == 0) {
        close(pipeFds[0]);
        answerAsReference(pipeFds[1]);
    }
    close(pipeFds[1]);
    xcb_window_t referenceWindow = 0;
    if (reference < 0 ||
        read(pipeFds[0], &referenceWindow, sizeof referenceWindow) != sizeof referenceWindow) {
        std::fprintf(stderr, "xping: the reference did not start\n");
        return 2;
    }
    close(pipeFds[0]);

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
    uint32_t excessOver = 0;
    double longest = 0;
    double longestAt = 0;
    double referenceLongest = 0;
    double excessLongest = 0;
    double excessAt = 0;
    // The round under way: when its pings went, and how long each answer took (< 0: none yet).
    bool waiting = false;
    double sentAt = 0;
    double programDelay = -1;
    double referenceDelay = -1;
    double nextAt = start;
    const auto account = [&] {
        if (programDelay > longest) {
            longest = programDelay;
            longestAt = sentAt - start;
        }
        if (programDelay > 0.1)
            ++over;
        referenceLongest = std::max(referenceLongest, referenceDelay);
        const double excess = std::max(0.0, programDelay - referenceDelay);
        if (excess > excessLongest) {
            excessLongest = excess;
            excessAt = sentAt - start;
        }
        if (excess > 0.1)
            ++excessOver;
        if (programDelay > 0.05)
            std::fprintf(stderr,
                         "xping: %.1f ms for the ping sent at %.3f (monotonic clock), the "
                         "reference %.1f ms\n",
                         programDelay * 1000, sentAt, referenceDelay * 1000);
    };

    while (!stopRequested) {
        const double t = now();
        if (!waiting && t >= nextAt) {
            ++sent;
            for (const xcb_window_t to : {window, referenceWindow}) {
                const xcb_client_message_event_t event = pingFor(to, protocols, ping, sent);
                xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&event));
            }
            xcb_flush(c);
            waiting = true;
            sentAt = t;
            programDelay = referenceDelay = -1;
        }
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *m = reinterpret_cast<xcb_client_message_event_t *>(event);
                if (m->window == root && m->type == protocols && m->data.data32[0] == ping &&
                    m->data.data32[3] == mark && waiting && m->data.data32[4] == sent) {
                    const double delay = now() - sentAt;
                    if (m->data.data32[2] == window && programDelay < 0) {
                        programDelay = delay;
                        ++answered;
                    } else if (m->data.data32[2] == referenceWindow && referenceDelay < 0) {
                        referenceDelay = delay;
                    }
                    if (programDelay >= 0 && referenceDelay >= 0) {
                        account();
                        waiting = false;
                        nextAt = std::max(sentAt + interval, now());
                    }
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
    if (waiting) {
        const double waited = now() - sentAt;
        if (programDelay < 0)
            programDelay = waited;
        if (referenceDelay < 0)
            referenceDelay = waited;
        account();
    }
    kill(reference, SIGKILL);
    waitpid(reference, nullptr, 0);
    std::printf("pings %u answered %u longest_ms %.1f at %.2f over_100ms %u reference_longest_ms "
                "%.1f excess_longest_ms %.1f excess_at %.2f excess_over_100ms %u\n",
                sent, answered, longest * 1000, longestAt, over, referenceLongest * 1000,
                excessLongest * 1000, excessAt, excessOver);
    xcb_disconnect(c);
    return 0;
}
