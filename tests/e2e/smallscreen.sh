#!/usr/bin/env bash
# End to end on a small screen (700 × 500, Xvfb with openbox): the reader and the About window,
# which their tables put partly past its right and bottom edges, open wholly on it, frame
# included, and their "Done" buttons work with the mouse.
# Usage: smallscreen.sh <zorv binary> <xwatch binary> <source folder>
set -uo pipefail

ZORV=$(realpath "$1")
XWATCH=$(realpath "$2")
SOURCE=$(realpath "$3")
"$SOURCE/scripts/deps.sh" test >/dev/null || { echo "cannot install the test packages"; exit 1; }

WORK=$(mktemp -d -p /tmp)
APP_PID=""
trap 'stop_app; stop_all; rm -rf "$WORK"' EXIT
source "$SOURCE/tests/e2e/lib.sh"

SCREEN_SIZE=700x500
# The window's frame, title bar and borders included, lies wholly on the screen.
on_screen() { # window
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "#    frame at $((x - left)),$((y - top)), $((w + left + right)) × $((h + top + bottom))"
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le 700 ] && [ $((y + h + bottom)) -le 500 ]
}

RUN="$WORK/run"
mkdir -p "$RUN"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$RUN/"
printf 'some text\n' > "$RUN/notes.txt"

start_x || exit 1
launch_zorv "$RUN" || { echo "FAIL - zorv did not show its splash"; cat "$WORK/app.log"; exit 1; }
await_main || { echo "FAIL - zorv did not show its main window"; cat "$WORK/app.log"; exit 1; }
check "the main window is on the screen" on_screen "$MAIN"

click "$MAIN" 228 17 # the path field
xdotool key ctrl+a type "$RUN/notes.txt"
READER=$(click_for_window "$MAIN" 116 228 "ZORV 2.1 Textfile Reader") # View Text File
check "View Text File opens the reader" test -n "$READER"
if [ -n "$READER" ]; then
    # Placed again once openbox has framed it: give that a moment.
    check "the reader is on the screen" wait_until 2 on_screen "$READER"
    click "$READER" 576 352 # Done
    check "the reader's Done is within reach and hides it" wait_until 3 is_hidden "$READER"
fi

ABOUT=$(click_for_window "$MAIN" 196 228 "ZORV 2.1 About")
check "About opens its window" test -n "$ABOUT"
if [ -n "$ABOUT" ]; then
    check "the About window is on the screen" wait_until 2 on_screen "$ABOUT"
    click "$ABOUT" 588 376 # Done
    check "the About window's Done is within reach and hides it" wait_until 3 is_hidden "$ABOUT"
fi
done_ends_program "Done: the program"

echo "smallscreen: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
