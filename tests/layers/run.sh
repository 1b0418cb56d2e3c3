#!/usr/bin/env bash
# The layers of src/ as the CMake files declare them: the real tree must keep them, and a copy
# with a forbidden include or a cycle planted in it must be refused, so the check can fail.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$1
check() { python3 "$here/check_layers.py" "$1"; }

check "$src"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
plant() { # name, file, line: a copy of the tree with the line added at the file's top
    rm -rf "$tmp/src" && cp -r "$src" "$tmp/src"
    sed -i "1i $3" "$tmp/src/$2"
    if out=$(check "$tmp/src"); then
        echo "planted $1 was not refused"; exit 1
    fi
    echo "planted $1 refused: $out"
}
plant "forbidden include" runtime/base/utf8.cpp '#include "form.h"'
plant "upward include" runtime/files/filesystem.cpp '#include "lists.h"'
plant "file cycle" runtime/files/filenames.cpp '#include "filesystem.h"'
plant "library cycle" runtime/base/CMakeLists.txt 'target_link_libraries(zorv_base PUBLIC zorv_files)'
echo "layers kept"
