#!/usr/bin/env bash
# Ctrl+C in the Windows batch tool under Wine, which passes the terminal's SIGINT to the
# program's console handlers as Ctrl+C: the run ends, the old page stays, and no temporary
# file is left. Usage: windows-interrupt.sh COMMAND... (the emulator and zavrilon-cli.exe).
set -euo pipefail
folder=$(mktemp -d "${TMPDIR:-/tmp}/zavrilon-interrupt-XXXXXX")
trap 'rm -rf "$folder"' EXIT
cd "$folder"
printf 'the old page' >page.html
# Four million cells of closed-form values: quick to compute, a page of 50 MB to write.
dof=2 p=0.5
for _ in $(seq 1999); do dof+=";2" p+=";0.5"; done

temporary() { compgen -G '.page.html.zavrilon-*' >/dev/null; }
"$@" table --test chi-square --dof "$dof" --p "$p" --output page.html 2>stderr.txt &
pid=$!
sent=0
for _ in $(seq 6000); do
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    if temporary; then
        kill -INT "$pid"
        sent=1
        break
    fi
    sleep 0.01
done
wait "$pid" || true
if [ $sent -eq 0 ]; then
    echo "the run ended before its temporary file was seen" >&2
    exit 1
fi
# The process is gone once the system has closed its files; the name goes with them.
for _ in $(seq 100); do temporary || break; sleep 0.05; done
status=0
if [ "$(cat page.html)" != "the old page" ]; then
    echo "the old page was changed" >&2
    status=1
fi
if temporary; then
    echo "a temporary file was left: $(compgen -G '.page.html.zavrilon-*')" >&2
    status=1
fi
exit $status
