#!/usr/bin/env bash
# The real window in a real X server: start, compute with the defaults, copy the plot's
# picture by keyboard, close.
# Usage: smoke.sh ZAVRILON
set -euo pipefail
. "$(dirname "$0")/lib.sh"

e2e_run smoke "$1" <<'INNER'
# A runtime folder that does not exist is not made: the toolkit takes a private one.
export XDG_RUNTIME_DIR="$work/no/runtime"
e2e_start_main "$exe"
[ ! -e "$work/no" ] || fail "the missing runtime folder was created"
# Focus starts on the criterion box; Tab reaches f1, Probability, P or alpha, Tail, x,
# P of x, the noncentrality, Calc.
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab space
sleep 1
kill -0 "$pid" || fail "the program ended while computing"
case "$(result)" in
*"The criterion value = 2.776"*) ;;
*) fail "Calc gave '$(result)'" ;;
esac
# Show (which keeps the shading of these settings), then Tab to the plot.
click kPlotButton
xdotool key Tab ctrl+c
sleep 0.5
xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -q '^image/png$' ||
    fail "Ctrl+C on the plot put no picture on the clipboard"
xdotool key Escape
e2e_ended
[ ! -e "$work/no" ] || fail "the missing runtime folder was created"
INNER
echo "smoke test passed"
