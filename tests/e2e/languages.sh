#!/usr/bin/env bash
# The real zorv under a German locale, on Xvfb with the accessibility bus of a private session
# bus: its windows, a message box and the context menus (the text box's and Qt's own in the path
# field) are read through AT-SPI and must be German, the C library's reason included, and the
# text box's menu must read as the path field's.
# Usage: languages.sh <zorv binary> <xwatch binary> <source folder> <locales folder (LOCPATH)>
set -uo pipefail

ZORV=$(realpath "$1")
XWATCH=$(realpath "$2")
SOURCE=$(realpath "$3")
LOCALES=$(realpath "$4")
"$SOURCE/scripts/deps.sh" test >/dev/null || { echo "cannot install the test packages"; exit 1; }

WORK=$(mktemp -d -p /tmp)
APP_PID=""
trap 'stop_app; stop_all; rm -rf "$WORK"' EXIT
source "$SOURCE/tests/e2e/lib.sh"

RUN="$WORK/run"
mkdir -p "$RUN"
cp "$SOURCE/data/ZORV.ABT" "$SOURCE/data/zorv.bmp" "$RUN/"
printf 'eine Zeile\n' > "$RUN/notiz.txt"

start_x || exit 1
start_accessibility_bus

names() { /usr/bin/python3 "$SOURCE/tests/e2e/atspi_names.py" >"$WORK/names" 2>&1; }
# Right-clicks a spot of a window and keeps the items of the context menu that opens.
menu_names() { # window x y
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowraise "$1"
    /usr/bin/python3 "$SOURCE/tests/e2e/atspi_names.py" menu \
        xdotool mousemove --window "$1" "$2" "$3" click 3 >"$WORK/names" 2>&1
}
shows() { grep -qF -- "$1" "$WORK/names"; } # role<TAB>name, or a part of it
shows_no_english() { ! grep -qP '^menu item\t(Undo|Redo|Cut|Copy|Paste|Delete|Select All)' "$WORK/names"; }

if ! start_zorv "$RUN" env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 \
    LOCPATH="$LOCALES" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; then
    echo "FAIL - zorv did not start"
    cat "$WORK/app.log"
    exit 1
fi
names
for caption in "Programm starten" "Textdatei anzeigen" "Info" "Beenden"; do
    check "the main window's button reads \"$caption\"" shows "$(printf 'push button\t%s' "$caption")"
done

# A message box: the program's text and the C library's reason, both German; the path isolated.
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$RUN/fehlt.txt"
click "$MAIN" 116 228
wait_until 5 has_other_window "ZORV 2.1" "$SPLASH" "$MAIN"
sleep 0.5
names
check "the message box says it in German, the reason too" shows "$(printf 'label\t%s' \
    "„$FSI$RUN/fehlt.txt$PDI“ kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden.")"
xdotool key Return
sleep 0.3

# The path field's context menu is Qt's own, translated by Qt's German catalogue.
menu_names "$MAIN" 228 17
check "the path field's context menu opens" shows "menu item"
check "the path field's menu is German (Qt's translation)" shows "$(printf 'menu item\tAlles auswählen')"
check "the path field's menu has no English left" shows_no_english
grep $'^menu item\t' "$WORK/names" >"$WORK/field-items"
xdotool key Escape
sleep 0.3

# The reader's text box has a context menu of its own, in the words of Qt's menu (Qt's catalogue).
click "$MAIN" 228 17
xdotool key ctrl+a
xdotool type --delay 5 "$RUN/notiz.txt"
READER=$(click_for_window "$MAIN" 116 228 "ZORV 2.1 Textdatei-Betrachter")
check "the reader opens, captioned in German" test -n "$READER"
sleep 0.3
menu_names "${READER:-0}" 200 100
check "the text box's context menu opens" shows "menu item"
for item in "Rückgängig" "Ausschneiden" "Kopieren" "Einfügen" "Löschen" "Alles auswählen"; do
    check "the text box's menu offers \"$item\"" shows "$(printf 'menu item\t%s' "$item")"
done
check "the text box's menu has no English left" shows_no_english
# Its first seven items are those of a line edit, in Qt's words; the reader's own commands
# (find, go to line, zoom...) follow them, in the program's German.
check "the text box's menu reads item for item as the path field's" \
    bash -c "grep $'^menu item\t' '$WORK/names' | head -n 7 | grep -vxFf '$WORK/field-items' | { ! grep -q .; }"
check "then come the reader's own commands, in German" \
    shows "$(printf 'menu item\tSuchen…')"
xdotool key Escape
done_ends_program "zorv in German"

echo "languages: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ] && [ "$PASSED" -gt 0 ]
