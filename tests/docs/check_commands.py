#!/usr/bin/env python3
"""Runs the batch tool's commands that the documents show and compares what they print.

A command is a line "$ zavrilon-cli ..." inside a fenced block marked console; the lines
after it, up to the next "$ " line or the end of the block, are its standard output as
shown. Only zavrilon-cli commands run, each in a private scratch folder; others in such
blocks (set-up, building) are shown, not run. A command that writes --output tests/data/NAME
(a golden file) must write that file's bytes.
Usage: check_commands.py ZAVRILON_CLI SOURCE_ROOT FILE..."""
import os
import shlex
import subprocess
import sys
import tempfile


def commands(path):
    """(line number, command, expected output) of every command in the file's console blocks."""
    found = []
    block = False
    current = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.strip().startswith("```"):
                if block and current:
                    found.append(current)
                current = None
                block = line.strip() == "```console" if not block else False
                continue
            if not block:
                continue
            if line.startswith("$ "):
                if current:
                    found.append(current)
                current = (number, line[2:], [])
            elif current:
                current[2].append(line)
    return found


def main():
    cli = os.path.abspath(sys.argv[1])
    root = sys.argv[2]
    files = sys.argv[3:]
    failures = 0
    runs = 0
    for path in files:
        for number, command, expected in commands(path):
            args = shlex.split(command)
            if not args or args[0] != "zavrilon-cli":
                continue
            runs += 1
            golden = None
            if "--output" in args[:-1]:
                target = args[args.index("--output") + 1]
                if target.startswith("tests/data/"):
                    golden = target
            with tempfile.TemporaryDirectory() as scratch:
                os.makedirs(os.path.join(scratch, "tests", "data"))
                env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
                done = subprocess.run([cli] + args[1:], cwd=scratch, env=env,
                                      capture_output=True, text=True, timeout=300)
                if golden:
                    written = os.path.join(scratch, golden)
                    with open(os.path.join(root, golden), "rb") as g:
                        same = os.path.exists(written) and open(written, "rb").read() == g.read()
                    if not same:
                        failures += 1
                        print(f"{path}:{number}: $ {command}\n--- does not write {golden} as "
                              f"it is (status {done.returncode})\n{done.stderr}", file=sys.stderr)
            shown = "\n".join(expected).rstrip("\n")
            printed = done.stdout.rstrip("\n")
            if printed != shown:
                failures += 1
                print(f"{path}:{number}: $ {command}\n--- the document shows\n{shown}\n"
                      f"--- the program prints (status {done.returncode})\n{printed}\n"
                      f"{done.stderr}", file=sys.stderr)
    if runs == 0:
        print("no zavrilon-cli command found in " + " ".join(files), file=sys.stderr)
        return 1
    print(f"{runs} commands run as the documents show them, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
