#!/usr/bin/env python3
"""Runs the commands that the documents show and compares what they print.

A command is a line "$ zavrilon-cli ..." (or "$ zavrilon-plot ...") inside a block marked as
a console session: in Markdown a fenced block marked console, in a man page an .EX/.EE
example, in the help file a <pre class="console">. The lines after it, up to the next "$ "
line or the end of the block, are its standard output as shown. Each command runs as a
reader would paste it, through bash in a private scratch folder with the programs under
test first on PATH; it must end with status 0 (a document shows another status with
"; echo $?"). Other commands in such blocks (set-up, building) are shown, not run. A
command that writes --output tests/data/NAME (a golden file) must write that file's bytes.
Every document named must show at least one such command. With --usage, the examples of
zavrilon-cli --help and --help-all run too, each compared with the answer beside it.
Usage: check_commands.py --cli ZAVRILON_CLI [--plot ZAVRILON_PLOT] [--usage] SOURCE_ROOT
       FILE..."""
import argparse
import html
import os
import re
import shlex
import stat
import subprocess
import sys
import tempfile

PROGRAMS = ("zavrilon-cli", "zavrilon-plot")

# The roff escapes a man page's examples use, as the reader sees them.
ROFF = {"\\-": "-", "\\e": "\\", "\\(aq": "'", "\\(dq": '"', "\\&": "", "\\(mu": "×",
        "\\(em": "—", "\\(en": "–", "\\ ": " ", "\\(ti": "~", "\\(ha": "^"}


def unroff(line, where):
    def one(match):
        escape = match.group(0)
        if escape not in ROFF:
            raise ValueError(f"{where}: the escape {escape} is not read here")
        return ROFF[escape]
    return re.sub(r"\\\([a-z]{2}|\\.", one, line)


def sessions(path):
    """(line number, line) of every line inside the file's console blocks; None ends a block."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    if path.endswith(".md"):
        block = False
        for number, line in enumerate(lines, 1):
            if line.strip().startswith("```"):
                if block:
                    found.append(None)
                block = not block and line.strip() == "```console"
            elif block:
                found.append((number, line))
    elif re.search(r"\.[1-9]$", path):
        block = False
        for number, line in enumerate(lines, 1):
            if line.startswith(".EX"):
                block = True
            elif line.startswith(".EE"):
                block = False
                found.append(None)
            elif block and not line.startswith((".", "'")):
                found.append((number, unroff(line, f"{path}:{number}")))
    else:
        block = False
        for number, line in enumerate(lines, 1):
            start = re.match(r'\s*<pre class="console">', line)
            if start:
                block = True
                line = line[start.end():]
            if not block:
                continue
            end = line.find("</pre>")
            if end >= 0:
                line = line[:end]
            found.append((number, html.unescape(re.sub(r"<[^>]*>", "", line))))
            if end >= 0:
                block = False
                found.append(None)
    return found


def commands(path):
    """(line number, command, expected output) of every command in the file's console blocks."""
    found = []
    current = None
    for entry in sessions(path) + [None]:
        if entry is None or entry[1].startswith("$ "):
            if current:
                found.append(current)
            current = (entry[0], entry[1][2:], []) if entry else None
        elif current:
            current[2].append(entry[1])
    return found


def usage_examples(cli, env):
    """(where, command, expected output or None) of the examples in the tool's --help and
    --help-all: a line of an "Examples:" paragraph from "zavrilon-cli" on, and after three
    blanks, where given, the answer it prints."""
    found = []
    for option in ("--help", "--help-all"):
        text = subprocess.run([cli, option], env=env, capture_output=True, text=True,
                              timeout=60).stdout
        examples = False
        for line in text.split("\n"):
            if line.startswith("Examples:"):
                examples = True
            elif not line.strip():
                examples = False
            at = line.find("zavrilon-cli ")
            if examples and at >= 0:
                parts = re.split(r"\s{3,}", line[at:].strip(), maxsplit=1)
                found.append((f"zavrilon-cli {option}", parts[0],
                              [parts[1]] if len(parts) > 1 else None))
    return found


def wrapper(folder, name, program):
    """A program of that name on PATH that runs the one under test."""
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'#!/bin/sh\nexec {shlex.quote(os.path.abspath(program))} "$@"\n')
    os.chmod(path, stat.S_IRWXU)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--plot")
    parser.add_argument("--usage", action="store_true",
                        help="also run the examples of zavrilon-cli --help and --help-all")
    parser.add_argument("root")
    parser.add_argument("files", nargs="+")
    options = parser.parse_args()
    failures = 0
    runs = 0
    with tempfile.TemporaryDirectory() as programs:
        wrapper(programs, "zavrilon-cli", options.cli)
        if options.plot:
            wrapper(programs, "zavrilon-plot", options.plot)
        env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8",
                   PATH=programs + os.pathsep + os.environ.get("PATH", ""))
        shown = {path: [(f"{path}:{number}", command, expected)
                        for number, command, expected in commands(path)]
                 for path in options.files}
        if options.usage:
            shown["usage"] = usage_examples(options.cli, env)
        for path, found in shown.items():
            shown_here = 0
            for where, command, expected in found:
                words = shlex.split(command, comments=True)
                if not words or words[0] not in PROGRAMS:
                    continue
                shown_here += 1
                runs += 1
                # The command proper, before any pipe or list of the shell.
                args = []
                for word in words:
                    if word in ("|", ";", "&&", "||"):
                        break
                    if word.endswith(";"):
                        args.append(word[:-1])
                        break
                    args.append(word)
                golden = None
                if "--output" in args[:-1]:
                    target = args[args.index("--output") + 1]
                    if target.startswith("tests/data/"):
                        golden = target
                with tempfile.TemporaryDirectory() as scratch:
                    os.makedirs(os.path.join(scratch, "tests", "data"))
                    done = subprocess.run(["bash", "-c", command], cwd=scratch, env=env,
                                          capture_output=True, text=True, timeout=300)
                    if golden:
                        written = os.path.join(scratch, golden)
                        with open(os.path.join(options.root, golden), "rb") as g:
                            same = (os.path.exists(written) and
                                    open(written, "rb").read() == g.read())
                        if not same:
                            failures += 1
                            print(f"{where}: $ {command}\n--- does not write {golden} "
                                  f"as it is (status {done.returncode})\n{done.stderr}",
                                  file=sys.stderr)
                # A usage example without its answer shows no output to compare.
                shown_output = "\n".join(expected).rstrip("\n") if expected is not None else None
                printed = done.stdout.rstrip("\n")
                if (shown_output is not None and printed != shown_output) or done.returncode:
                    failures += 1
                    print(f"{where}: $ {command}\n--- the document shows\n{shown_output}\n"
                          f"--- the program prints (status {done.returncode})\n{printed}\n"
                          f"{done.stderr}", file=sys.stderr)
            if shown_here == 0:
                failures += 1
                print(f"{path}: no command marked to run", file=sys.stderr)
    print(f"{runs} commands run as the documents show them, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
