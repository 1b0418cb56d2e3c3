#!/usr/bin/env bash
# The Debian package: builds it from the build tree with CPack, checks it with Debian's tools
# (dpkg-deb, lintian, appstreamcli, desktop-file-validate), then unpacks it and starts the
# unpacked program on its own X server from an unrelated folder; what it installs looks for no
# library in the current folder.
# Usage: run.sh <build folder> <xwatch binary> <source folder>
set -uo pipefail

BUILD=$(realpath "$1")
XWATCH=$(realpath "$2")
SOURCE=$(realpath "$3")
"$SOURCE/scripts/deps.sh" test >/dev/null || { echo "cannot install the test packages"; exit 1; }

WORK=$(mktemp -d -p /tmp)
APP_PID=""
trap 'stop_app; stop_all; rm -rf "$WORK"' EXIT
source "$SOURCE/tests/e2e/lib.sh"

ID=org.zorvelle.Zorvelle
DEB="$WORK/zorvelle_2.1-1_$(dpkg --print-architecture).deb"

if ! cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK" >"$WORK/cpack.log" 2>&1; then
    cat "$WORK/cpack.log"
fi
check "cpack builds $(basename "$DEB")" test -s "$DEB"
[ -s "$DEB" ] || { echo "package: $PASSED passed, $FAILED failed"; exit 1; }

# --- what the package holds ----------------------------------------------------------------
dpkg-deb --contents "$DEB" | awk '{ print $NF }' | sed 's|^\./|/|' >"$WORK/contents"
expected=(/usr/bin/zorv /usr/share/zorv/ZORV.ABT /usr/share/zorv/zorv.bmp
          "/usr/share/applications/$ID.desktop" "/usr/share/metainfo/$ID.metainfo.xml"
          "/usr/share/icons/hicolor/scalable/apps/$ID.svg" /usr/share/man/man1/zorv.1.gz
          /usr/share/doc/zorvelle/copyright /usr/share/doc/zorvelle/changelog.Debian.gz)
for size in 16 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$ID.png")
done
for ts in "$SOURCE"/translations/zorv_*.ts; do
    expected+=("/usr/share/zorv/translations/$(basename "${ts%.ts}").qm")
    language=$(basename "${ts%.ts}")
    expected+=("/usr/share/zorv/about/ZORV_${language#zorv_}.ABT")
done
for f in "${expected[@]}"; do
    check "the package holds $f" grep -qxF "$f" "$WORK/contents"
done
check "everything in the package lies under /usr" \
    bash -c "! grep -v '^/usr/' '$WORK/contents' | grep -v '^/$' | grep -q ."

depends=$(dpkg-deb -f "$DEB" Depends)
echo "#    Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
    check "Depends names $lib" grep -q "\b$lib\b" <<<"$depends"
done
for field in Maintainer Description Section Homepage; do
    check "the control file has a $field field" test -n "$(dpkg-deb -f "$DEB" "$field")"
done

# --- Debian's and the desktop's validators --------------------------------------------------
lintian --fail-on error "$DEB" >"$WORK/lintian.log" 2>&1
status=$?
sed 's/^/#    lintian: /' "$WORK/lintian.log" | grep -v 'root privileges'
check "lintian reports no error" test "$status" -eq 0

UNPACKED="$WORK/unpacked"
dpkg-deb -x "$DEB" "$UNPACKED"
appstreamcli validate --no-net "$UNPACKED/usr/share/metainfo/$ID.metainfo.xml" >"$WORK/as.log" 2>&1
status=$?
sed 's/^/#    appstreamcli: /' "$WORK/as.log"
check "appstreamcli validate --no-net passes with no error or warning" \
    bash -c "[ $status -eq 0 ] && ! grep -qE '^[EW]:' '$WORK/as.log'"
check "desktop-file-validate passes with nothing to say" \
    bash -c "out=\$(desktop-file-validate '$UNPACKED/usr/share/applications/$ID.desktop' 2>&1) && [ -z \"\$out\" ]"
check "the desktop entry starts the packaged program" \
    grep -qx 'Exec=zorv' "$UNPACKED/usr/share/applications/$ID.desktop"
for size in 16 256; do
    check "the ${size} px icon is ${size}x$size" test "$(identify -format '%wx%h' \
        "$UNPACKED/usr/share/icons/hicolor/${size}x$size/apps/$ID.png")" = "${size}x$size"
done

# --- no library from the current directory -------------------------------------------------
check "what the package installs searches no empty or relative folder for libraries, and its program loads no library planted in its current folder" \
    bash "$SOURCE/tests/libpaths/run.sh" "$UNPACKED/usr/bin/zorv" "$UNPACKED"

# --- the unpacked program finds its data files and translations -----------------------------
# It runs in German, so the About window's caption shows that it found its translations.
start_x || exit 1
ZORV="$UNPACKED/usr/bin/zorv"
mkdir -p "$WORK/elsewhere"
if start_zorv "$WORK/elsewhere" env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8; then
    check "the packaged program finds its splash picture (no error window)" \
        test -z "$(other_window "ZORV 2.1" "$SPLASH" "$MAIN")"
    ABOUT=$(click_for_window "$MAIN" 196 228 "ZORV 2.1 Info")
    check "the packaged program finds its translations (the About window is German)" \
        test -n "$ABOUT"
    copy_text "${ABOUT:-0}" 300 150 >"$WORK/about.txt"
    check "the packaged program finds its about text, in German" \
        cmp -s "$WORK/about.txt" "$SOURCE/data/about/ZORV_de.ABT"
    done_ends_program "the packaged program"
else
    check "the packaged program starts" false
    cat "$WORK/app.log"
    tail -n 5 "$WORK/xwatch.log"
fi

echo "package: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
