#!/usr/bin/env bash
# End-to-end test: the real zorv on Xvfb with openbox, against disks that misbehave.
#  - A slow volume (a FUSE file system whose listings and reads take seconds): the window is
#    pinged as a window manager pings it (_NET_WM_PING) while a directory and a file on it are
#    opened, and must answer every ping within 100 ms of a process that only answers them (the
#    reference, pinged at the same moments, takes what a busy machine costs). The slow file shows a progress window
#    whose Cancel leaves the reader as it was.
#  - A FIFO with a writer waiting for a reader: "View Text File" refuses it, and the writer goes
#    on waiting.
#  - The kernel's limit of directory watches reached (set in a user namespace of its own): a
#    file created in the open directory still appears, late, and the user is told once.
# The messages are read through AT-SPI (a private session bus with its accessibility bus).
# A part that this machine cannot set up (no FUSE, no user namespaces) is skipped with its
# reason; then the test ends as skipped (77) unless something failed.
# Usage: diskfaults.sh <zorv binary> <xwatch binary> <xping binary> <source folder>
set -uo pipefail

ZORV=$(realpath "$1")
XWATCH=$(realpath "$2")
XPING=$(realpath "$3")
SOURCE=$(realpath "$4")
"$SOURCE/scripts/deps.sh" test >/dev/null || { echo "cannot install the test packages"; exit 1; }

PYTHON=/usr/bin/python3 # Debian's, with python3-fuse
DELAY=${SLOWFS_DELAY:-3} # whole seconds each listing and read on the slow volume takes
export LC_ALL=C.UTF-8 LANGUAGE= # the messages are read in English
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 # the messages are read through AT-SPI

WORK=$(mktemp -d -p /tmp)
APP_PID=""
FUSE_PID=""
MNT=""
WRITER_PID=""
PING_PID=""
HELD=""
HELD_PID=""
SKIPPED=()
cleanup() {
    [ -n "$PING_PID" ] && kill "$PING_PID" 2>/dev/null
    stop_app
    [ -n "$HELD" ] && umount -l "$HELD" 2>/dev/null
    [ -n "$HELD_PID" ] && kill "$HELD_PID" 2>/dev/null
    [ -n "$WRITER_PID" ] && kill "$WRITER_PID" 2>/dev/null
    if [ -n "$MNT" ]; then
        umount -l "$MNT" 2>/dev/null
        [ -n "$FUSE_PID" ] && kill "$FUSE_PID" 2>/dev/null && wait "$FUSE_PID" 2>/dev/null
    fi
    [ -f "$WORK/holder.pid" ] && kill "$(cat "$WORK/holder.pid")" 2>/dev/null
    stop_all
    rm -rf "$WORK"
}
trap cleanup EXIT
source "$SOURCE/tests/e2e/lib.sh"

skip() { # reason
    SKIPPED+=("$1")
    echo "#    SKIP: $1"
}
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
# Looks at the file list about once a second until its first file is the one expected.
first_file_becomes() { # path tries
    local i
    for ((i = 0; i < $2; i++)); do
        [ "$(first_file)" = "$1" ] && return 0
    done
    return 1
}
open_last_directory() { # the last row of the directory list: the open directory's last child
    click "$MAIN" 60 60
    xdotool key End Return
}
# The texts of the program's message boxes, as a screen reader reads them.
messages() { "$PYTHON" "$SOURCE/tests/e2e/atspi_names.py" | sed -n 's/^label\t//p'; }
says() { grep -qF -- "$1" "$WORK/messages"; }
dismiss() { # window
    xdotool windowactivate --sync "$1" key Return 2>/dev/null
    wait_until 3 is_hidden "$1"
}

# --- fixtures ------------------------------------------------------------------------------
RUN="$WORK/run folder"
mkdir -p "$RUN"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$RUN/"
printf 'first line\nsecond line\n' > "$RUN/a fixture.txt"
printf 'first line\nsecond line\n' > "$WORK/fixture.expected" # as copied: LF line ends
printf 'slow line one\nslow line two\n' > "$WORK/slow.expected"

start_x || exit 1
# What is measured is whether the program's event loop waits for the disk, which costs seconds;
# the X server, the pinger (with its reference) and the program run ahead of the rest of a loaded
# machine, whose scheduling alone delays an answer by a tenth of a second and more on 2 busy cores.
renice -n -10 -p "${E2E_PIDS[0]}" >/dev/null 2>&1
FIRST=(nice -n -10)
start_accessibility_bus

# --- the slow volume -------------------------------------------------------------------------
fuse_problem=""
if [ ! -c /dev/fuse ]; then
    fuse_problem="no /dev/fuse on this machine"
elif ! "$PYTHON" -c 'import fuse' 2>/dev/null; then
    fuse_problem="$PYTHON cannot import fuse (python3-fuse)"
else
    MNT="$RUN/slow volume" # the run folder's only subdirectory: the last row of the list
    mkdir "$MNT"
    INNER_RELEASE="$WORK/inner released"
    SLOWFS_DELAY=$DELAY SLOWFS_HOLD=/inner SLOWFS_RELEASE="$INNER_RELEASE" \
        "$PYTHON" "$SOURCE/tests/e2e/slowfs.py" "$MNT" -f 2>"$WORK/slowfs.log" &
    FUSE_PID=$!
    if ! wait_until 5 grep -q " fuse.slowfs" /proc/self/mountinfo; then
        fuse_problem="the FUSE file system could not be mounted: $(tail -n 3 "$WORK/slowfs.log")"
        kill "$FUSE_PID" 2>/dev/null
        rmdir "$MNT"
        MNT=""
    fi
fi

launch_zorv "$RUN" "${FIRST[@]}" || { echo "FAIL - zorv did not show its splash"; cat "$WORK/app.log"; exit 1; }
await_main || { echo "FAIL - zorv did not show its main window"; cat "$WORK/app.log"; exit 1; }
KNOWN=("$SPLASH" "$MAIN")

type_path "$RUN/a fixture.txt"
READER=$(click_for_window "$MAIN" 116 228 "ZORV 2.1 Textfile Reader")
check "a fixture file opens in the reader" test -n "$READER"

# The pings run while the volume is slow, and stop while the reader is clicked into to read its
# text: activating and repainting that large window is not what is measured here, and a debug
# build on a loaded machine may take longer than the limit over it.
PING_LONGEST=0
PING_ANSWERED=0
ping_start() {
    "${FIRST[@]}" "$XPING" "$MAIN" 20 >"$WORK/ping.log" 2>"$WORK/ping.err" &
    PING_PID=$!
}
ping_stop() { # what was going on
    local sent answered longest at over
    kill "$PING_PID"
    wait "$PING_PID"
    PING_PID=""
    grep -v '^xping: pinging' "$WORK/ping.err"
    read -r _ sent _ answered _ longest _ at _ over _ reference _ excess _ excess_at _ \
        excess_over < "$WORK/ping.log"
    echo "#    _NET_WM_PING during $1: $sent sent, $answered answered, longest answer" \
        "${longest:-?} ms (the ping sent at ${at:-?} s), ${over:-?} over 100 ms; a process that" \
        "only answers took ${reference:-?} ms at most; the window's longest beyond it" \
        "${excess:-?} ms (at ${excess_at:-?} s), ${excess_over:-?} over 100 ms"
    PING_LONGEST=$(awk -v a="$PING_LONGEST" -v b="${excess:-1e9}" 'BEGIN { print (b > a ? b : a) }')
    PING_ANSWERED=$((PING_ANSWERED + ${answered:-0}))
}
slow_reads() { grep -c ' read /slow.txt$' "$WORK/slowfs.log"; }

if [ -n "$fuse_problem" ]; then
    skip "the slow volume: $fuse_problem"
else
    ping_start
    sleep 0.3
    check "the main window takes _NET_WM_PING" kill -0 "$PING_PID"

    # Both lists show the directory; it is read once, off the window's thread.
    listings_before=$(grep -c ' readdir /$' "$WORK/slowfs.log")
    opened_at=$(mono)
    open_last_directory
    listed=""
    first_file_becomes "$MNT/slow.txt" $((DELAY * 2 + 6)) && listed=yes
    echo "#    the slow directory's files were seen $(seconds_since "$opened_at") s after it was" \
        "opened (each listing takes $DELAY s; the list is looked at about once a second)"
    check "the file list shows the slow directory's files" test -n "$listed"
    listings=$(($(grep -c ' readdir /$' "$WORK/slowfs.log") - listings_before))
    check "both lists got them from one listing (listings: $listings)" test "$listings" -eq 1

    # Another directory is picked while a slow one is being read: it opens while that reading
    # is still held (the volume keeps it until the test lets it go, so a busy machine cannot
    # make a wait look like "at once"), and the held reading's answer, when it comes, is dropped.
    open_last_directory # its subdirectory "inner", held
    wait_until 5 grep -q ' readdir /inner$' "$WORK/slowfs.log"
    picked_at=$(mono)
    click "$MAIN" 60 60
    xdotool key Home Down Down Down Return # "/", "tmp", the work folder, "run folder"
    seen=""
    first_file_becomes "$RUN/a fixture.txt" 10 && seen=yes
    check "a directory picked while another is read opens while that reading is held (seen after $(seconds_since "$picked_at") s)" \
        test -n "$seen" -a ! -e "$INNER_RELEASE"
    touch "$INNER_RELEASE"
    wait_until 5 grep -q ' released /inner$' "$WORK/slowfs.log"
    sleep 1
    check "and the slower reading's answer is dropped when it comes" \
        test "$(first_file)" = "$RUN/a fixture.txt"

    # A slow file: the progress window comes after about half a second; Cancel leaves the
    # reader with the text it had.
    maps=0
    while has_event map "ZORV 2.1 Reading" $((maps + 1)); do maps=$((maps + 1)); done
    type_path "$MNT/slow.txt"
    xdotool windowactivate --sync "$MAIN"
    xdotool mousemove --window "$MAIN" 116 228
    clicked_at=$(mono)
    xdotool click 1
    if wait_until 5 has_event map "ZORV 2.1 Reading" $((maps + 1)); then
        PROGRESS=$(event_window map "ZORV 2.1 Reading" $((maps + 1)))
        after=$(awk -v a="$clicked_at" -v b="$(event_time map "ZORV 2.1 Reading" $((maps + 1)))" \
            'BEGIN { printf "%.2f", b - a }')
        echo "#    the progress window mapped $after s after View Text File"
        check "a slow read shows the progress window after about half a second" \
            between "$after" 0.45 1.5
        click "$PROGRESS" 276 72 # Cancel
        check "Cancel takes the progress window away" wait_until 3 is_hidden "$PROGRESS"
    else
        check "a slow read shows the progress window" false
    fi
    sleep "$DELAY" # the cancelled read ends meanwhile
    ping_stop "the listing, a read and its Cancel"
    copy_text "$READER" 200 100 > "$WORK/reader.txt"
    check "after Cancel the reader keeps the text it had" \
        cmp -s "$WORK/reader.txt" "$WORK/fixture.expected"

    # The same file read to its end.
    ping_start
    reads=$(slow_reads)
    type_path "$MNT/slow.txt"
    click "$MAIN" 116 228
    wait_until 5 test "$(slow_reads)" -gt "$reads"
    sleep "$DELAY.5"
    ping_stop "a whole read"
    shown=""
    for _ in $(seq 5); do
        copy_text "$READER" 200 100 > "$WORK/reader.txt"
        cmp -s "$WORK/reader.txt" "$WORK/slow.expected" && { shown=yes; break; }
    done
    check "the slow file is shown in the reader when its read ends" test -n "$shown"

    check "the window answers every ping within 100 ms of a process that only answers (longest $PING_LONGEST ms beyond it)" \
        awk -v v="$PING_LONGEST" 'BEGIN { exit !(v < 100) }'
    check "and it was pinged all along ($PING_ANSWERED answers)" test "$PING_ANSWERED" -gt 200
fi

# --- a FIFO with a writer waiting --------------------------------------------------------------
mkfifo "$WORK/fifo"
(echo data > "$WORK/fifo"; echo done > "$WORK/writer done") &
WRITER_PID=$!
sleep 0.2
type_path "$WORK/fifo"
click "$MAIN" 116 228
check "View Text File on a FIFO is refused with a message" \
    wait_until 5 has_other_window "ZORV 2.1" "${KNOWN[@]}"
BOX=$(other_window "ZORV 2.1" "${KNOWN[@]}")
sleep 0.3
messages > "$WORK/messages"
echo "#    the message: $(tail -n 1 "$WORK/messages")"
check "the message says why" says "it is a FIFO (named pipe), not a regular file"
[ -n "$BOX" ] && dismiss "$BOX"
sleep 1.5
check "the FIFO's writer is still waiting for a reader" \
    bash -c "kill -0 $WRITER_PID 2>/dev/null && [ ! -e '$WORK/writer done' ]"
kill "$WRITER_PID" 2>/dev/null
wait "$WRITER_PID" 2>/dev/null
WRITER_PID=""

# --- Done while a listing is held by the volume ------------------------------------------------
# The windows go at once and the program's own thread ends; the kernel keeps the process until
# the request already sent to the volume is answered (a thread waiting in FUSE cannot be ended),
# and the process ends with status 0 as soon as it is.
HELD_DELAY=10
if [ -n "$MNT" ]; then
    HELD="$RUN/held volume" # the run folder's first subdirectory
    mkdir "$HELD"
    SLOWFS_DELAY=$HELD_DELAY "$PYTHON" "$SOURCE/tests/e2e/slowfs.py" "$HELD" -f 2>"$WORK/held.log" &
    HELD_PID=$!
    wait_until 5 mountpoint -q "$HELD"
    click "$MAIN" 60 60
    xdotool key Home Down Down Down Return # "/", "tmp", the work folder, "run folder"
    sleep 0.5
    click "$MAIN" 60 60
    xdotool key End Up Return # its first subdirectory, before "slow volume"
    if wait_until 5 grep -q ' readdir /$' "$WORK/held.log"; then
        asked=$(awk '/ readdir \/$/ { print $1; exit }' "$WORK/held.log")
        xdotool windowactivate --sync "$MAIN"
        xdotool mousemove --window "$MAIN" 276 228 click 1
        done_at=$(mono)
        check "Done takes the windows away at once while the volume holds a listing" \
            wait_until 1 is_hidden "$MAIN"
        wait_until 2 bash -c "awk '{ exit \$3 != \"Z\" }' /proc/$APP_PID/stat"
        states=$(cat /proc/"$APP_PID"/task/*/stat 2>/dev/null | awk '{ print $3 }' | sort | uniq -c |
            paste -s -d ' ')
        echo "#    $(seconds_since "$done_at") s after Done the program's threads are: $states"
        check "the window's thread has ended, and only threads waiting in the kernel are left" \
            bash -c "awk '{ exit \$3 != \"Z\" }' /proc/$APP_PID/stat &&
                     ! cat /proc/$APP_PID/task/*/stat | awk '{ print \$3 }' | grep -qv '^[DZ]$'"
        ended=""
        wait_until $((HELD_DELAY + 5)) bash -c "! kill -0 $APP_PID 2>/dev/null" && ended=yes
        ended_at=$(mono)
        wait "$APP_PID"
        status=$?
        APP_PID=""
        after=$(awk -v a="$asked" -v d="$HELD_DELAY" -v b="$ended_at" 'BEGIN { printf "%.2f", b - a - d }')
        echo "#    the process ended $after s after the volume answered ($(seconds_since "$done_at") s after Done)"
        check "the process ends with status 0 within 3 s of the volume answering" \
            test -n "$ended" -a "$status" -eq 0 -a "$(awk -v v="$after" 'BEGIN { print (v < 3) }')" = 1
    else
        check "a directory on the held volume is opened" false
        done_ends_program "Done: the program"
    fi
    umount -l "$HELD"
    kill "$HELD_PID" 2>/dev/null
    wait "$HELD_PID" 2>/dev/null
    rmdir "$HELD"
    HELD=""
    HELD_PID=""
else
    done_ends_program "Done: the program"
fi
if [ -n "$MNT" ]; then
    umount -l "$MNT"
    kill "$FUSE_PID" 2>/dev/null
    wait "$FUSE_PID" 2>/dev/null
    rmdir "$MNT"
    MNT=""
fi

# --- the limit of directory watches reached -------------------------------------------------
# Since Linux 5.11 the limit is kept per user namespace: in a namespace of its own it can be set
# to 1 for this program alone, and a process there takes that one watch (the watches used up by
# other programs). Only that namespace's limit is written, never the machine's.
NS="$WORK/watched"
mkdir -p "$NS/sub dir"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$NS/"
printf 'b\n' > "$NS/sub dir/b.txt"
# shellcheck disable=SC2016 # expanded in the namespace
inside='echo 1 > /proc/sys/user/max_inotify_watches || exit 3
"$0" -c "
import ctypes, os
libc = ctypes.CDLL(None, use_errno=True)
libc.prctl(1, 15)  # ends with the program it was started beside
fd = libc.inotify_init1(0)
print(libc.inotify_add_watch(fd, b\"/\", 0x100), os.getpid(), flush=True)
libc.pause()
" > "$1" &
for i in $(seq 100); do [ -s "$1" ] && break; sleep 0.05; done
read -r watch pid < "$1"
[ "$watch" = 1 ] || exit 4
shift
exec "$@"'
if ! unshare --user --map-root-user true 2>/dev/null; then
    skip "the limit of watches: no user namespaces here (unshare --user fails)"
elif ! unshare --user --map-root-user sh -c 'echo 1 > /proc/sys/user/max_inotify_watches' 2>/dev/null; then
    skip "the limit of watches: a user namespace cannot set its own (kernel $(uname -r), before 5.11?)"
else
    launch_zorv "$NS" unshare --user --map-root-user bash -c "$inside" "$PYTHON" "$WORK/holder" ||
        { echo "FAIL - zorv did not start in its namespace"; cat "$WORK/app.log"; exit 1; }
    read -r _ holder < "$WORK/holder"
    echo "$holder" > "$WORK/holder.pid"
    # The splash, the message and the main window, in the order they come; told apart by size.
    MAIN=""
    BOXES=()
    SEEN=()
    n=1
    end=$((SECONDS + 20))
    while [ -z "$MAIN" ] && [ $SECONDS -lt $end ]; do
        if ! has_event map "ZORV 2.1" $n; then
            sleep 0.1
            continue
        fi
        w=$(event_window map "ZORV 2.1" $n)
        SEEN+=("$w")
        read -r _ _ width height < <(client_geometry "$w")
        if [ "${width}x$height" = 314x327 ]; then MAIN=$w
        elif [ "${width}x$height" != 417x213 ]; then BOXES+=("$w"); fi
        n=$((n + 1))
    done
    sleep 0.3
    check "the program runs with no watch to be had" test -n "$MAIN"
    check "the user is told that changes may show late: one message" test ${#BOXES[@]} -eq 1
    messages > "$WORK/messages"
    echo "#    the message: $(tail -n 1 "$WORK/messages")"
    check "the message names the directory and says that changes may show late" \
        bash -c "grep -F -- '“$FSI$NS$PDI”' '$WORK/messages' | grep -qF 'changes may show late'"
    [ ${#BOXES[@]} -ge 1 ] && dismiss "${BOXES[0]}"
    if [ -n "$MAIN" ]; then
        open_last_directory
        sleep 0.5
        check "another directory opens" first_file_becomes "$NS/sub dir/b.txt" 5
        printf 'new\n' > "$NS/sub dir/a new.txt"
        made_at=$(mono)
        appeared=""
        first_file_becomes "$NS/sub dir/a new.txt" 12 && appeared=yes
        echo "#    a file made from outside appeared in the file list after $(seconds_since "$made_at") s"
        check "a new file appears though no directory is watched" test -n "$appeared"
        check "and the user was told only once" test -z "$(other_window "ZORV 2.1" "${SEEN[@]}")"
        done_ends_program "Done: the program in its namespace"
    fi
fi

echo "diskfaults: $PASSED passed, $FAILED failed, ${#SKIPPED[@]} parts skipped"
for reason in "${SKIPPED[@]}"; do echo "#    skipped: $reason"; done
[ "$FAILED" -eq 0 ] || exit 1
[ ${#SKIPPED[@]} -eq 0 ] || exit 77
