#!/usr/bin/env bash
# Makes the screenshots of the README and docs/behaviour.md, one per window, on a private X
# server (Xvfb with openbox).
# Usage: scripts/screenshots.sh <zorv binary> <xwatch binary> <output folder>
set -euo pipefail

ZORV=$(realpath "$1")
XWATCH=$(realpath "$2")
OUT=$(realpath -m "$3")
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
"$SOURCE/scripts/deps.sh" test >/dev/null
mkdir -p "$OUT"

# The screenshots are English whatever the caller's locale; the languages' own are
# made below with the locale set for each.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

WORK=$(mktemp -d)
APP_PID=""
trap '[ -z "$APP_PID" ] || kill "$APP_PID" 2>/dev/null; stop_all; rm -rf "$WORK"' EXIT
source "$SOURCE/tests/e2e/lib.sh"

# The window with its title bar, as the user sees it.
shoot() { # window file
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
        +repage "$OUT/$2"
    echo "wrote $OUT/$2"
}

RUN="$WORK/Documents"
mkdir -p "$RUN/Projects" "$RUN/Letters"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$RUN/"
{
    echo "Shopping list"
    echo "============="
    printf -- '- %s\n' bread "olive oil" tomatoes "coffee (the strong one)" apples
    echo
    echo "Remember: the library closes at six on Saturdays."
} > "$RUN/notes.txt"
printf '#!/bin/sh\necho hello\n' > "$RUN/hello.sh"
chmod +x "$RUN/hello.sh"

start_x
(cd "$RUN" && exec "$ZORV") >/dev/null 2>&1 &
APP_PID=$!
wait_until 20 has_event map "ZORV 2.1" 1
sleep 1
shoot "$(event_window map "ZORV 2.1" 1)" splash.png
wait_until 20 has_event map "ZORV 2.1" 2
MAIN=$(event_window map "ZORV 2.1" 2)
sleep 0.5
click "$MAIN" 190 65 # the second file: notes.txt
shoot "$MAIN" main.png
READER=$(click_for_window "$MAIN" 116 228 "ZORV 2.1 Textfile Reader")
sleep 0.5
shoot "$READER" reader.png
click "$READER" 576 352
ABOUT=$(click_for_window "$MAIN" 196 228 "ZORV 2.1 About")
sleep 0.5
shoot "$ABOUT" about.png
click "$MAIN" 276 228
wait "$APP_PID" || true
APP_PID=""

# Starts zorv with the qt6ct settings written in $WORK/config; sets APP_PID and MAIN.
start_with_qt6ct() {
    LOG_FROM=$(wc -l < "$WORK/xwatch.log")
    (cd "$RUN" && exec env XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORMTHEME=qt6ct "$ZORV") \
        >/dev/null 2>&1 &
    APP_PID=$!
    wait_until 20 has_event map "ZORV 2.1" 2
    MAIN=$(event_window map "ZORV 2.1" 2)
    sleep 0.5
}

# The main window when the desktop's font is 14 points (set with qt6ct, as people with low
# vision do): the window grows with the font, and every caption fits whole.
mkdir -p "$WORK/config/qt6ct"
cat > "$WORK/config/qt6ct/qt6ct.conf" <<'CONF'
[Fonts]
fixed="DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
start_with_qt6ct
click "$MAIN" 295 100 # the second file: notes.txt, at 14/9 of the usual place
shoot "$MAIN" main-large-font.png
kill "$APP_PID"
wait "$APP_PID" || true
APP_PID=""

# The reader's find bar in the usual palette, a dark one (qt6ct's own "darker" scheme) and a
# high-contrast one (white on black), as set with qt6ct: the count, "went round", the options'
# boxes (one ticked) and the arrows all to be read. The fonts are the usual ones, so that the
# windows stand where the clicks expect them.
high_contrast() { # the 21 colours of a palette, in the order of QPalette's roles
    local text=$1 back=$2 mid=$3 highlight=$4 marked=$5
    echo "$text, $back, $text, $mid, $mid, $mid, $text, $text, $text, $back, $back, $text," \
        "$highlight, $marked, $highlight, $highlight, $back, $text, $back, $text, $mid"
}
{
    echo "[ColorScheme]"
    echo "active_colors=$(high_contrast '#ffffffff' '#ff000000' '#ff808080' '#ff00ffff' '#ff000000')"
    echo "inactive_colors=$(high_contrast '#ffffffff' '#ff000000' '#ff808080' '#ff00ffff' '#ff000000')"
    echo "disabled_colors=$(high_contrast '#ffc0c0c0' '#ff000000' '#ff808080' '#ff00ffff' '#ff000000')"
} > "$WORK/high-contrast.conf"
for scheme in light: dark:/usr/share/qt6ct/colors/darker.conf high-contrast:"$WORK/high-contrast.conf"; do
    name=${scheme%%:*}
    colours=${scheme#*:}
    cat > "$WORK/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
custom_palette=$([ -n "$colours" ] && echo true || echo false)
color_scheme_path=$colours
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
    start_with_qt6ct
    click "$MAIN" 190 65 # notes.txt
    READER=$(click_for_window "$MAIN" 116 228 "ZORV 2.1 Textfile Reader")
    click "$READER" 30 20 # the caret at the text's start
    xdotool key ctrl+f
    xdotool type --delay 50 "the" # "1 of 2"; two F3 go round to the start
    xdotool key alt+m alt+n # Match case ticked (a search afresh), then back to the field
    for _ in 1 2; do
        sleep 0.5
        xdotool key F3
    done
    sleep 0.5
    shoot "$READER" "reader-find-$name.png"
    kill "$APP_PID"
    wait "$APP_PID" || true
    APP_PID=""
done

# The first window mapped since LOG_FROM whose name starts with a prefix. The watcher logs
# WM_NAME, where Qt puts a caption in Latin-1: the pseudo-locale's accented captions are matched
# by their plain start only.
window_named_like() { # prefix
    awk -v prefix="$1" -v from="$LOG_FROM" '
        NR <= from { next }
        { line = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", line) }
        $2 == "map" && index(line, prefix) == 1 { print $3; exit }' "$WORK/xwatch.log"
}
has_window_named_like() { [ -n "$(window_named_like "$1")" ]; }

# Starts the program with an environment and waits for its main window; sets MAIN.
start_in() { # env...
    LOG_FROM=$(wc -l < "$WORK/xwatch.log")
    (cd "$RUN" && exec env "$@" "$ZORV") >/dev/null 2>&1 &
    APP_PID=$!
    wait_until 20 has_event map "ZORV 2.1" 2
    MAIN=$(event_window map "ZORV 2.1" 2)
    sleep 0.5
}

# The main window in German, and in Arabic, where every window is mirrored: the file list
# stands on the left, so notes.txt is clicked there.
start_in LANG=de_DE.UTF-8
click "$MAIN" 190 65
shoot "$MAIN" main-de.png
stop_app || true # ended by a signal: not a failure of the script
start_in LANG=ar_EG.UTF-8
click "$MAIN" 124 65
shoot "$MAIN" main-ar.png
stop_app || true # ended by a signal: not a failure of the script

# The main window in Japanese and in Russian: a caption breaks only between words (Japanese at
# the places its translation marks), and the buttons of the row share one size.
for language in ja_JP:ja ru_RU:ru; do
    start_in LANG="${language%%:*}.UTF-8"
    click "$MAIN" 190 65
    shoot "$MAIN" "main-${language##*:}.png"
    stop_app || true # ended by a signal: not a failure of the script
done

# Every window in the pseudo-locale: texts lengthened, accented and bracketed, so a text left
# untranslated shows plain and a caption too long for its control would show clipped.
LOG_FROM=$(wc -l < "$WORK/xwatch.log")
(cd "$RUN" && exec env ZORV_PSEUDO_LOCALE=1 "$ZORV") >/dev/null 2>&1 &
APP_PID=$!
wait_until 20 has_event map "ZORV 2.1" 1
sleep 1
shoot "$(event_window map "ZORV 2.1" 1)" splash-pseudo.png
wait_until 20 has_event map "ZORV 2.1" 2
MAIN=$(event_window map "ZORV 2.1" 2)
sleep 0.5
click "$MAIN" 190 65
shoot "$MAIN" main-pseudo.png
LOG_FROM=$(wc -l < "$WORK/xwatch.log")
click "$MAIN" 116 228
wait_until 5 has_window_named_like "[ZORV 2.1 "
sleep 0.5
READER=$(window_named_like "[ZORV 2.1 ")
shoot "$READER" reader-pseudo.png
click "$READER" 576 352
LOG_FROM=$(wc -l < "$WORK/xwatch.log")
click "$MAIN" 196 228
wait_until 5 has_window_named_like "[ZORV 2.1 "
sleep 0.5
shoot "$(window_named_like "[ZORV 2.1 ")" about-pseudo.png
stop_app || true # ended by a signal: not a failure of the script
