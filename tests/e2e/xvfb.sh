#!/usr/bin/env bash
# Runs a command in a private Xvfb server: xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGS...].
# The server picks a free display itself and says which once it accepts connections, so
# runs in parallel never race for one display number as `xvfb-run -a` can.
set -euo pipefail
screen=$1
shift
dir=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
for _ in $(seq 300); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
display=$(head -n 1 "$dir/display" 2>/dev/null || true)
if [ -z "$display" ]; then
    echo "xvfb.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
status=0
DISPLAY=":$display" "$@" || status=$?
exit $status
