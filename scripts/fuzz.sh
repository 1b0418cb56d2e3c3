#!/usr/bin/env bash
# Runs every fuzz target of the checked build for as long as asked, one after the other.
# Usage: scripts/fuzz.sh <checked build folder> <seconds per target>
# New inputs go to the build folder's corpus, crashes to <build>/fuzz-artifacts/; a crash found
# this way belongs in tests/fuzz/corpus/<target>/ and as a row in the unit tests.
set -uo pipefail
build=$(realpath "$1")
seconds=$2
source=$(dirname "$(realpath "$0")")/..
status=0
mkdir -p "$build/fuzz-artifacts"
for target in "$build"/tests/fuzz/fuzz_*; do
    [ -x "$target" ] && [ -f "$target" ] || continue
    name=$(basename "$target")
    echo "== $name for $seconds s"
    mkdir -p "$build/tests/fuzz/corpus/$name"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$source/tests/sanitize/lsan.supp QT_QPA_PLATFORM=offscreen \
        "$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$build/fuzz-artifacts/$name-" \
        "$build/tests/fuzz/corpus/$name" "$source/tests/fuzz/corpus/$name" 2>&1 |
        { grep -E '^(Done|==[0-9]+== ?ERROR|SUMMARY|artifact_prefix)' || true; }
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1 # the target's own status, whatever grep found
done
exit $status
