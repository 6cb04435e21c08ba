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
LAYOUTS = ["classic", "textbook"]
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


# (name, options) of every table checked: the classic layout's and the textbook's for each test,
# and the normal tables.
TABLES = [(f"{test}-{layout}", ["--test", test, "--layout", layout])
          for test in TESTS for layout in LAYOUTS] + [
    ("normal-cdf", ["--test", "normal", "--layout", "cdf", "--negative"]),
    ("normal-upper", ["--test", "normal", "--layout", "upper"]),
    ("normal-critical", ["--test", "normal", "--layout", "critical"]),
]


def blocks_of(name):
    return {"fisher-textbook": 6, "fisher-classic": 5, "normal-cdf": 2}.get(name, 1)


def parts_of(caption):
    """N of a caption "... (part 1 of N)": a table too wide for the page, split by columns."""
    words = caption.rstrip(")").split()
    return int(words[-1]) if "(part" in caption else 1


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def html5(cli, folder):
    try:
        import html5lib
    except ImportError:
        return SKIP
    for name, options in TABLES:
        page = table(cli, folder, name + ".html", *options, "--format", "html5")
        parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
        doc = parser.parse(page)
        check(not parser.errors, f"{name}: parse errors {parser.errors[:3]}")
        check(doc.get("lang") == "en", f"{name}: no lang")
        check(any(m.get("charset", "").lower() == "utf-8" for m in doc.iter("meta")),
              f"{name}: no UTF-8")
        title = doc.find(".//title").text
        check(text_of(doc.find(".//h1")) == title, f"{name}: the heading is not the title")
        tables = doc.findall(".//table")
        blocks = blocks_of(name) * parts_of(text_of(tables[0].find("caption")))
        check(len(tables) == blocks, f"{name}: {len(tables)} tables")
        check(len(doc.findall(".//section")) == blocks, f"{name}: a section per table")
        # Too wide for a portrait page at 10 pt: split into parts of at most 10 columns.
        check(all(len(t.find("tbody").find("tr").findall("td")) <= 10 for t in tables) or
              doc.find(".//body").get("class") == "wide", f"{name}: too wide for its page")
        for t in tables:
            caption = text_of(t.find("caption"))
            check(caption and title not in caption, f"{name}: caption '{caption}' repeats the title")
            check(all(th.get("scope") in ("col", "row", "colgroup") for th in t.iter("th")),
                  f"{name}: head cell without scope")
            # In print the caption goes with the head rows, which repeat on every page.
            repeat = [tr for tr in t.find("thead").findall("tr") if tr.get("class") == "repeat"]
            check(len(repeat) == 1 and caption.lower() in text_of(repeat[0]).lower(),
                  f"{name}: the caption is not in the repeated head")
            note = text_of(t.find("tfoot"))
            check("Values computed exactly, rounded to the digits shown." in note or
                  "Values found by the search" in note, f"{name}: no method line in '{note}'")
            if "fisher" in name:
                check("numerator degrees of freedom" in text_of(t.find("thead")) and
                      "ν2" in note and "Each column is the area" not in note,
                      f"{name}: ν1 and ν2 are not named")
        figure = doc.find(".//figure")
        # The sketch is in the SVG namespace.
        svg = figure is not None and any(e.tag.endswith("}svg") for e in figure)
        check(svg and "area" in text_of(figure.find("figcaption")),
              f"{name}: no sketch with the tail in words")
        style = "".join(s.text or "" for s in doc.iter("style"))
        check("@media print" in style and "break-after:page" in style and
              "font-size:10pt" in style and "size:A4" not in style and
              "@page{margin" in style, f"{name}: print sheet")
        if name.endswith("textbook") or name.startswith("normal"):
            textbook_cells(name, tables)
    # --note none leaves the method line out.
    page = table(cli, folder, "none.html", "--test", "student", "--layout", "textbook",
                 "--note", "none").decode()
    check("Values computed" not in page, "--note none: a method line")
    return 0


def cells(t):
    """{(row head, column head): text} of a table, column heads from its first head row."""
    head_rows = [tr for tr in t.find("thead").findall("tr")
                 if tr.get("class") != "repeat" and tr[0].tag == "th"]
    head = [text_of(th) for th in head_rows[0].findall("th")]
    found = {}
    for tr in t.find("tbody").findall("tr"):
        row = text_of(tr.find("th"))
        for column, td in zip(head[1:], tr.findall("td")):
            found[(row, column)] = td.text
    return found


# Typed in from printed tables: (table, caption part, row, column, printed value).
PUBLISHED = [
    ("student-textbook", "", "10", ".05", "1.812"),
    ("student-textbook", "", "∞", ".05", "1.645"),
    ("student-textbook", "", "∞", ".0005", "3.291"),
    ("chi-square-textbook", "", "1", ".995", "0.0000393"),
    ("chi-square-textbook", "", "1", ".005", "7.879"),
    ("chi-square-textbook", "", "100", ".05", "124.342"),
    ("fisher-textbook", "α = .05", "1", "∞", "254.3"),
    ("fisher-textbook", "α = .05", "∞", "1", "3.841"),
    ("fisher-textbook", "α = .01", "10", "5", "5.636"),
    ("fisher-textbook", "α = .10", "∞", "∞", "1.000"),
    ("normal-cdf", "0 and more", "0.0", ".00", ".5000"),
    ("normal-cdf", "0 and more", "1.9", ".06", ".9750"),
    ("normal-cdf", "0 and more", "1.6", ".04", ".9495"),
    ("normal-cdf", "0 and more", "3.4", ".09", ".9998"),
    ("normal-cdf", "negative", "−1.9", ".06", ".0250"),
    ("normal-cdf", "negative", "−3.4", ".09", ".0002"),
    ("normal-cdf", "negative", "−0.0", ".00", ".5000"),
    ("normal-upper", "", "1.9", ".06", ".0250"),
    ("normal-upper", "", "3.0", ".00", ".00135"),
    ("normal-upper", "", "3.9", ".00", ".0000481"),
    ("normal-critical", "", "z", ".05", "1.645"),
    ("normal-critical", "", "z", ".025", "1.960"),
    ("normal-critical", "", "z", ".0005", "3.291"),
]


def textbook_cells(name, tables):
    for t_name, caption, row, column, printed in PUBLISHED:
        if t_name != name:
            continue
        chosen = [t for t in tables if caption in text_of(t.find("caption"))]
        check(len(chosen) == parts_of(text_of(chosen[0].find("caption"))) if chosen else False,
              f"{name}: one table for '{caption}'")
        found = {}
        for t in chosen:
            found.update(cells(t))
        got = found.get((row, column))
        check(got == printed, f"{name}: {row}, {column} is {got}, printed {printed}")


def csv_check(cli, folder):
    for name, options in TABLES:
        data = table(cli, folder, name + ".csv", *options, "--format", "csv")
        check(data.endswith(b"\r\n") and b"\n" not in data.replace(b"\r\n", b""),
              f"{name}: lines not ended in CR LF")
        rows = list(csv.reader(io.StringIO(data.decode("ascii"), newline="")))
        if name in ("normal-cdf", "normal-upper"):
            header = ["z", "area"]
        else:
            dofs = {"fisher": ["df1", "df2"], "normal": []}.get(name.split("-")[0], ["df"])
            area = "p" if name.endswith("classic") else "area"
            header = dofs + [area, "value", "failure"]
        check(rows[0] == header, f"{name}: header {rows[0]}")
        check(all(len(r) == len(header) for r in rows[1:]), f"{name}: ragged records")
        check(not any(r[0].startswith("Values") for r in rows), f"{name}: a method line")
        records = {tuple(r[:-2]): r[-2] for r in rows[1:]}
        if name == "student-textbook":
            check(abs(float(records[("inf", "0.05")]) - 1.6448536269514722) < 1e-15,
                  f"{name}: the infinity row is not the normal quantile")
        if name == "fisher-textbook":
            check(len(rows) == 1 + 34 * 19 * 6, f"{name}: {len(rows)} rows")
            check(abs(float(records[("inf", "1", "0.05")]) - 254.314) < 1e-3,
                  f"{name}: F(inf, 1)")
        if name == "normal-cdf":
            values = dict(rows[1:])
            check(len(rows) == 1 + 2 * 350 and values["1.96"].startswith("0.97500210485"),
                  f"{name}: Phi(1.96) is {values.get('1.96')}")
    return 0


# A document of one line around the fragment, on each paper with the default margins.
WRAPPER = ("\\documentclass[%s]{article}\\usepackage{booktabs,longtable,siunitx}"
           "\\begin{document}\\input{%s}\\end{document}\n")
PAPERS = {"a4paper": (595.3, 841.9), "letterpaper": (612.0, 792.0)}


def pdflatex_run(pdflatex, folder, name):
    run = subprocess.run([pdflatex, "-interaction=nonstopmode", "-halt-on-error",
                          "-no-shell-escape", name + ".tex"], cwd=folder,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    log = run.stdout.decode("latin-1")
    check(run.returncode == 0, f"{name}: pdflatex failed\n{log[-2000:]}")
    # Overfull boxes are text wider than the page; longtable reruns are fine.
    check("Overfull \\hbox" not in log, f"{name}: a table is wider than its page\n"
          + "\n".join(line for line in log.splitlines() if "Overfull" in line)[:500])
    return run.returncode == 0


def pdf_facts(folder, name):
    pdf = os.path.join(folder, name + ".pdf")
    info = subprocess.run(["pdfinfo", "-l", "1000", pdf], stdout=subprocess.PIPE).stdout.decode()
    sizes = set()
    for line in info.splitlines():
        if line.startswith("Page") and "size:" in line:
            words = line.split("size:")[1].split()
            sizes.add((round(float(words[0]), 1), round(float(words[2]), 1)))
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE).stdout
    return sizes, text.decode("utf-8")


def latex(cli, folder):
    pdflatex = shutil.which("pdflatex")
    if not pdflatex:
        return SKIP
    probe = os.path.join(folder, "probe.tex")
    with open(probe, "w") as f:
        f.write("\\documentclass{article}\\usepackage{siunitx}\\begin{document}x\\end{document}\n")
    if subprocess.run([pdflatex, "-interaction=nonstopmode", "probe.tex"], cwd=folder,
                      stdout=subprocess.DEVNULL).returncode != 0:
        return SKIP  # no siunitx (texlive-science)
    poppler = shutil.which("pdfinfo") and shutil.which("pdftotext")
    expected = {
        "student-textbook": ["1.812", "1.645", "two-tailed", "0.000"],
        "chi-square-textbook": ["0.0000393", "7.879", "χ2"],
        "fisher-textbook": ["254.3", "3.841", "ν1", "405284"],
        "student-classic": ["12.706"],
        "fisher-classic": ["161.45"],
        "normal-cdf": [".9750", ".0250", "Φ(z)"],
        "normal-upper": [".0000481"],
        "normal-critical": ["1.960"],
        # 150 rows: more than a page, none lost.
        "long": ["150", "1.655", "0.677"],
    }
    options = dict(TABLES)
    options["student-textbook"] = options["student-textbook"] + ["--p", "0.5;0.10;0.05;0.0005"]
    options["long"] = ["--test", "student", "--dof", ";".join(str(i) for i in range(1, 151))]
    for name, texts in expected.items():
        table(cli, folder, name + ".tex", *options[name], "--format", "latex")
        for paper, size in PAPERS.items():
            document = f"{name}-{paper}"
            with open(os.path.join(folder, document + ".tex"), "w") as f:
                f.write(WRAPPER % (paper, name))
            # longtable settles its column widths over two runs.
            if not (pdflatex_run(pdflatex, folder, document) and
                    pdflatex_run(pdflatex, folder, document)) or not poppler:
                continue
            sizes, text = pdf_facts(folder, document)
            check(sizes == {size}, f"{document}: pages of {sizes}, not portrait {paper}")
            for value in texts:
                check(value in text, f"{document}: {value} not in the PDF's text")
            if name == "long":
                rows = [line.split()[0] for line in text.splitlines()
                        if len(line.split()) == 6 and line.split()[0].isdigit()]
                check([int(r) for r in rows if int(r) <= 150] == list(range(1, 151)),
                      f"{document}: rows lost or repeated")
    # A whole document on its own.
    table(cli, folder, "whole.tex", "--test", "fisher", "--layout", "textbook", "--format",
          "latex", "--standalone")
    pdflatex_run(pdflatex, folder, "whole")
    return 0


def print_pdf(chromium, folder, name, page):
    """Prints page with Chromium; the PDF's path, or None."""
    html = os.path.join(folder, name + ".html")
    with open(html, "wb") as f:
        f.write(page)
    pdf = os.path.join(folder, name + ".pdf")
    profile = os.path.join(folder, "profile")
    subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu",
                    "--no-pdf-header-footer", f"--user-data-dir={profile}",
                    f"--print-to-pdf={pdf}", "file://" + html],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=90)
    check(os.path.exists(pdf), f"{name}: no PDF printed")
    return pdf if os.path.exists(pdf) else None


def printed_pages(pdf):
    """[(width, height, text, smallest height of a number's box)] of each page."""
    import xml.etree.ElementTree as ET
    info = subprocess.run(["pdfinfo", "-l", "1000", pdf], stdout=subprocess.PIPE).stdout.decode()
    sizes = [tuple(float(w) for w in line.split("size:")[1].split()[0:3:2])
             for line in info.splitlines() if line.startswith("Page") and "size:" in line]
    pages = []
    for number, (width, height) in enumerate(sizes, 1):
        text = subprocess.run(["pdftotext", "-f", str(number), "-l", str(number), "-layout",
                               pdf, "-"], stdout=subprocess.PIPE).stdout.decode()
        bbox = subprocess.run(["pdftotext", "-f", str(number), "-l", str(number), "-bbox",
                               pdf, "-"], stdout=subprocess.PIPE).stdout.decode()
        heights = [float(w.get("yMax")) - float(w.get("yMin"))
                   for w in ET.fromstring(bbox.replace("<!DOCTYPE", "<!--").replace(
                       "dtd\">", "dtd\"-->")).iter("{http://www.w3.org/1999/xhtml}word")
                   if w.text and "." in w.text and w.text[-1].isdigit()]
        pages.append((width, height, text, min(heights) if heights else 0))
    return pages


# Letter is the browser's paper here; A4 is as the print dialog sets it.
A4 = b"<style>@page{size:A4}@page wide{size:A4 landscape}</style></head>"


def print_check(cli, folder):
    chromium = shutil.which("chromium")
    if not chromium or not shutil.which("pdfinfo") or not shutil.which("pdftotext"):
        return SKIP
    cases = [
        # (name, options, printed pages, landscape)
        ("f", ["--test", "fisher", "--layout", "textbook"], 18, False),
        # Wider than portrait, narrow enough for landscape.
        ("wide", ["--test", "fisher", "--dof", "1;2;3;4;5;6;7;8;9;10;12;15;20", "--p", "0.95"],
         1, True),
        ("t", ["--test", "student", "--layout", "textbook"], 1, False),
        ("z", ["--test", "normal", "--layout", "cdf", "--negative"], 2, False),
        ("long", ["--test", "chi-square", "--dof", ";".join(str(i) for i in range(1, 151))],
         None, False),
    ]
    for name, options, count, landscape in cases:
        page = table(cli, folder, name + ".html", *options, "--format", "html5")
        for paper, source in (("letter", page), ("A4", page.replace(b"</head>", A4, 1))):
            pdf = print_pdf(chromium, folder, f"{name}-{paper}", source)
            if not pdf:
                continue
            pages = printed_pages(pdf)
            if count is not None:
                check(len(pages) == count, f"{name} {paper}: {len(pages)} printed pages")
            else:
                check(len(pages) > 2, f"{name} {paper}: 150 rows on {len(pages)} pages")
            title = {"f": "Critical", "t": "Critical", "z": "Standard normal",
                     "wide": "Fisher coefficients"}.get(name, "Chi-square coefficients")
            for number, (width, height, text, smallest) in enumerate(pages, 1):
                where = f"{name} {paper} page {number}"
                check((width > height) == landscape, f"{where}: {width} x {height}")
                if paper == "A4":
                    check(sorted((round(width), round(height))) == [595, 842],
                          f"{where}: {width} x {height} is not A4")
                # Caption, head row and note on every page; type of 10 pt or more.
                check(title in text, f"{where}: no caption")
                check("Values " in text and ("P is the area" in text or "area" in text),
                      f"{where}: no note")
                check(smallest >= 11, f"{where}: numbers {smallest:.1f} pt high, under 10 pt")
            if name == "long":
                every = "".join(p[2] for p in pages)
                check("150 " in every and every.count("df \\ P") == len(pages),
                      f"{name} {paper}: rows or head rows missing")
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
