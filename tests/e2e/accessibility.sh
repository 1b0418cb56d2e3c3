#!/usr/bin/env bash
# The program as a screen reader sees it: the real zorv on Xvfb with the accessibility bus of a
# private session bus, its windows read through AT-SPI (python3-pyatspi).
# Usage: accessibility.sh <zorv binary> <xwatch binary> <source folder>
set -uo pipefail

ZORV=$(realpath "$1")
XWATCH=$(realpath "$2")
SOURCE=$(realpath "$3")
"$SOURCE/scripts/deps.sh" test >/dev/null || { echo "cannot install the test packages"; exit 1; }

WORK=$(mktemp -d -p /tmp)
APP_PID=""
trap 'stop_app; stop_all; rm -rf "$WORK"' EXIT
source "$SOURCE/tests/e2e/lib.sh"

RUN="$WORK/run"
mkdir -p "$RUN"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$RUN/"
printf 'first line\nsecond line\r\nthird, with \xc3\xa9\n' > "$RUN/read me.txt"

start_x || exit 1
start_accessibility_bus

if ! start_zorv "$RUN" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; then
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
done_ends_program "zorv on the accessibility bus"

echo "accessibility: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ] && [ "$PASSED" -gt 0 ]
