#!/usr/bin/env bash
# The real window ended by a signal while the table generator computes a page: the page's
# temporary file goes with the program, and no page appears. Usage: signals.sh ZAVRILON
set -euo pipefail
. "$(dirname "$0")/lib.sh"

e2e_run signals "$1" <<'INNER'
# (INT and QUIT reach a program that a script starts in the background as ignored, and
# stay so; the platform test sends every ending signal.) USR1 and ALRM end the program by
# default too, and clean up as TERM does.
for signal in TERM HUP USR1 ALRM; do
    e2e_start_main "$exe"
    e2e_numerical_search
    click kTableButton
    tables=$(window '^Table generator$') || fail "no table generator"
    xdotool windowfocus --sync "$tables"
    # P = 1 is never reached: the searches run until something ends them (or give up
    # after 10^8 steps each). A P outside 0..1 is refused now.
    xdotool key Tab ctrl+a
    xdotool type --delay 5 "1"
    xdotool key Tab ctrl+a
    xdotool type --delay 5 "$work/out/never.html"
    xdotool key Return
    # The target is opened before the cells: its temporary file is there while they run.
    for _ in $(seq 100); do
        ls -A "$work/out" | grep -q zavrilon- && break
        sleep 0.1
    done
    ls -A "$work/out" | grep -q zavrilon- || fail "no temporary file while computing"
    kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq "$((128 + $(kill -l "$signal")))" ] || fail "SIG$signal: status $status"
    left=$(ls -A "$work/out")
    [ -z "$left" ] || fail "SIG$signal left $left behind"
done
INNER
echo "signals test passed"
