#!/usr/bin/env bash
# The real window in a real X server: start, compute with the defaults, close.
# Usage: smoke.sh ZAVRILON
set -euo pipefail
. "$(dirname "$0")/lib.sh"

e2e_run smoke "$1" <<'INNER'
e2e_start_main "$exe"
# Focus starts on the criterion box; Tab reaches f1, Show, Probability, Calc.
xdotool key Tab Tab Tab Tab space
sleep 1
kill -0 "$pid" || fail "the program ended while computing"
xdotool key Escape
e2e_ended
INNER
echo "smoke test passed"
