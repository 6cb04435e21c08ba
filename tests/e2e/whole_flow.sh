#!/usr/bin/env bash
# The whole program as a user drives it, in a real X server, with the keyboard and mouse:
# compute, switch to Fisher, zoom the plot, write a table, open the About box, and close
# during a long computation. Usage: whole_flow.sh ZAVRILON ZAVRILON_CLI
set -euo pipefail
. "$(dirname "$0")/lib.sh"

e2e_run "whole flow" "$1" "$2" <<'INNER'
e2e_start_main "$exe"

# 1. The default value.
click kCalcButton
sleep 1
result | grep -q "The criterion value = 2.776" || fail "default value not shown"

# 2. Fisher 4/5.
click kCriterionCombo
xdotool key Down Down Return
click kCalcButton
sleep 1
result | grep -q "The criterion value = 5.192" || fail "Fisher 4/5 not 5.192"

# 3. Rescale, then a click on the x labels (the bottom of the plot) widens the plot.
click kPlotButton
import -window root "$work/before.png"
at_x_labels
xdotool click 1
sleep 0.5
import -window root "$work/after.png"
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] || fail "the zoom click changed nothing"

# 4. The table generator writes the default Fisher page and asks the desktop to open it.
click kTableButton
tables=$(window '^Table generator$') || fail "no table generator"
xdotool windowfocus --sync "$tables"
xdotool key Tab Tab ctrl+a
xdotool type --delay 5 "$work/out/fisher.html"
xdotool key Return
e2e_fisher_page_opened "$work/out/fisher.html" "the page was not opened"

# 5. The About box from the context menu, closed with Escape.
xdotool windowfocus --sync "$win"
at_face
xdotool click 3
sleep 0.4
xdotool key Down Down Return
about=$(window '^About$') || fail "no About box"
xdotool windowfocus --sync "$about"
xdotool key Escape
sleep 0.5
if xdotool search --onlyvisible --name '^About$' >/dev/null 2>&1; then fail "About box still open"; fi

# 6. Close during a long computation: Student, f1 = 1, P = 1 - 1e-10.
xdotool windowfocus --sync "$win"
e2e_never_ending_settings
click kCalcButton
sleep 0.3
# Only what this run started is looked at: another copy of the program may be running.
children=$(pgrep -P "$pid" || true)
xdotool key Escape
e2e_ended
for child in $children; do
    kill -0 "$child" 2>/dev/null && fail "process $child of the program was left behind"
done
INNER
echo "whole flow passed"
