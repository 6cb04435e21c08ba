#!/usr/bin/env python3
"""Reads the batch tool's tables with real parsers: html5 with html5lib, csv with the csv
module, latex with pdflatex (and pdftotext when there), print with headless Chromium's
print to PDF. Exit 77 when the parser is missing.

usage: check-table-formats.py html5|csv|latex|print ZAVRILON_CLI
"""
import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
TESTS = ["student", "chi-square", "fisher"]
LAYOUTS = ["document", "textbook"]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def table(cli, folder, name, *args):
    path = os.path.join(folder, name)
    status = subprocess.run([cli, "table", "--output", path, *args],
                            stderr=subprocess.PIPE).returncode
    # The document's default Fisher lists hold two failure values (status 3).
    check(status in (0, 3), f"{name}: status {status}")
    with open(path, "rb") as f:
        return f.read()


def html5(cli, folder):
    try:
        import html5lib
    except ImportError:
        return SKIP
    for test in TESTS:
        for layout in LAYOUTS:
            name = f"{test}-{layout}.html"
            page = table(cli, folder, name, "--test", test, "--layout", layout,
                         "--format", "html5")
            parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
            doc = parser.parse(page)
            check(not parser.errors, f"{name}: parse errors {parser.errors[:3]}")
            check(doc.get("lang") == "en", f"{name}: no lang")
            check(any(m.get("charset", "").lower() == "utf-8" for m in doc.iter("meta")),
                  f"{name}: no UTF-8")
            tables = doc.findall(".//table")
            blocks = 6 if test == "fisher" and layout == "textbook" else \
                5 if test == "fisher" else 1
            check(len(tables) == blocks, f"{name}: {len(tables)} tables")
            check(len(doc.findall(".//section")) == blocks, f"{name}: a section per table")
            for t in tables:
                check(t.find("caption") is not None and t.find("caption").text,
                      f"{name}: table without caption")
                check(all(th.get("scope") in ("col", "row") for th in t.iter("th")),
                      f"{name}: head cell without scope")
            figure = doc.find(".//figure")
            # The sketch is in the SVG namespace.
            svg = figure is not None and any(e.tag.endswith("}svg") for e in figure)
            check(svg and
                  "area" in "".join(figure.find("figcaption").itertext()),
                  f"{name}: no sketch with the tail in words")
            methods = [p for p in doc.iter("p") if p.get("class") == "method"]
            check(len(methods) == blocks and all(m.text.startswith("Method: ") for m in methods),
                  f"{name}: a method line under each table")
            style = "".join(s.text or "" for s in doc.iter("style"))
            check("@media print" in style and "break-after:page" in style,
                  f"{name}: no print sheet")
            if layout == "textbook":
                textbook_cells(name, tables)
    return 0


def cells(t):
    """{(row head, column head): text} of a table, column heads from its first head row."""
    head = [th.text for th in t.find("thead").find("tr").findall("th")]
    found = {}
    for tr in t.find("tbody").findall("tr"):
        row = tr.find("th").text
        for column, td in zip(head[1:], tr.findall("td")):
            found[(row, column)] = td.text
    return found


# Typed in from printed tables: (test, caption part, row, column, printed value).
PUBLISHED = [
    ("student", "", "10", ".05", "1.812"),
    ("student", "", "∞", ".05", "1.645"),
    ("student", "", "∞", ".0005", "3.291"),
    ("chi-square", "", "1", ".995", "0.0000393"),
    ("chi-square", "", "1", ".005", "7.879"),
    ("chi-square", "", "100", ".05", "124.342"),
    ("fisher", "area of .05", "1", "∞", "254.3"),
    ("fisher", "area of .05", "∞", "1", "3.841"),
    ("fisher", "area of .01", "10", "5", "5.636"),
    ("fisher", "area of .10", "∞", "∞", "1.000"),
]


def textbook_cells(name, tables):
    test = name.split("-textbook")[0]
    for t_name, caption, row, column, printed in PUBLISHED:
        if t_name != test:
            continue
        chosen = [t for t in tables if caption in t.find("caption").text]
        check(len(chosen) == 1, f"{name}: one table for '{caption}'")
        if chosen:
            got = cells(chosen[0]).get((row, column))
            check(got == printed, f"{name}: {row}, {column} is {got}, printed {printed}")


def csv_check(cli, folder):
    for test in TESTS:
        for layout in LAYOUTS:
            name = f"{test}-{layout}.csv"
            data = table(cli, folder, name, "--test", test, "--layout", layout,
                         "--format", "csv")
            check(data.endswith(b"\r\n") and b"\n" not in data.replace(b"\r\n", b""),
                  f"{name}: lines not ended in CR LF")
            rows = list(csv.reader(io.StringIO(data.decode("ascii"), newline="")))
            two = test == "fisher"
            area = "alpha" if layout == "textbook" else "p"
            header = (["f1", "f2"] if two else ["f1"]) + [area, "value", "failure"]
            check(rows[0] == header, f"{name}: header {rows[0]}")
            check(all(len(r) == len(header) for r in rows[1:]), f"{name}: ragged records")
            check(not any(r[0].startswith("Method") for r in rows), f"{name}: a method line")
            records = {tuple(r[:-2]): r[-2] for r in rows[1:]}
            if layout == "textbook" and test == "student":
                check(abs(float(records[("inf", "0.05")]) - 1.6448536269514722) < 1e-15,
                      f"{name}: the infinity row is not the normal quantile")
            if layout == "textbook" and test == "fisher":
                check(len(rows) == 1 + 34 * 19 * 6, f"{name}: {len(rows)} rows")
                check(abs(float(records[("inf", "1", "0.05")]) - 254.314) < 1e-3,
                      f"{name}: F(inf, 1)")
    return 0


def latex(cli, folder):
    pdflatex = shutil.which("pdflatex")
    if not pdflatex:
        return SKIP
    pdftotext = shutil.which("pdftotext")
    expected = {
        "student-textbook": ["1.812", "1.645"],
        "chi-square-textbook": ["0.0000393", "7.879"],
        "fisher-textbook": ["254.3", "3.841"],
        "student-document": ["12.706"],
        "fisher-document": ["161.45"],
    }
    for name, texts in expected.items():
        test, layout = name.rsplit("-", 1)
        table(cli, folder, name + ".tex", "--test", test, "--layout", layout, "--format", "latex")
        run = subprocess.run([pdflatex, "-interaction=nonstopmode", "-halt-on-error",
                              "-no-shell-escape", name + ".tex"], cwd=folder,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        log = run.stdout.decode("latin-1")
        check(run.returncode == 0, f"{name}: pdflatex failed\n{log[-2000:]}")
        check("Overfull" not in log, f"{name}: a table is wider than its page")
        pdf = os.path.join(folder, name + ".pdf")
        if run.returncode != 0 or not pdftotext:
            continue
        text = subprocess.run([pdftotext, "-layout", pdf, "-"], stdout=subprocess.PIPE).stdout
        text = text.decode("utf-8")
        for value in texts:
            check(value in text, f"{name}: {value} not in the PDF's text")
        if name == "fisher-textbook":
            check(text.count("\f") == 6, f"{name}: {text.count(chr(12))} pages, not one per area")
    return 0


def print_check(cli, folder):
    chromium = shutil.which("chromium")
    pdfinfo = shutil.which("pdfinfo")
    if not chromium or not pdfinfo:
        return SKIP
    # The F set: every table on a printed page of its own.
    table(cli, folder, "f.html", "--test", "fisher", "--layout", "textbook")
    pdf = os.path.join(folder, "f.pdf")
    profile = os.path.join(folder, "profile")
    subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu",
                    "--no-pdf-header-footer", f"--user-data-dir={profile}",
                    f"--print-to-pdf={pdf}", "file://" + os.path.join(folder, "f.html")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=90)
    check(os.path.exists(pdf), "no PDF printed")
    if os.path.exists(pdf):
        info = subprocess.run([pdfinfo, pdf], stdout=subprocess.PIPE).stdout.decode()
        pages = [int(line.split()[1]) for line in info.splitlines() if line.startswith("Pages:")]
        check(pages == [6], f"printed pages: {pages}, one per area")
    return 0


def main():
    mode, cli = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="zavrilon-formats-") as folder:
        status = {"html5": html5, "csv": csv_check, "latex": latex,
                  "print": print_check}[mode](cli, folder)
    for failure in failures:
        print(failure, file=sys.stderr)
    if status == SKIP:
        print(f"skipped: no parser for {mode}", file=sys.stderr)
        return SKIP
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
