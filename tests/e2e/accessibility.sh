# The program as a screen reader sees it: the real zorv on Xvfb with the accessibility bus of a
# private session bus, its windows read through AT-SPI (python3-pyatspi). Then what became of
# started programs as its messages say it (a status, a signal, a missing interpreter; nothing
# for a program that writes 100 MB and runs on, or one that ends well), the path field's history,
# and its completions read from their popup while a folder in PATH does not answer. A machine
# without FUSE skips that part, and the test then counts as skipped (77).
# Usage: accessibility.sh <zorv binary> <xwatch binary> <source folder>
set -uo pipefail

ZORV=$(realpath "$1")
XWATCH=$(realpath "$2")
SOURCE=$(realpath "$3")
"$SOURCE/scripts/deps.sh" test >/dev/null || { echo "cannot install the test packages"; exit 1; }

PYTHON=/usr/bin/python3 # Debian's, with python3-pyatspi and python3-fuse
export LC_ALL=C.UTF-8 LANGUAGE= # the messages are read in English
WORK=$(mktemp -d -p /tmp)
APP_PID=""
HUNG="" # a FUSE volume whose folder in the program's PATH stops answering when asked to
HUNG_PID=""
SKIPPED=""
cleanup() {
    touch "$WORK/release" # a held listing must answer, or the removal below would wait on it
    [ -s "$WORK/writer.pid" ] && kill "$(cat "$WORK/writer.pid")" 2>/dev/null
    stop_app
    if [ -n "$HUNG" ]; then
        umount -l "$HUNG" 2>/dev/null
        kill "$HUNG_PID" 2>/dev/null
        wait "$HUNG_PID" 2>/dev/null
    fi
    stop_all
    rm -rf "$WORK"
}
trap cleanup EXIT
source "$SOURCE/tests/e2e/lib.sh"

RUN="$WORK/run"
mkdir -p "$RUN"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$RUN/"
printf 'first line\nsecond line\r\nthird, with \xc3\xa9\n' > "$RUN/read me.txt"
mkdir "$WORK/nested" # beside the run folder: that one has no subfolder
printf 'inner\n' > "$WORK/nested/inner.txt"

# A folder in the program's PATH on a FUSE volume (tests/e2e/slowfs.py) whose listing answers
# while the release file is there; taken away, the next listing is held until it is back.
HUNG_PATH=""
HUNG_SKIP=""
touch "$WORK/release"
if [ ! -c /dev/fuse ]; then
    HUNG_SKIP="no /dev/fuse on this machine"
elif ! "$PYTHON" -c 'import fuse' 2>/dev/null; then
    HUNG_SKIP="$PYTHON cannot import fuse (python3-fuse)"
else
    HUNG="$WORK/hung volume"
    mkdir "$HUNG"
    SLOWFS_DELAY=0 SLOWFS_HOLD=/inner SLOWFS_RELEASE="$WORK/release" \
        "$PYTHON" "$SOURCE/tests/e2e/slowfs.py" "$HUNG" -f 2>"$WORK/slowfs.log" &
    HUNG_PID=$!
    if wait_until 5 mountpoint -q "$HUNG"; then
        HUNG_PATH="$HUNG/inner:"
    else
        HUNG_SKIP="the FUSE file system could not be mounted: $(tail -n 3 "$WORK/slowfs.log")"
        kill "$HUNG_PID" 2>/dev/null
        HUNG=""
    fi
fi

start_x || exit 1
start_accessibility_bus

if ! start_zorv "$RUN" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PATH="$HUNG_PATH$PATH"; then
    echo "FAIL - zorv did not start"
    cat "$WORK/app.log"
    exit 1
fi
# Tab twice from the drive list: the file list has the focus, its first file current but not
# picked. The first Down picks it, and the screen reader hears which.
xdotool key Tab Tab
sleep 0.5
/usr/bin/python3 "$SOURCE/tests/e2e/atspi_names.py" focus xdotool key Down > "$WORK/focus.out"
check "the first Down in the file list tells the screen reader of the file it picks" \
    grep -qxF "$(printf 'list item\tread me.txt')" "$WORK/focus.out"
sed 's/^/    told: /' "$WORK/focus.out"

click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$RUN/read me.txt"
READER=$(click_for_window "$MAIN" 116 228 "ZORV 2.1 Textfile Reader")
check "View Text File opens the reader" test -n "$READER"
sleep 0.5
/usr/bin/python3 "$SOURCE/tests/e2e/atspi_tree.py" "$RUN/read me.txt" | tee "$WORK/atspi.out"
PASSED=$((PASSED + $(grep -c '^ok' "$WORK/atspi.out")))
FAILED=$((FAILED + $(grep -c '^FAIL' "$WORK/atspi.out")))
# The find bar's count, and its going round the text's end, reach the accessibility bus as the
# "Matches" label's description (Qt 6.4's bridge passes no alert on).
click "$READER" 30 20 # the caret at the text's start
/usr/bin/python3 "$SOURCE/tests/e2e/atspi_names.py" told bash -c \
    'xdotool key ctrl+f; sleep 0.3; xdotool type --delay 50 line; for _ in 1 2; do sleep 0.7; xdotool key F3; done; sleep 1' \
    | sort -u > "$WORK/told.out"
# The description is read as the event is handled, after the keys: the last one is certain.
check "the find bar's count and its going round are told" \
    grep -qxF "$(printf 'label\tMatches\t1 of 2 · went round to the start')" "$WORK/told.out"
sed 's/^/    told: /' "$WORK/told.out"

# --- what became of started programs, as the messages say it --------------------------------
# A message comes only for a program that failed in its first seconds, over the main window.
KNOWN=("$SPLASH" "$MAIN")
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$APP_PID/status"; }
start_line() { # command line: typed into the path field and started with "Execute Program"
    click "$MAIN" 228 17
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    click "$MAIN" 36 228
}
# Waits for a message box that is none of the known ones, and reads the program's windows as a
# screen reader does into $WORK/message once the box is among them (its text is a label whose
# lines after the first stand on lines of their own). The box must be the only one shown: the
# others were dismissed, and one for a program that ended earlier would have come before it.
# Sets BOX.
next_message() { # what
    BOX=""
    wait_until 20 has_other_window "ZORV 2.1" "${KNOWN[@]}" &&
        BOX=$(other_window "ZORV 2.1" "${KNOWN[@]}")
    [ -n "$BOX" ] && wait_until 15 bash -c "'$PYTHON' '$SOURCE/tests/e2e/atspi_names.py' \
        > '$WORK/message' && grep -q '^alert' '$WORK/message'"
    sed -n '/^alert/,$p' "$WORK/message" | sed 's/^/#      /'
    [ -n "$BOX" ] && KNOWN+=("$BOX")
    check "$1, the only message shown" test -n "$BOX" -a \
        "$(grep -c '^alert' "$WORK/message")" -eq 1 -a -z "$(other_window "ZORV 2.1" "${KNOWN[@]}")"
    [ -n "$BOX" ]
}
says() { grep -qF -- "$1" "$WORK/message"; }
dismiss() { # window
    xdotool windowactivate --sync "$1" key Return 2>/dev/null
    wait_until 10 is_hidden "$1"
}
ended() { [ -s "$1" ] && ! kill -0 "$(cat "$1")" 2>/dev/null; } # pid file

# 100 MB on standard error, then it runs on until let go: its output is drained (it gets past
# its writes, where a pipe nobody reads holds a writer after 64 KB), and nothing is said of it.
# The program reads it through a buffer of 64 KB and keeps the last 4 KB: its memory may grow
# by a fifth of what was written at most, a bound that keeping it all (100 MB) breaks five
# times over, while what the rest of the program allocates meanwhile stays far below (under
# 1 MB in these runs).
{
    printf '#!/bin/sh\necho $$ > "%s/writer.pid"\n' "$WORK"
    printf "yes 'a line on standard error' | head -c 104857600 >&2\n"
    printf 'touch "%s/written"\n' "$WORK"
    printf 'while [ ! -e "%s/let go" ]; do sleep 0.05; done\n' "$WORK"
} > "$WORK/writer.sh"
printf '#!/bin/sh\necho $$ > "%s/good.pid"\necho "all is well" >&2\n' "$WORK" > "$WORK/ends well.sh"
printf '#!/bin/sh\necho "cannot find config" >&2\nexit 3\n' > "$WORK/fails.sh"
printf '#!/bin/sh\nulimit -c 0\nkill -SEGV $$\n' > "$WORK/crashes.sh"
printf '#!/usr/bin/nonexistent-interp\nprint("never")\n' > "$WORK/badinterp.sh"
chmod +x "$WORK"/*.sh
RSS_BEFORE=$(rss_kb)
start_line "$WORK/writer.sh"
check "a program that writes 100 MB to standard error is not held up by it" \
    wait_until 60 test -e "$WORK/written"
RSS_WRITTEN=$(rss_kb)
echo "#    resident memory before the 100 MB were written: $RSS_BEFORE kB; after: $RSS_WRITTEN kB"
check "meanwhile the program's memory grew by less than 20 MB" \
    test $((RSS_WRITTEN - RSS_BEFORE)) -lt 20480
check "the writer runs on after its writes" kill -0 "$(cat "$WORK/writer.pid")"
touch "$WORK/let go"
wait_until 15 ended "$WORK/writer.pid"
start_line "$WORK/ends well.sh"
wait_until 15 ended "$WORK/good.pid"

# The first message after those two is the failing script's, and alone: they were let be.
start_line "$WORK/fails.sh"
if next_message "a script that ends with status 3 at once is told of in a message"; then
    check "it names the command line and says how the program ended" \
        says "“$FSI$WORK/fails.sh$PDI” ended with status 3."
    check "and gives the line the program wrote to standard error" \
        bash -c "grep -A3 -xF 'The last lines it wrote:' '$WORK/message' | grep -qxF 'cannot find config'"
    dismiss "$BOX"
fi
start_line "$WORK/crashes.sh"
if next_message "a program that raises SIGSEGV is told of in a message"; then
    check "the message names the program and the signal" \
        says "“$FSI$WORK/crashes.sh$PDI” was ended by a signal: Segmentation fault."
    dismiss "$BOX"
fi
start_line "$WORK/badinterp.sh"
if next_message "a script whose interpreter is missing is told of in a message"; then
    check "the message names the missing interpreter" \
        says "the interpreter “$FSI/usr/bin/nonexistent-interp$PDI” named on its first line does not exist"
    dismiss "$BOX"
fi

click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "half"
xdotool key Up
field=$(copy_text "$MAIN" 228 17)
check "Up in the path field recalls the last command line started (the field: $field)" \
    test "$field" = "$WORK/badinterp.sh"

# --- completion, with a folder in PATH that does not answer ----------------------------------
# Names are offered in a popup list a screen reader is told of; typing goes on, and the popup
# shows, while the hung folder's listing is still held.
completions() { # keys...: prints the popup list they show, as a screen reader hears of it
    "$PYTHON" "$SOURCE/tests/e2e/atspi_names.py" list "$@" > "$WORK/popup"
    sed 's/^/#      /' "$WORK/popup"
}
offers() { grep -qxF "$(printf 'list item\t%s' "$1")" "$WORK/popup"; }
if [ -n "$HUNG" ]; then
    rm "$WORK/release"
    asked=$(grep -c ' readdir /inner$' "$WORK/slowfs.log")
    released=$(grep -c ' released /inner$' "$WORK/slowfs.log")
    click "$MAIN" 228 17
    xdotool key ctrl+a
    xdotool type --delay 5 "$WORK/" # programs are listed anew for the next first word
    xdotool key ctrl+a
    xdotool type --delay 5 "x"
    check "typing a program's name asks the folder in PATH on the hung volume" \
        wait_until 20 test "$(grep -c ' readdir /inner$' "$WORK/slowfs.log")" -gt "$asked"
    # Held for seconds, the volume is named once; the completions are tried after that, while
    # it still holds the listing, so that the message comes in the middle of none of them.
    if next_message "the volume that holds the listing is told of"; then
        check "the message names the volume that does not answer" \
            says "The volume “$FSI$HUNG$PDI” does not answer."
        dismiss "$BOX"
    fi
    click "$MAIN" 228 17
    xdotool key ctrl+a
    xdotool type --delay 5 "$WORK/"
    xdotool key ctrl+a
    completions xdotool type --delay 5 "xdoto"
    check "a popup list named Completions is shown" grep -qxF "$(printf 'list\tCompletions')" "$WORK/popup"
    check "it offers the program from the folders of PATH that answer" offers xdotool
    xdotool key Down Return
    field=$(copy_text "$MAIN" 228 17)
    check "Down and Enter take it (the field: $field)" test "$field" = xdotool
    xdotool key ctrl+a
    completions xdotool type --delay 5 "$WORK/nest"
    check "a folder's name is offered" offers "$WORK/nested/"
    completions xdotool key Down Return
    check "taken, its files are offered" offers "$WORK/nested/inner.txt"
    xdotool key Down Return
    field=$(copy_text "$MAIN" 228 17)
    check "and a file name is completed (the field: $field)" test "$field" = "$WORK/nested/inner.txt"
    check "all while the folder in PATH was still held" \
        test "$(grep -c ' released /inner$' "$WORK/slowfs.log")" -eq "$released"
    touch "$WORK/release"
else
    echo "#    SKIP: completion with a folder in PATH that hangs: $HUNG_SKIP"
    SKIPPED=yes
fi
check "no other message came" test -z "$(other_window "ZORV 2.1" "${KNOWN[@]}")"
done_ends_program "zorv on the accessibility bus"

echo "accessibility: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ] && [ "$PASSED" -gt 0 ] || exit 1
[ -z "$SKIPPED" ] || exit 77
