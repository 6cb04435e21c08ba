# Shared by the real-window runs; sourced, never run on its own.

e2e_lib=$(realpath "${BASH_SOURCE[0]}")

# Outside the server: runs the script on standard input in a private server, with this file
# sourced, e2e_name set to NAME and exe, cli and work set (in the caller too). After
# e2e_prepare, which it calls. Usage: e2e_run NAME ZAVRILON [ZAVRILON_CLI] <<'INNER' ...
e2e_run() {
    e2e_name=$1
    exe=$(realpath "$2")
    cli=${3:+$(realpath "$3")}
    e2e_prepare
    {
        printf 'set -euo pipefail\n. %q\ne2e_name=%q exe=%q cli=%q work=%q\n' \
            "$e2e_lib" "$e2e_name" "$exe" "$cli" "$work"
        cat
    } | "$(dirname "$e2e_lib")/xvfb.sh" 800x700x24 bash -s
}

# Outside the server: a scratch folder (removed at exit) holding out/ for pages, and a
# desktop "open" that records what it is given instead of starting a browser. Sets work.
e2e_prepare() {
    export QT_QPA_PLATFORM=xcb
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/bin" "$work/out"
    cat > "$work/bin/xdg-open" <<OPEN
#!/bin/sh
echo "\$@" >> "$work/opened.txt"
OPEN
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH"
    # Where the program says its controls stand; see control below.
    export ZAVRILON_CONTROL_MAP="$work/controls.txt"
    cd "$work"
}

# Inside the server. fail names the run (e2e_name) and ends the program under test (pid).
fail() { echo "${e2e_name:-e2e}: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

# The n-th visible window with this title, waiting for it to appear.
window() {
    for _ in $(seq 300); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | sed -n "${2:-1}p" || true)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits until no visible window has this title.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Starts the program (pid) and waits for its main window (win) at the screen's corner with
# the focus.
e2e_start_main() {
    # Under load the server may be slow to answer its first client.
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    "$1" &
    pid=$!
    win=$(window '^Zavrilon$') || fail "no main window"
    xdotool windowmove --sync "$win" 0 0
    xdotool windowfocus --sync "$win"
}

# Sets cx, cy, cw, ch to the screen rectangle of the control named $1 (the name of its id
# in res/Templates.h) in the window $2 (default: the main window), from the map that each
# dialog writes when it opens.
control() {
    local r
    r=$(awk -v n="$1" '$1 == n { r = $2 " " $3 " " $4 " " $5 } END { if (r == "") exit 1; print r }' \
        "$ZAVRILON_CONTROL_MAP") || fail "no control $1 in the control map"
    eval "$(xdotool getwindowgeometry --shell "${2:-$win}")"
    set -- $r
    cx=$((X + $1)); cy=$((Y + $2)); cw=$3; ch=$4
}
# The pointer to the centre of a named control; a click there.
at() { control "$@"; xdotool mousemove "$((cx + cw / 2))" "$((cy + ch / 2))"; }
click() { at "$@"; xdotool click 1; sleep 0.2; }
# The pointer on the plot's x labels, which a click widens or narrows.
at_x_labels() { control kPlotFrame; xdotool mousemove "$((cx + cw / 2))" "$((cy + ch - 6))"; }
# The pointer on the main window's own face, clear of every control.
at_face() { eval "$(xdotool getwindowgeometry --shell "$win")"; xdotool mousemove "$((X + 3))" "$((Y + 3))"; }

# The result box's text as a user would copy it, without the window's CRs.
result() {
    click kResultText
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -selection clipboard -o 2>/dev/null | tr -d '\r' || true
}

# After a close: the program ends within 5 s, and its status is the run's.
e2e_ended() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running 5 s after closing"
    wait "$pid"
}

# After the table generator's OK: the desktop is asked to open the page at PATH, and that
# page is the batch tool's default Fisher page, checked: a value in every cell, status 0.
# Usage: e2e_fisher_page_opened PATH WHAT-FAILED-IF-NOT-OPENED
e2e_fisher_page_opened() {
    for _ in $(seq 600); do
        [ -s "$work/opened.txt" ] && break
        sleep 0.1
    done
    grep -q "$(basename "$1")" "$work/opened.txt" 2>/dev/null || fail "$2"
    local status=0
    "$cli" table --test fisher --output "$work/out/cli.html" 2>/dev/null || status=$?
    [ "$status" -eq 0 ] || fail "the batch tool's table ended with status $status"
    cmp "$1" "$work/out/cli.html" || fail "window and batch tool pages differ"
}

# The window menu's last item, Numerical search: Calc and the tables by the search alone.
e2e_numerical_search() {
    click kF1Edit
    xdotool key alt+space
    sleep 0.4
    xdotool key Up Return
    sleep 0.2
}

# Student, f1 = 1, P = 1 - 1e-10 in the main window, by the search alone: a computation
# that does not end soon (the search steps 10^8 times before it gives up).
e2e_never_ending_settings() {
    e2e_numerical_search
    click kCriterionCombo
    xdotool key Up Up Return
    click kF1Edit
    xdotool key ctrl+a 1
    click kProbabilityCombo
    xdotool key ctrl+a
    xdotool type --delay 5 0.9999999999
}
