#!/usr/bin/env bash
# The real window in a real X server: start, compute with the defaults, close.
set -euo pipefail
# A real window: whatever the test run says, this one is not offscreen.
export QT_QPA_PLATFORM=xcb
exe=$(realpath "$1")
xvfb=$(realpath "$(dirname "$0")/xvfb.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$xvfb" 800x700x24 bash -s "$exe" <<'INNER'
set -euo pipefail
# Under load the server may be slow to answer its first client.
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$1" & pid=$!
for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --name '^Zavrilon$' 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "no window"; kill $pid; exit 1; }
# Focus starts on the criterion box; Tab reaches f1, Show, Probability, Calc.
xdotool windowfocus --sync "$win"
xdotool key Tab Tab Tab Tab space
sleep 1
kill -0 $pid || { echo "the program ended while computing"; exit 1; }
xdotool key Escape
for _ in $(seq 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if kill -0 $pid 2>/dev/null; then echo "still running after Escape"; kill $pid; exit 1; fi
wait $pid
INNER
echo "smoke test passed"
