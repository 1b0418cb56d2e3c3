#!/usr/bin/env bash
# No library from the current directory: every program and shared library in the folders given
# carries a library search path (RUNPATH or RPATH) of absolute or $ORIGIN-relative entries only
# (an empty or relative entry is read by the loader as a place relative to the current
# directory), and the program, started from a folder that holds a library it needs, does not
# load that library.
# Usage: run.sh <program> <folder>...
set -uo pipefail

PROGRAM=$(realpath "$1")
shift
HERE=$(dirname "$(realpath "$0")")
WORK=$(mktemp -d -p /tmp)
trap 'rm -rf "$WORK"' EXIT

PASSED=0
FAILED=0
check() { # description command...
    local what=$1
    shift
    if "$@"; then
        PASSED=$((PASSED + 1))
        echo "ok   - $what"
    else
        FAILED=$((FAILED + 1))
        echo "FAIL - $what"
    fi
}

# --- the search paths written into the binaries -----------------------------------------------
is_elf() { [ "$(head -c 4 "$1" 2>/dev/null | od -An -c | tr -d ' ')" = '177ELF' ]; }
# Prints the entries of a binary's RUNPATH and RPATH that are empty or relative, one a line
# (an empty entry as "(empty)").
unsafe_entries() { # binary
    readelf -d "$1" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*path: \[\(.*\)\]$/\2/p' |
        awk -F: '{ for (i = 1; i <= NF; i++)
                       if ($i == "") print "(empty)"
                       else if ($i !~ /^(\/|\$ORIGIN(\/|$)|\$\{ORIGIN\}(\/|$))/) print $i }'
}
binaries=0
bad=0
while IFS= read -r -d '' file; do
    is_elf "$file" || continue
    case "$(readelf -h "$file" 2>/dev/null | awk '/Type:/ { print $2 }')" in
    EXEC | DYN) ;;
    *) continue ;; # object files
    esac
    binaries=$((binaries + 1))
    entries=$(unsafe_entries "$file" | sort -u | paste -s -d ' ')
    if [ -n "$entries" ]; then
        bad=$((bad + 1))
        echo "#    $file: $(readelf -d "$file" | grep -E '\((RUNPATH|RPATH)\)' | sed 's/.*: //') ($entries)"
    fi
done < <(find "$@" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)
echo "#    programs and libraries read: $binaries"
check "programs and libraries are found in the folders given" test "$binaries" -gt 0
check "no program or library searches an empty or relative folder for libraries" test "$bad" -eq 0

# --- a library planted in the current folder ----------------------------------------------------
# It stands in for the X client library that the program links directly; it passes every symbol
# on to the real one (which it names by its absolute path), so that a program that loads it runs
# as usual, and leaves a marker behind.
REAL=$(cd "$WORK" && ldd "$PROGRAM" | awk '$1 == "libxcb.so.1" { print $3 }')
check "the program links the X client library ($REAL)" test -n "$REAL" -a -f "$REAL"
PLANT="$WORK/downloads"
mkdir -p "$PLANT"
printf 'int zorvPlantedStub;\n' >"$WORK/stub.c"
cc -shared -fPIC -o "$WORK/stub.so" "$WORK/stub.c" -Wl,-soname,"$REAL" &&
    cc -shared -fPIC -o "$PLANT/libxcb.so.1" "$HERE/planted.c" -Wl,-soname,libxcb.so.1 \
        -Wl,--no-as-needed "$WORK/stub.so"
check "the planted library is built" test -s "$PLANT/libxcb.so.1"

# The plant itself works: a program told to look in that folder loads it, and still runs.
# (The marker is left in the current folder.)
mkdir -p "$WORK/elsewhere"
(cd "$WORK/elsewhere" && LD_LIBRARY_PATH="$PLANT" exec "$PROGRAM" --version) >"$WORK/told.out" 2>&1
status=$?
check "told to look there, the program loads the planted library" \
    test -e "$WORK/elsewhere/planted-library-ran"
check "and runs with it (status $status)" test "$status" -eq 0

(cd "$PLANT" && exec env -u LD_LIBRARY_PATH "$PROGRAM" --version) >"$WORK/plain.out" 2>&1
status=$?
check "started from the folder, the program runs (status $status)" test "$status" -eq 0
check "and does not load the library planted there" test ! -e "$PLANT/planted-library-ran"

echo "library paths: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
