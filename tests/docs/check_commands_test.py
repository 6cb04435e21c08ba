#!/usr/bin/env python3
"""The documents' command check fails where a reader would: a command that prints other
lines, one that is refused while printing nothing, a golden page written otherwise, and a
document with nothing marked; it reads each document's own marking and escapes.
Usage: check_commands_test.py ZAVRILON_CLI ZAVRILON_PLOT"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CLI, PLOT = sys.argv[1], sys.argv[2]

VALUE = "$ zavrilon-cli value --test student --f1 10 --alpha 0.05 --number\n2.228\n"


def check(files):
    """The checker's status and standard error for these {name: text} documents."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "tests", "data"))
        with open(os.path.join(root, "tests", "data", "page.md"), "w", encoding="utf-8") as f:
            f.write("not the page\n")
        paths = []
        for name, text in files.items():
            paths.append(os.path.join(root, name))
            with open(paths[-1], "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, os.path.join(HERE, "check_commands.py"),
                               "--cli", CLI, "--plot", PLOT, root] + paths,
                              capture_output=True, text=True, timeout=300)
        return done.returncode, done.stderr


class CheckCommands(unittest.TestCase):
    def test_each_marking_is_read_and_passes(self):
        status, err = check({
            "a.md": "```console\n" + VALUE + "```\n",
            "a.1": ".EX\n$ zavrilon\\-cli value \\-\\-test normal \\-\\-alpha \\(aq0.05\\(aq "
                   "\\-\\-number\n1.960\n.EE\n",
            "a.hlp": '<pre class="console">$ zavrilon-cli value --test normal --p 0.95 '
                     "--number &amp;&amp; echo done\n1.960\ndone</pre>\n",
            "b.md": "```console\n$ zavrilon-plot --test normal --output p.svg\n"
                    "$ zavrilon-cli value --method search --test chi-square --f1 1 --p 0 "
                    "--number; echo $?\n-320000.001\n3\n```\n",
        })
        self.assertEqual(status, 0, err)

    def test_other_output_fails(self):
        status, err = check({"a.md": "```console\n" + VALUE.replace("2.228", "2.229") + "```\n"})
        self.assertEqual(status, 1)
        self.assertIn("a.md:2:", err)

    def test_a_refusal_that_prints_nothing_fails(self):
        status, err = check({"a.md": "```console\n$ zavrilon-cli table --test student "
                                     "--dof '-0.5' --output t.html\n```\n"})
        self.assertEqual(status, 1)
        self.assertIn("status 2", err)

    def test_a_golden_page_written_otherwise_fails(self):
        status, err = check({"a.md": "```console\n$ zavrilon-cli table --test student "
                                     "--format markdown --output tests/data/page.md\n```\n"})
        self.assertEqual(status, 1)
        self.assertIn("does not write tests/data/page.md", err)

    def test_unmarked_commands_and_shell_blocks_do_not_count(self):
        status, err = check({"a.md": "```sh\n" + VALUE + "```\n", "a.1": ".nf\n" + VALUE})
        self.assertEqual(status, 1)
        self.assertIn("a.md: no command marked to run", err)
        self.assertIn("a.1: no command marked to run", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
