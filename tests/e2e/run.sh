#!/usr/bin/env bash
# End-to-end test: the real zorv on a real X server (Xvfb with openbox), driven with real input
# (xdotool), checked through what the X server and the clipboard report.
# Usage: run.sh <zorv binary> <xwatch binary> <source folder>
set -uo pipefail

ZORV=$(realpath "$1")
XWATCH=$(realpath "$2")
SOURCE=$(realpath "$3")
"$SOURCE/scripts/deps.sh" test >/dev/null || { echo "cannot install the test packages"; exit 1; }

WORK=$(mktemp -d -p /tmp) # a fixed depth: the directory list's rows below depend on it
export TERMINAL="$WORK/term" # a stand-in, made below
APP_PID=""
trap 'stop_app; stop_all; rm -rf "$WORK"' EXIT
source "$SOURCE/tests/e2e/lib.sh"

# Checks a window against its table: frame place, client size (pixels at 96 DPI), fixed or
# sizable, close/minimize/maximize functions and task-bar state.
check_window() { # what window left top width height fixed|sizable taskbar|notaskbar
    local what=$1 win=$2 left=$3 top=$4 width=$5 height=$6 border=$7 taskbar=$8
    local x y w h fx fy hints motif state
    read -r x y w h < <(client_geometry "$win")
    read -r fx fy < <(frame_origin "$win")
    check "$what: placed at $left,$top" test "$fx,$fy" = "$left,$top"
    check "$what: client area ${width}x$height" test "${w}x$h" = "${width}x$height"
    hints=$(xprop -id "$win" WM_NORMAL_HINTS)
    local min max
    min=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    motif=$(xprop -id "$win" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
    state=$(xprop -id "$win" _NET_WM_STATE)
    check "$what: carries the program's icon" bash -c "xprop -id $win _NET_WM_ICON | grep -q 'Icon (48 x 48)'"
    # The desktop matches the windows to the desktop entry by this class.
    local class
    class=$(sed -n 's/^StartupWMClass=//p' "$SOURCE/data/org.zorvelle.Zorvelle.desktop")
    check "$what: of the class the desktop entry names (\"$class\")" \
        bash -c "xprop -id $win WM_CLASS | grep -qF ', \"$class\"'"
    if [ "$border" = fixed ]; then
        check "$what: fixed size" test "$min" = "$width by $height" -a "$max" = "$width by $height"
        # Motif functions: bit 0 all, 8 minimize, 16 maximize, 32 close.
        local functions
        functions=$(awk -F', ' '{ print $2 }' <<<"$motif")
        check "$what: no close, minimize or maximize function" \
            test -n "$motif" -a $((functions & 57)) -eq 0
    else
        check "$what: sizable" test "$max" != "$width by $height"
        local functions
        functions=$(awk -F', ' '{ print $2 }' <<<"$motif")
        check "$what: close, minimize and maximize available" \
            test -z "$motif" -o $(( ${functions:-1} & 1 )) -eq 1 -o $(( ${functions:-0} & 56 )) -eq 56
    fi
    if [ "$taskbar" = notaskbar ]; then
        check "$what: not in the task bar" grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"
    else
        check "$what: in the task bar" bash -c "! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<'$state'"
    fi
}

# --- fixtures ------------------------------------------------------------------------------
RUN="$WORK/run folder"
mkdir -p "$RUN"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$RUN/"
printf 'first line\nsecond line\r\nthird line\n' > "$RUN/a fixture.txt"
printf '#!/bin/sh\necho started >> "%s/marker"\n' "$WORK" > "$RUN/run me.sh"
mkdir -p "$RUN/sub dir"
printf 'inner\n' > "$RUN/sub dir/inner.txt"
chmod +x "$RUN/run me.sh"

start_x || exit 1

# --- start-up ------------------------------------------------------------------------------
launch_zorv "$RUN" || { echo "FAIL - zorv did not show its splash"; cat "$WORK/app.log"; exit 1; }
check_window "splash" "$SPLASH" 182 222 417 213 fixed notaskbar
await_main || { echo "FAIL - zorv did not show its main window"; cat "$WORK/app.log"; exit 1; }
echo "#    splash to main window: $PAUSE s, processor time meanwhile: $PAUSE_CPU s"
check "the main window maps at least 5 s after the splash" between "$PAUSE" 5.0 5.8
check "the pause costs well under 0.1 s of processor time" between "$PAUSE_CPU" 0 0.05
check "the splash is unmapped when the main window maps" \
    awk -v u="$(event_time unmap "ZORV 2.1")" -v m="$(event_time map "ZORV 2.1" 2)" 'BEGIN { exit !(u != "" && u <= m) }'
# Captions are checked throughout: windows are found by their exact titles.
check_window "main window" "$MAIN" 254 158 314 327 fixed notaskbar

# --- no control box: the window manager's close and minimize do not take the window away ------
xdotool windowactivate --sync "$MAIN"
xdotool key alt+F4
sleep 0.5
check "Alt+F4 on the main window is refused" is_viewable "$MAIN"
xdotool windowminimize "$MAIN"
sleep 0.2
check "a minimized main window comes straight back" wait_until 3 is_viewable "$MAIN"

# --- file list to path field to reader ---------------------------------------------------
click "$MAIN" 190 49 # first row of the file list: "a fixture.txt"
field=$(copy_text "$MAIN" 228 17)
check "a clicked file lands in the path field" test "$field" = "$RUN/a fixture.txt"
READER=$(click_for_window "$MAIN" 116 228 "ZORV 2.1 Textfile Reader") # View Text File
check "View Text File opens the reader" test -n "$READER"
if [ -n "$READER" ]; then
    check_window "reader" "$READER" 108 124 606 373 sizable taskbar
    copy_text "$READER" 200 100 > "$WORK/reader.txt"
    printf 'first line\nsecond line\nthird line\n' > "$WORK/expected.txt"
    check "the reader shows the file's lines" cmp -s "$WORK/reader.txt" "$WORK/expected.txt"
    xdotool mousemove --window "$READER" 22 15 click --repeat 2 --delay 80 1
    sleep 0.3
    check "a word double-clicked in the reader is the X11 primary selection" \
        test "$(xclip -o -selection primary)" = "first"
    # A compose sequence (Right Alt as the compose key) goes through the input method.
    setxkbmap -layout us -option compose:ralt
    click "$READER" 200 100
    xdotool key ctrl+Home Multi_key apostrophe e
    sleep 0.3
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    check "a compose sequence types é in the reader" \
        test "$(xclip -o -selection clipboard | head -n1)" = "éfirst line"
    click "$READER" 200 100
    xdotool key ctrl+z ctrl+a ctrl+c
    sleep 0.3
    check "Ctrl+Z takes it back" bash -c "xclip -o -selection clipboard | cmp -s - '$WORK/expected.txt'"
    click "$READER" 576 352 # Done
    check "the reader's Done hides it" wait_until 3 is_hidden "$READER"
fi

# --- About ---------------------------------------------------------------------------------
ABOUT=$(click_for_window "$MAIN" 196 228 "ZORV 2.1 About")
check "About opens its window" test -n "$ABOUT"
if [ -n "$ABOUT" ]; then
    check_window "About window" "$ABOUT" 90 101 627 399 fixed notaskbar
    copy_text "$ABOUT" 300 150 > "$WORK/about.txt"
    check "the About window shows the about text" cmp -s "$WORK/about.txt" "$RUN/ZORV.ABT"
    xdotool key alt+F4
    sleep 0.5
    check "Alt+F4 on the About window is refused" is_viewable "$ABOUT"
    click "$ABOUT" 588 376
    check "the About window's Done hides it" wait_until 3 is_hidden "$ABOUT"
fi

# --- the focus comes back to the main window --------------------------------------------------
# Driven by the keyboard alone: when a window opened from the main window goes, the main window
# (kept out of the task bar, so Alt+Tab cannot reach it) is active again, and the next key goes
# to its control that had the focus.
active_is() { # window
    local active
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$active" ] && [ $((active)) -eq $(($1)) ]
}
map_count() { # name
    local n=0
    while has_event map "$1" $((n + 1)); do n=$((n + 1)); done
    echo $n
}
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$RUN/a fixture.txt"
xdotool key Tab space # "View Text File"
wait_until 5 is_viewable "$READER"
check "the keyboard opens the reader" wait_until 3 active_is "$READER"
xdotool key space # its "Done" has the focus
check "after the reader's Done the main window is active" wait_until 3 active_is "$MAIN"
xdotool key space
check "and a key pressed there reaches its focused button" wait_until 3 is_viewable "$READER"
wait_until 3 active_is "$READER"
maps=$(map_count "ZORV 2.1 Textfile Reader")
xdotool key alt+F4
check "after the reader is closed the main window is active" wait_until 3 active_is "$MAIN"
xdotool key space
check "and a key pressed there reaches its focused button" \
    wait_until 5 has_event map "ZORV 2.1 Textfile Reader" $((maps + 1))
READER=$(event_window map "ZORV 2.1 Textfile Reader" $((maps + 1)))
[ -n "$READER" ] || READER=$(event_window map "ZORV 2.1 Textfile Reader" "$maps")
wait_until 3 active_is "$READER"
xdotool key space # hidden again, as before this part
wait_until 3 active_is "$MAIN"
xdotool key Tab Tab space # "About"
check "the keyboard opens About" wait_until 3 active_is "$ABOUT"
click "$ABOUT" 588 376 # its "Done"
check "after About's Done the main window is active" wait_until 3 active_is "$MAIN"
xdotool key space
check "and a key pressed there reaches its focused button" wait_until 3 is_viewable "$ABOUT"
click "$ABOUT" 588 376
wait_until 3 active_is "$MAIN"
xdotool key shift+Tab shift+Tab shift+Tab ctrl+a # back to the path field
xdotool type --delay 5 "$RUN/no such file.txt"
xdotool key Tab space
wait_until 5 has_other_window "ZORV 2.1" "$SPLASH" "$MAIN"
BOX=$(other_window "ZORV 2.1" "$SPLASH" "$MAIN")
check "a failed View Text File shows a message" test -n "$BOX"
wait_until 3 active_is "${BOX:-0}"
xdotool key Return
check "after the message is dismissed the main window is active" wait_until 3 active_is "$MAIN"
xdotool key shift+Tab ctrl+a
xdotool type --delay 5 "typed after the message"
xdotool key ctrl+a ctrl+c
sleep 0.3
check "and keys typed reach its focused control" \
    test "$(xclip -o -selection clipboard)" = "typed after the message"

# --- Execute Program -----------------------------------------------------------------------
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$RUN/run me.sh"
sleep 0.2
click "$MAIN" 36 228
click "$MAIN" 36 228
# A loaded machine may take seconds to start two shells; a third start would show in the next check.
check "Execute Program starts the program once per click" \
    wait_until 20 test "$(cat "$WORK/marker" 2>/dev/null | wc -l)" -eq 2

# --- what became of the program, the history, a terminal -----------------------------------
printf '#!/bin/sh\necho "cannot find config" >&2\nexit 3\n' > "$WORK/fails.sh"
chmod +x "$WORK/fails.sh"
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$WORK/fails.sh"
click "$MAIN" 36 228
check "a program that fails at once is told of in a message" \
    wait_until 10 has_other_window "ZORV 2.1" "$SPLASH" "$MAIN" $BOX
RUN_BOX=$(other_window "ZORV 2.1" "$SPLASH" "$MAIN" $BOX)
[ -n "$RUN_BOX" ] && xdotool windowactivate --sync "$RUN_BOX" key Return 2>/dev/null
wait_until 3 active_is "$MAIN"
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "half typed"
xdotool key Up
xdotool key Up
sleep 0.2
check "Up in the path field recalls the command lines started before" \
    test "$(copy_text "$MAIN" 228 17)" = "$RUN/run me.sh"
# A stand-in terminal (TERMINAL, read when the program starts one) records its arguments.
printf '#!/bin/sh\nfor a in "$@"; do echo "$a"; done > "%s/terminal args"\n' "$WORK" > "$WORK/term"
chmod +x "$WORK/term"
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "echo two words"
xdotool keydown shift
click "$MAIN" 36 228
xdotool keyup shift
check "Shift+click on Execute Program starts the line in the terminal" \
    wait_until 5 test "$(tr '\n' ' ' < "$WORK/terminal args" 2>/dev/null)" = "-e $(type -P echo) two words "
# Shift+Enter on it does the same, each argument kept whole (the stand-in now ends each with a
# NUL): two spaces inside quotes stay in their word.
printf '#!/bin/sh\nprintf "%%s\\0" "$@" > "%s/terminal argv"\n' "$WORK" > "$WORK/term"
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 'echo "two  words" plain'
xdotool key shift+Tab shift+Return # "Execute Program" comes before the field
printf '%s\0' -e "$(type -P echo)" "two  words" plain > "$WORK/expected argv"
check "Shift+Enter on Execute Program gives the terminal exactly -e, the program's path and its words" \
    wait_until 5 cmp -s "$WORK/terminal argv" "$WORK/expected argv"

# --- the file list follows the disk ---------------------------------------------------------
# A program started from the window writes a file into the open directory; no need to reopen it.
printf '#!/bin/sh\necho new > "%s/0 new.txt"\n' "$RUN" > "$WORK/make file.sh"
chmod +x "$WORK/make file.sh"
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$WORK/make file.sh"
click "$MAIN" 36 228
wait_until 5 test -e "$RUN/0 new.txt"
sleep 0.8
click "$MAIN" 190 49 # first row of the file list
check "a file written by a started program appears in the file list" \
    test "$(copy_text "$MAIN" 228 17)" = "$RUN/0 new.txt"

# --- a double click opens a directory, and the file list follows ---------------------------
# Rows: /, tmp, the work folder, "run folder", then its subdirectory "sub dir".
xdotool windowactivate --sync "$MAIN"
xdotool mousemove --window "$MAIN" 85 122 click --repeat 2 --delay 80 1
sleep 0.4
click "$MAIN" 190 49
check "a double-clicked directory shows its files" \
    test "$(copy_text "$MAIN" 228 17)" = "$RUN/sub dir/inner.txt"

# --- a missing file ------------------------------------------------------------------------
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$RUN/no such file.txt"
sleep 0.2
click "$MAIN" 116 228
check "a missing file gives an error message window" \
    wait_until 5 has_other_window "ZORV 2.1" "$SPLASH" "$MAIN" $BOX $RUN_BOX
ERROR_BOX=$(other_window "ZORV 2.1" "$SPLASH" "$MAIN" $BOX $RUN_BOX)
check "the program keeps running after the error" kill -0 "$APP_PID"
[ -n "$ERROR_BOX" ] && xdotool windowactivate --sync "$ERROR_BOX" key Return 2>/dev/null
sleep 0.3
check "the error message window closes" wait_until 3 is_hidden "${ERROR_BOX:-0}"

# --- a reader destroyed by another client ----------------------------------------------------
# As a close from the title bar: its text is freed and the next View Text File makes a new one.
head -c 40000000 /dev/zero | tr '\0' 'x' | fold -w 79 > "$WORK/big.txt"
view_file() { # path
    click "$MAIN" 228 17
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    click "$MAIN" 116 228
}
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$APP_PID/status"; }
view_file "$WORK/big.txt"
wait_until 10 is_viewable "$READER"
sleep 0.5
RSS_BIG=$(rss_kb)
xdotool windowclose "$READER"
sleep 0.5
check "the program survives its reader being destroyed by another client" kill -0 "$APP_PID"
RSS_AFTER=$(rss_kb)
echo "#    resident memory with the 40 MB file in view: $RSS_BIG kB; after the reader went: $RSS_AFTER kB"
check "the destroyed reader's text is freed" test $((RSS_BIG - RSS_AFTER)) -gt 30000
next_map=1
while has_event map "ZORV 2.1 Textfile Reader" $next_map; do next_map=$((next_map + 1)); done
view_file "$RUN/a fixture.txt"
check "View Text File shows a new reader after that" \
    wait_until 5 has_event map "ZORV 2.1 Textfile Reader" $next_map
READER=$(event_window map "ZORV 2.1 Textfile Reader" $next_map)
copy_text "$READER" 200 100 > "$WORK/reader.txt"
check "the new reader shows the file's lines" cmp -s "$WORK/reader.txt" "$WORK/expected.txt"

# --- the drive list follows the mount table ------------------------------------------------
MNT="/zz-zorv-e2e-$$" # sorts last among the volumes
# The drive list's last volume, then the file list's first entry: the path field then names it.
# The lists learn of a mount off the window's thread; on a busy machine that takes a moment, so
# the steps are tried again until they show what is asked or the time is up.
last_volume_first_entry() {
    click "$MAIN" 72 18 # opens the drive list
    xdotool key End Return
    sleep 0.5
    click "$MAIN" 190 49
    copy_text "$MAIN" 228 17
}
volume_opens() { [ "$(last_volume_first_entry)" = "$MNT/on the volume.txt" ]; }
not_on_volume() { # field
    [ -n "$1" ] && [ "${1#"$MNT"}" = "$1" ]
}
file_list_left_volume() {
    click "$MAIN" 190 49
    field=$(copy_text "$MAIN" 228 17)
    not_on_volume "$field"
}
drive_list_left_volume() {
    field=$(last_volume_first_entry)
    [ "${field#"$MNT"}" = "$field" ]
}
if [ "$(id -u)" -eq 0 ] && mkdir "$MNT" 2>/dev/null && mount -t tmpfs -o size=1m none "$MNT" 2>/dev/null; then
    printf 'x\n' > "$MNT/on the volume.txt"
    check "a volume mounted while the program runs is listed and opens" wait_until 15 volume_opens
    umount "$MNT"
    field=""
    wait_until 15 file_list_left_volume
    check "once unmounted, the lists leave it (path field now $field)" not_on_volume "$field"
    check "and the drive list no longer offers it" wait_until 15 drive_list_left_volume
    rmdir "$MNT"
else
    rmdir "$MNT" 2>/dev/null
    echo "#    skipped: mounting a tmpfs needs root here (the CI runs as root)"
fi

# --- Done ends everything ------------------------------------------------------------------
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$RUN/a fixture.txt"
click "$MAIN" 116 228
click "$MAIN" 196 228
check "reader and About are shown before Done" \
    wait_until 3 bash -c "xwininfo -id $READER | grep -q IsViewable && xwininfo -id $ABOUT | grep -q IsViewable"
done_ends_program "Done: the program"

# --- the pause against the wall clock ------------------------------------------------------
for fake in "@$(date +%Y-%m-%d) 23:59:58" "+0 x10"; do
    start_zorv "$RUN" env DONT_FAKE_MONOTONIC=1 faketime -f "$fake" ||
        { check "zorv starts under faketime '$fake'" false; continue; }
    echo "#    under faketime '$fake': splash to main window $PAUSE s"
    check "the pause lasts 5 s under faketime '$fake'" between "$PAUSE" 5.0 5.8
    stop_app
done

# --- a window manager slow to show the splash ------------------------------------------------
# Starts zorv while the window manager is stopped, resumes it after some seconds, and expects
# the splash first and the main window at least 5 s after it.
splash_despite() { # seconds what
    (sleep "$1"; kill -CONT "${E2E_PIDS[1]}") &
    local resume=$!
    if start_zorv "$RUN"; then
        read -r _ _ width height < <(client_geometry "$SPLASH")
        echo "#    $2: splash to main window $PAUSE s"
        check "$2: the splash is still shown (first window ${width}x$height)" \
            test "${width}x$height" = 417x213
        check "$2: the main window maps at least 5 s after it" between "$PAUSE" 5.0 5.8
        stop_app
    else
        check "$2: zorv starts" false
    fi
    wait "$resume"
}

# On a loaded machine the window manager may take seconds to map a window: the five seconds
# count from when the splash is on the screen, however late that is.
kill -STOP "${E2E_PIDS[1]}" # openbox, started by start_x after the X server
splash_despite 8 "window manager stopped for 8 s"

# Started with the desktop session, the program may show its splash while the window manager is
# still starting; openbox then never maps it unless asked again.
stop_all
WM_HELD_STARTING=1 start_x || exit 1
splash_despite 2 "window manager held while starting for 2 s"

echo "e2e: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
