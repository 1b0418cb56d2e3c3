#!/usr/bin/env bash
# Runs a test on an X server of its own (Xvfb on a free display, no window manager), with Qt on
# X11: for what other programs see of ours through the X server.
# Usage: onxvfb.sh <test binary> [arguments]
set -uo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
DISPLAY=":$(head -n1 "$dir/display")" QT_QPA_PLATFORM=xcb "$@"
