# Helpers for driving zorv on a real X server. Source it; call start_x first.
# Needs: Xvfb, openbox, xdotool, xprop, xwininfo, xclip (for AT-SPI also dbus-daemon and
# at-spi2-core), the xwatch helper in $XWATCH, the program in $ZORV and a work folder in $WORK.

E2E_PIDS=()

# The marks around every name quoted in a message (FIRST STRONG ISOLATE, POP DIRECTIONAL ISOLATE).
FSI=$'\xe2\x81\xa8'
PDI=$'\xe2\x81\xa9'

# Ends what start_x started, newest first. Safe under `set -e`: some may have ended already.
stop_all() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[i]}" 2>/dev/null || true
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    E2E_PIDS=()
}

# Starts Xvfb on a free display with openbox, and the window watcher logging to $WORK/xwatch.log.
# ZORV_TEST_DISPLAY=n takes display :n instead, on a machine where displays are shared out.
# The screen is 1280 × 1024 unless SCREEN_SIZE says otherwise.
start_x() {
    : > "$WORK/display"
    Xvfb ${ZORV_TEST_DISPLAY:+":$ZORV_TEST_DISPLAY"} -displayfd 3 -screen 0 "${SCREEN_SIZE:-1280x1024}x24" \
        -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    E2E_PIDS+=($!)
    local i
    for i in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$WORK/display")"
    [ "$DISPLAY" != ":" ] || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; return 1; }
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    # Held, it is looked for without a pause, to stop it before it has finished starting.
    for i in $(seq 500); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        [ -n "${WM_HELD_STARTING:-}" ] || sleep 0.05
    done
    # Openbox claims the screen before it has loaded its theme and started its event queue, and
    # drops a window mapped meanwhile: the watcher first has a window of its own framed, so the
    # program starts when the window manager takes windows. WM_HELD_STARTING=1 instead stops
    # openbox right there (a desktop session starting it and the program together); the caller
    # resumes it with kill -CONT "${E2E_PIDS[1]}".
    local probe=--wait-for-wm
    if [ -n "${WM_HELD_STARTING:-}" ]; then
        kill -STOP "${E2E_PIDS[1]}"
        probe=
    fi
    "$XWATCH" $probe >"$WORK/xwatch.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 70 grep -q ready "$WORK/xwatch.log" && return 0
    echo "xwatch did not start: $(cat "$WORK/xwatch.log")"
    return 1
}

# A session bus of the test's own with the accessibility bus on it, as a desktop session has,
# so that the program's windows can be read through AT-SPI. The program asks for the bus as it
# starts, and Qt then waits on its window's thread for the registry of accessible programs to
# answer (for up to 25 s): both are up and answering before this returns, as in a desktop
# session, where the registry runs long before a program starts. Ended by stop_all.
start_accessibility_bus() {
    local bus_pid
    read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --nopidfile \
        --print-address=1 --print-pid=1 | paste -s -d ' ')
    export DBUS_SESSION_BUS_ADDRESS
    E2E_PIDS+=("$bus_pid")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/atspi.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 5 a11y_bus_up || echo "#    the accessibility bus did not come up: $(cat "$WORK/atspi.log")"
    wait_until 10 a11y_registry_up || echo "#    the accessibility registry does not answer"
}
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
# Asking starts the registry if it is not running yet (the bus starts it on demand).
a11y_registry_up() {
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || return 1
    [ -n "$address" ] && dbus-send --bus="$address" --print-reply --reply-timeout=2000 \
        --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1
}

# Events before this line of the watcher's log belong to earlier runs and are not counted.
LOG_FROM=0

# Prints the time of the n-th (default first) "map"/"unmap" log line for a window name.
event_time() { # event name [n]
    awk -v ev="$1" -v name="$2" -v n="${3:-1}" -v from="$LOG_FROM" '
        NR <= from { next }
        { line = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", line) }
        $2 == ev && line == name && ++seen == n { print $1; exit }' "$WORK/xwatch.log"
}

# The window id of the n-th mapping of a window name.
event_window() { # event name [n]
    awk -v ev="$1" -v name="$2" -v n="${3:-1}" -v from="$LOG_FROM" '
        NR <= from { next }
        { line = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", line) }
        $2 == ev && line == name && ++seen == n { print $3; exit }' "$WORK/xwatch.log"
}

# The first window with a name mapped in this run that is none of the windows given.
other_window() { # name known-window...
    local name=$1
    shift
    awk -v name="$name" -v known=" $* " -v from="$LOG_FROM" '
        NR <= from { next }
        { line = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", line) }
        $2 == "map" && line == name && index(known, " " $3 " ") == 0 { print $3; exit }' \
        "$WORK/xwatch.log"
}

has_other_window() { [ -n "$(other_window "$@")" ]; }

# Waits until a command succeeds, for at most $1 seconds.
wait_until() { # seconds command...
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.02
    done
}

has_event() { [ -n "$(event_time "$@")" ]; }

# An empty id is no window (xwininfo would wait for a click to choose one).
is_viewable() { [ -n "$1" ] && xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
is_hidden() { ! is_viewable "$1"; }

# "x y w h" of a window's client area on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
        END { print x, y, w, h }'
}

# "x y" of a window's frame (title bar included) on the screen.
frame_origin() {
    local x y w h left top
    read -r x y w h < <(client_geometry "$1")
    read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}

click() { # window x y (client coordinates)
    # Another window of the program may lie over the spot: bring this one to the front first.
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowraise "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.25
}

# Clicks a button that opens a window; prints the window's id once it is mapped (empty if not).
click_for_window() { # window x y name
    click "$1" "$2" "$3"
    wait_until 5 has_event map "$4"
    event_window map "$4"
}

# Clicks into a text control, selects all and copies it; prints the clipboard.
copy_text() { # window x y
    click "$1" "$2" "$3"
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard
}

# --- checks and the program's life ----------------------------------------------------------
PASSED=0
FAILED=0
check() { # description command...
    local what=$1
    shift
    if "$@"; then
        PASSED=$((PASSED + 1))
        echo "ok   - $what"
    else
        FAILED=$((FAILED + 1))
        echo "FAIL - $what"
    fi
}
near() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b - 1 && a <= b + 1) }'; }
between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }

stop_app() {
    [ -n "$APP_PID" ] || return 0
    kill "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
}

# Starts a program in the background in a folder, with an optional prefix command.
start_app() { # folder command...
    local dir=$1
    shift
    (cd "$dir" && exec "$@") >"$WORK/app.log" 2>&1 &
    APP_PID=$!
}

# Presses the main window's "Done" and expects the program to end with status 0.
done_ends_program() { # what
    click "$MAIN" 276 228
    if wait_until 5 bash -c "! kill -0 $APP_PID 2>/dev/null"; then
        wait "$APP_PID"
        check "$1 ends with exit status 0" test $? -eq 0
        APP_PID=""
    else
        check "$1 ends on Done" false
        stop_app
    fi
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }

# How long the splash and then the main window may take to come, in seconds: as the program
# starts, Qt may wait on its window's thread for the accessibility registry for up to 25 s, and
# a loaded machine adds to any start.
WINDOW_WAIT=40

# Starts zorv and waits for its splash; sets SPLASH. Window events are counted from here on.
launch_zorv() { # folder [prefix command...]
    local dir=$1
    shift
    LOG_FROM=$(wc -l < "$WORK/xwatch.log")
    start_app "$dir" "$@" "$ZORV"
    wait_until "$WINDOW_WAIT" has_event map "ZORV 2.1" 1 || { tell_where_stuck; return 1; }
    SPLASH_CPU=$(cpu_ticks "$APP_PID")
    SPLASH=$(event_window map "ZORV 2.1" 1)
}

# Waits for the main window after the splash; sets MAIN, PAUSE and PAUSE_CPU (the processor
# time the program used meanwhile).
await_main() {
    wait_until "$WINDOW_WAIT" has_event map "ZORV 2.1" 2 || { tell_where_stuck; return 1; }
    local cpu
    cpu=$(cpu_ticks "$APP_PID")
    MAIN=$(event_window map "ZORV 2.1" 2)
    PAUSE=$(awk -v a="$(event_time map "ZORV 2.1" 1)" -v b="$(event_time map "ZORV 2.1" 2)" \
        'BEGIN { printf "%.3f", b - a }')
    PAUSE_CPU=$(awk -v a="$SPLASH_CPU" -v b="$cpu" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.3f", (b - a) / hz }')
    sleep 0.3
}

start_zorv() { launch_zorv "$@" && await_main; }

# What the program's window thread waits for, when a window is overdue: its state, the kernel
# call it sleeps in, and whether the accessibility registry, which Qt waits for, answers.
tell_where_stuck() {
    [ -n "$APP_PID" ] || return 0
    echo "#    the program's window thread: $(awk '{ print "state", $3 }' "/proc/$APP_PID/stat" \
        2>/dev/null), waiting in $(cat "/proc/$APP_PID/wchan" 2>/dev/null)"
    grep -h . "/proc/$APP_PID/stack" 2>/dev/null | head -n 8 | sed 's/^/#      /'
    local wm=${E2E_PIDS[1]:-}
    [ -z "$wm" ] || echo "#    the window manager: state $(awk '{ print $3 }' "/proc/$wm/stat" \
        2>/dev/null), waiting in $(cat "/proc/$wm/wchan" 2>/dev/null)"
    echo "#    the windows mapped and unmapped since the program started (size, if still there):"
    awk -v from="$LOG_FROM" 'NR > from' "$WORK/xwatch.log" | while read -r t ev id name; do
        echo "#      $t $ev $id $name $(client_geometry "$id" 2>/dev/null | awk '{ print $3 "x" $4 }')"
    done
    if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        a11y_registry_up && echo "#    the accessibility registry answers" ||
            echo "#    the accessibility registry does not answer"
    fi
}
