#!/usr/bin/env bash
# `make test` once the plain build is made: the three suites, with the other two builds made
# meanwhile. Usage: scripts/suites.sh <plain build> <checked build> <thread build> <jobs> <suite jobs>
#
# The plain suite's tests mostly wait (for X servers, windows, slow volumes), so the checked and
# thread builds compile beside it, taking what the tests leave of the processors. They run at
# the usual priority: at the lowest one, beside two busy loops, the checked build got almost
# none of the processors and had not ended 11 minutes after the plain suite did. The checked
# suite starts once its build is made, while the thread build may still be compiling; the
# thread suite once its own is. Every suite runs to its end; the script
# fails when any suite or build failed, and shows a failed build's output.
set -uo pipefail
PLAIN=$1 CHECKED=$2 THREADS=$3 JOBS=$4 SUITE_JOBS=$5
MAKE=${MAKE:-make}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

( "$MAKE" --no-print-directory checked > "$logs/checked.log" 2>&1
  echo $? > "$logs/checked.status"
  "$MAKE" --no-print-directory threads > "$logs/threads.log" 2>&1
  echo $? > "$logs/threads.status" ) &
builds=$!

( cd "$PLAIN" && ctest --output-on-failure -j "$SUITE_JOBS" )
plain=$?

# A build's suite, once the build is made; its output instead when it failed.
suite() { # name folder
    while [ ! -e "$logs/$1.status" ]; do sleep 1; done
    if [ "$(cat "$logs/$1.status")" != 0 ]; then
        cat "$logs/$1.log"
        echo "make test: the $1 build failed"
        return 1
    fi
    ( cd "$2" && ctest --output-on-failure -j "$JOBS" )
}
suite checked "$CHECKED" > "$logs/checked-suite.log" 2>&1 &
checked_suite=$!
suite threads "$THREADS"
threads=$?
wait "$checked_suite"
checked=$?
cat "$logs/checked-suite.log"
wait "$builds"

said() { [ "$1" = 0 ] && echo passed || echo FAILED; }
echo "make test: plain suite $(said $plain), checked suite $(said $checked)," \
     "thread suite $(said $threads)"
[ $plain = 0 ] && [ $checked = 0 ] && [ $threads = 0 ]
