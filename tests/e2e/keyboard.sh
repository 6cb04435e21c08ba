#!/usr/bin/env bash
# The keyboard in the real window: a refused probability keeps the focus, Enter means Show
# during and after a computation, Enter never cancels a running table, Alt+Space opens the
# window menu, and the captions are exactly the templates'. Usage: keyboard.sh ZAVRILON ZAVRILON_CLI
set -euo pipefail
. "$(dirname "$0")/lib.sh"

e2e_run keyboard "$1" "$2" <<'INNER'
# The title the desktop shows, not only the old-style name.
caption() { xprop -id "$1" _NET_WM_NAME | sed 's/^[^"]*"\(.*\)"$/\1/'; }
plot() { control kPlotFrame; import -window root -crop "${cw}x${ch}+${cx}+${cy}" "$work/$1.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }

e2e_start_main "$exe"
[ "$(caption "$win")" = "Zavrilon" ] || fail "main caption is '$(caption "$win")'"

# 1. Fisher 4/7 with P = 1.5: the range prompt, Return on it, and the corrected
# probability typed straight away replaces 1.5, not f2.
click kCriterionCombo
xdotool key Down Down Return
click kF2Edit
xdotool key ctrl+a 7
click kProbabilityCombo
xdotool key ctrl+a 1 period 5
click kCalcButton
box=$(window '^Zavrilon$' 2) || fail "no prompt for P = 1.5"
[ "$box" != "$win" ] || box=$(window '^Zavrilon$' 1)
[ "$(caption "$box")" = "Zavrilon" ] || fail "prompt caption is '$(caption "$box")'"
xdotool windowfocus --sync "$box"
xdotool key Return
sleep 0.5
[ "$(xdotool search --onlyvisible --name '^Zavrilon$' | wc -l)" = 1 ] || fail "prompt still open"
xdotool windowfocus --sync "$win"
xdotool type --delay 20 "0.9"
click kCalcButton
sleep 1
expected=$("$cli" value --test fisher --f1 4 --f2 7 --p 0.9 --explain | tr -d '\r')
[ "$(result)" = "$expected" ] || fail "after the correction: '$(result)', not '$expected'"

# 2. Return after Calc (the focus back on Calc) is Show: it undoes a zoom, and never
# opens the table generator.
click kPlotButton
plot fresh
at_x_labels; xdotool click 1; sleep 0.3
plot zoomed
same fresh zoomed && fail "the zoom click changed nothing"
click kCalcButton
sleep 1
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^Table generator$' >/dev/null 2>&1 && fail "Return opened the table generator"
plot again
same fresh again || fail "Return after Calc did not redraw the plot"

# 3. Alt+Space in an edit opens the window menu (About, Power and sample size, then Numerical
# search, at its end) and types nothing.
click kF1Edit
xdotool key alt+space
sleep 0.4
xdotool key Up Up Up Return
about=$(window '^About$') || fail "Alt+Space opened no menu with About"
[ "$(caption "$about")" = "About" ] || fail "About caption is '$(caption "$about")'"
xdotool windowfocus --sync "$about"
xdotool key Escape
gone '^About$' || fail "About box still open"
xdotool windowfocus --sync "$win"

# 4. The table generator: OK clicked, then Return, Tab to Cancel and Return again; the
# table is written all the same.
click kTableButton
tables=$(window '^Table generator$') || fail "no table generator"
[ "$(caption "$tables")" = "Table generator" ] || fail "table caption is '$(caption "$tables")'"
xdotool windowfocus --sync "$tables"
xdotool key Tab Tab ctrl+a
xdotool type --delay 5 "$work/out/fisher.html"
click kTableOkButton "$tables"
xdotool key Return
xdotool key Tab Return
e2e_fisher_page_opened "$work/out/fisher.html" "Return stopped the table"
gone '^Table generator$' || fail "table generator still open"

# 5. Return during a computation that does not end soon (Student, f1 = 1, P = 1 - 1e-10
# by the search alone: it steps 10^8 times before it gives up) is Show as well; then
# Escape closes.
xdotool windowfocus --sync "$win"
e2e_never_ending_settings
click kPlotButton
plot fresh
at_x_labels; xdotool click 1; sleep 0.3
click kCalcButton
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^Table generator$' >/dev/null 2>&1 && fail "Return opened the table generator"
plot again
same fresh again || fail "Return during Calc did not redraw the plot"
xdotool key Escape
e2e_ended
INNER
echo "keyboard passed"
