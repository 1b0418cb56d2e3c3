#!/usr/bin/env bash
# `make install` into a prefix of its own, then `make uninstall`: every file the install wrote is
# gone, and so are the program's own folders, while a folder the program shares with others
# (applications) keeps what was there before.
# Usage: install.sh <build folder> <source folder>
set -uo pipefail

BUILD=$(realpath "$1")
SOURCE=$(realpath "$2")
WORK=$(mktemp -d -p /tmp)
trap 'rm -rf "$WORK"' EXIT
PASSED=0
FAILED=0
check() { # description command...
    if "${@:2}"; then echo "ok   - $1"; PASSED=$((PASSED + 1)); else echo "FAIL - $1"; FAILED=$((FAILED + 1)); fi
}

PREFIX="$WORK/prefix"
mkdir -p "$PREFIX/share/applications"
echo "[Desktop Entry]" >"$PREFIX/share/applications/another.desktop"
make_in() { make -s -C "$SOURCE" BUILD="$BUILD" PREFIX="$PREFIX" MANIFEST="$WORK/installed.txt" "$@"; }

make_in install >"$WORK/install.log" 2>&1 || cat "$WORK/install.log"
check "make install puts the program under the prefix" test -x "$PREFIX/bin/zorv"
check "make install puts the about texts under the prefix" test -f "$PREFIX/share/zorv/about/ZORV_de.ABT"
check "make install lists what it wrote" test -s "$WORK/installed.txt"

make_in uninstall >"$WORK/uninstall.log" 2>&1 || cat "$WORK/uninstall.log"
find "$PREFIX" -type f | sort >"$WORK/left"
check "make uninstall leaves only the file that was there before" \
    bash -c "[ \"\$(cat '$WORK/left')\" = '$PREFIX/share/applications/another.desktop' ]"
check "make uninstall removes the program's own folders" \
    bash -c "[ ! -e '$PREFIX/share/zorv' ] && [ ! -e '$PREFIX/share/doc/zorvelle' ]"
check "make uninstall forgets what it removed" test ! -e "$WORK/installed.txt"
sed 's/^/#    left: /' "$WORK/left" | head -n 5

echo "install: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
