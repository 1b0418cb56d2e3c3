#!/usr/bin/env bash
# Makes the locales that the language tests need in a folder of their own, for LOCPATH, so that
# the tests need neither root nor locales generated on the system. Made once per build folder.
# Usage: make_locales.sh <folder>
set -euo pipefail
out=$1
mkdir -p "$out"
for locale in de_DE ar_EG; do
    [ -e "$out/$locale.UTF-8/LC_MESSAGES" ] && continue
    # localedef warns (and may exit 1) about details of the locale sources; the result counts.
    localedef -i "$locale" -f UTF-8 "$out/$locale.UTF-8" || true
    [ -e "$out/$locale.UTF-8/LC_MESSAGES" ] || { echo "cannot make $locale.UTF-8"; exit 1; }
done
