#!/usr/bin/env bash
# End-to-end test: the real zorv on Xvfb with openbox, against a volume that does not answer (a
# FUSE file system whose listing of one directory never returns until the test releases it).
# The hung directory is opened twenty times, as an impatient user does; then the rest of the
# program must still work: "Execute Program" starts a program within 3 s, About opens within
# 1.5 s, and at most two of the program's threads wait in the kernel. The user is told once that
# the volume does not answer. Once the volume answers, "Done" ends the program.
# A machine without FUSE skips the test (77).
# Usage: hungvolume.sh <zorv binary> <xwatch binary> <source folder>
set -uo pipefail

ZORV=$(realpath "$1")
XWATCH=$(realpath "$2")
SOURCE=$(realpath "$3")
"$SOURCE/scripts/deps.sh" test >/dev/null || { echo "cannot install the test packages"; exit 1; }

PYTHON=/usr/bin/python3 # Debian's, with python3-fuse
export LC_ALL=C.UTF-8 LANGUAGE= # the messages are read in English
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 # the messages are read through AT-SPI

WORK=$(mktemp -d -p /tmp)
APP_PID=""
FUSE_PID=""
MNT=""
cleanup() {
    [ -n "$WORK" ] && touch "$WORK/release"
    stop_app
    if [ -n "$MNT" ]; then
        umount -l "$MNT" 2>/dev/null
        [ -n "$FUSE_PID" ] && kill "$FUSE_PID" 2>/dev/null && wait "$FUSE_PID" 2>/dev/null
    fi
    stop_all
    rm -rf "$WORK"
}
trap cleanup EXIT
source "$SOURCE/tests/e2e/lib.sh"

if [ ! -c /dev/fuse ]; then
    echo "#    SKIP: no /dev/fuse on this machine"
    exit 77
elif ! "$PYTHON" -c 'import fuse' 2>/dev/null; then
    echo "#    SKIP: $PYTHON cannot import fuse (python3-fuse)"
    exit 77
fi

mono() { "$PYTHON" -c 'import time; print("%.3f" % time.monotonic())'; }
seconds_since() { awk -v a="$1" -v b="$(mono)" 'BEGIN { printf "%.2f", b - a }'; }
type_path() { # path: into the main window's path field
    click "$MAIN" 228 17
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
}
first_file() { # the path that a click on the file list's first row composes
    click "$MAIN" 190 49
    copy_text "$MAIN" 228 17
}
open_last_directory() { # the last row of the directory list: the open directory's last child
    click "$MAIN" 60 60
    xdotool key End Return
}
messages() { "$PYTHON" "$SOURCE/tests/e2e/atspi_names.py" | sed -n 's/^label\t//p'; }
hung_listings() { grep -c ' readdir /inner$' "$WORK/slowfs.log"; }
# The program's threads that wait in the kernel for the volume: asleep in a FUSE request, or in
# an uninterruptible wait.
threads_in_kernel() {
    local task state wchan n=0
    for task in /proc/"$APP_PID"/task/*; do
        state=$(awk '{ print $3 }' "$task/stat" 2>/dev/null)
        wchan=$(cat "$task/wchan" 2>/dev/null)
        if [ "$state" = D ] || [[ "$wchan" == *fuse* ]] || [[ "$wchan" == request_wait_answer ]]; then
            n=$((n + 1))
        fi
    done
    echo "$n"
}

RUN="$WORK/run folder"
mkdir -p "$RUN"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$RUN/"
MNT="$RUN/hung volume" # the run folder's only subdirectory: the last row of the list
mkdir "$MNT"

start_x || exit 1
start_accessibility_bus
SLOWFS_DELAY=0.2 SLOWFS_HOLD=/inner SLOWFS_RELEASE="$WORK/release" \
    "$PYTHON" "$SOURCE/tests/e2e/slowfs.py" "$MNT" -f 2>"$WORK/slowfs.log" &
FUSE_PID=$!
if ! wait_until 5 grep -q " fuse.slowfs" /proc/self/mountinfo; then
    echo "#    SKIP: the FUSE file system could not be mounted: $(tail -n 3 "$WORK/slowfs.log")"
    MNT=""
    exit 77
fi

launch_zorv "$RUN" || { echo "FAIL - zorv did not show its splash"; cat "$WORK/app.log"; exit 1; }
await_main || { echo "FAIL - zorv did not show its main window"; cat "$WORK/app.log"; exit 1; }
KNOWN=("$SPLASH" "$MAIN")

# Into the volume, whose root answers; its last subdirectory, "inner", never does.
open_last_directory
shown=""
for _ in $(seq 10); do [ "$(first_file)" = "$MNT/slow.txt" ] && { shown=yes; break; }; done
check "the volume's root opens" test -n "$shown"

opened_at=$(mono)
open_last_directory
for _ in $(seq 19); do # the list keeps the focus: End and Return again
    xdotool key End Return
    sleep 0.05
done
echo "#    twenty openings of the hung directory took $(seconds_since "$opened_at") s"
wait_until 3 test "$(hung_listings)" -ge 1
check "the hung directory was asked for once (listings: $(hung_listings))" test "$(hung_listings)" -eq 1

# Told once, naming the volume, a few seconds after it stopped answering.
BOX=""
wait_until 10 has_other_window "ZORV 2.1" "${KNOWN[@]}" && BOX=$(other_window "ZORV 2.1" "${KNOWN[@]}")
echo "#    the message came $(seconds_since "$opened_at") s after the first opening"
sleep 0.5
messages > "$WORK/messages"
echo "#    the message: $(grep -F "does not answer" "$WORK/messages" | head -n 1)"
check "the user is told that the volume does not answer" grep -qF "does not answer" "$WORK/messages"
check "the message names the volume" grep -qF "“$FSI$MNT$PDI”" "$WORK/messages"
[ -n "$BOX" ] && xdotool windowactivate --sync "$BOX" key Return 2>/dev/null
wait_until 3 is_hidden "$BOX"
KNOWN+=("$BOX")

# The rest of the program goes on while the volume hangs.
rm -f "$WORK/marker"
type_path "/usr/bin/touch $WORK/marker"
clicked_at=$(mono)
click "$MAIN" 36 228 # Execute Program
started=""
wait_until 3 test -e "$WORK/marker" && started=yes
echo "#    Execute Program: the program ran $(seconds_since "$clicked_at") s after the click"
check "Execute Program starts a program within 3 s" test -n "$started"

xdotool windowactivate --sync "$MAIN"
xdotool mousemove --window "$MAIN" 196 228
clicked_at=$(mono)
xdotool click 1
about=""
wait_until 2 has_event map "ZORV 2.1 About" && about=$(seconds_since "$clicked_at")
echo "#    About mapped ${about:-never} (s after the click)"
check "About opens within 1.5 s" between "${about:-9}" 0 1.5
ABOUT=$(event_window map "ZORV 2.1 About")
[ -n "$ABOUT" ] && xdotool windowactivate --sync "$ABOUT" key Escape

# Opened again: still asked once, and not told again.
open_last_directory
for _ in $(seq 4); do
    xdotool key End Return
    sleep 0.05
done
sleep 1
check "opened again, it is still asked for once (listings: $(hung_listings))" test "$(hung_listings)" -eq 1
held=$(threads_in_kernel)
echo "#    threads waiting in the kernel: $held of $(ls /proc/"$APP_PID"/task | wc -l)"
check "at most two of the program's threads wait in the kernel" test "$held" -le 2
check "and the user was told only once" test -z "$(other_window "ZORV 2.1" "${KNOWN[@]}")"

touch "$WORK/release" # the hung listing answers within a twentieth of a second
sleep 0.5
done_ends_program "Done, once the volume answers,"

echo "hungvolume: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
