#!/usr/bin/env bash
# The keyboard alone in the real window: the normal test, a tail other than the test's own,
# P of a statistic, and a table for that tail, each as the batch tool gives it.
# Usage: tails.sh ZAVRILON ZAVRILON_CLI
set -euo pipefail
. "$(dirname "$0")/lib.sh"

e2e_run tails "$1" "$2" <<'INNER'
e2e_start_main "$exe"
# The result box by the keyboard, $1 Tabs on (2 from Calc, past the table button).
copy_result() {
    for _ in $(seq "$1"); do xdotool key Tab; done
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -selection clipboard -o 2>/dev/null | tr -d '\r' || true
}
same() { [ "$1" = "$2" ] || fail "$3: '$1', not '$2'"; }

# 1. The normal test, the fourth in the list; its degrees of freedom are hidden, so Tab
# goes from the test to the probability, P or alpha, the tail, x, P of x and Calc.
xdotool key Down Down Down
sleep 0.3
xdotool key Tab Tab Tab Tab Tab Tab space
sleep 1
same "$(copy_result 2)" "$("$cli" value --test normal --p 0.95 --explain)" "normal"

# 2. The lower tail, picked by its label's letter; Calc is three Tabs on.
xdotool key alt+t Down
xdotool key Tab Tab Tab space
sleep 1
same "$(copy_result 2)" "$("$cli" value --test normal --tail lower --p 0.95 --explain)" "lower tail"

# 3. P of x: x by its letter, the button by its own (o); the focus stays in x, four Tabs
# before the result box.
xdotool key alt+x
xdotool type --delay 20 "1.96"
xdotool key alt+o
sleep 1
got=$(copy_result 4)
same "$got" "The function is Normal criterion
x=1.96;  lower tail
P = $("$cli" probability --test normal --tail lower --x 1.96)
p = 0.975, lower tail
R: pnorm(1.96); spreadsheet: NORM.S.DIST(1.96, TRUE); Python: scipy.stats.norm.cdf(1.96)" "P of x"

# 4. A table for that tail, its title naming it, as the batch tool writes it: the table
# button stands just before the result box.
xdotool key shift+Tab space
tables=$(window '^Table generator$') || fail "no table generator"
xdotool windowfocus --sync "$tables"
# The degrees-of-freedom list is disabled for a test without them: the focus starts on the
# probabilities.
xdotool key Tab ctrl+a
xdotool type --delay 5 "$work/out/normal.html"
xdotool key Return
for _ in $(seq 300); do
    [ -s "$work/opened.txt" ] && break
    sleep 0.1
done
grep -q "normal.html" "$work/opened.txt" 2>/dev/null || fail "the page was not opened"
grep -q "<title>Normal coefficients table (lower tail)</title>" "$work/out/normal.html" ||
    fail "the page's title does not name the tail"
"$cli" table --test normal --tail lower --output "$work/out/cli.html"
cmp "$work/out/normal.html" "$work/out/cli.html" || fail "window and batch tool pages differ"
gone '^Table generator$' || fail "table generator still open"

xdotool windowfocus --sync "$win"
xdotool key Escape
e2e_ended
INNER
echo "tails passed"
