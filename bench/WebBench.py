#!/usr/bin/python3
"""The web page against the native build on the same machine: one search, the default
Fisher table (exact, and by the search) on all cores and on one, the time until the page is
ready, and the size of what it downloads.

Usage: bench/WebBench.py [build/web/site] [build/default]   (after both presets are built)
Prints a Markdown table of medians in ms.
"""

import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "web", "tests"))
from test_page import serve, start_browser  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# The cases of quantile_bench: test, f1, f2, P.
SEARCHES = [(0, 4, 0, 0.95, "Student f = 4, P = 0.95"),
            (1, 1, 0, 0.95, "chi-square f = 1, P = 0.95"),
            (2, 5, 10, 0.95, "Fisher (5, 10), P = 0.95"),
            (2, 1, 10, 0.95, "Fisher (1, 10), P = 0.95")]
DEFAULT_DOFS = "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120"
DEFAULT_P = "0.99;0.95;0.90;0.50;0.10"
RUNS = 5


def native_searches(build):
    out = subprocess.run([os.path.join(build, "bench", "quantile_bench"),
                          "--benchmark_filter=BM_Search", "--benchmark_format=json",
                          "--benchmark_repetitions=%d" % RUNS,
                          "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    medians = [b for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median"]
    return [b["real_time"] for b in medians]  # in ms, in the order of the cases


def native_table(build, threads=0, search=False):
    cli = os.path.join(build, "cli", "zavrilon-cli")
    more = (["--threads", str(threads)] if threads else []) + (["--method", "search"] if search else [])
    times = []
    with tempfile.TemporaryDirectory() as folder:
        for _ in range(RUNS):
            start = time.perf_counter()
            # Status 3: the default Fisher page holds two failure values.
            subprocess.run([cli, "table", "--test", "fisher", "--output",
                            os.path.join(folder, "f.html")] + more, check=False,
                           capture_output=True)
            times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def time_tables(driver, search=False):
    times = []
    for _ in range(RUNS):
        times.append(driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const t = performance.now();
            zavrilon.computeTable(2, arguments[0], arguments[1], arguments[2], 0, 0, () => {})
              .then(() => done(performance.now() - t));""", DEFAULT_DOFS, DEFAULT_P, search))
    return statistics.median(times)


def compressed(site):
    """gzip -9 of the page before the core (HTML, CSS, JavaScript) and of the whole site."""
    before = whole = 0
    for name in os.listdir(site):
        with open(os.path.join(site, name), "rb") as f:
            size = len(gzip.compress(f.read(), 9))
        whole += size
        if name.endswith((".html", ".css", ".js", ".mjs")):
            before += size
    return before, whole


def main():
    site = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web/site")
    build = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/default")
    with tempfile.TemporaryDirectory() as downloads:
        driver = start_browser(downloads)
        driver.set_script_timeout(300)
        server, base = serve(site)
        try:
            ready = []
            for _ in range(RUNS):
                driver.get("about:blank")
                driver.get(base + "index.html")
                WebDriverWait(driver, 60).until(lambda d: d.execute_script(
                    "return document.documentElement.dataset.ready === '1'"))
                ready.append(driver.execute_script("return zavrilon.readyAt"))
            web_searches = []
            for kind, f1, f2, p, _ in SEARCHES:
                web_searches.append(driver.execute_script("""
                    const [kind, f1, f2, p, runs] = arguments;
                    const times = [];
                    for (let r = 0; r < runs; ++r) {
                      const t = performance.now();
                      zavrilon.api.resultText({ kind, f1, f2, probability: p, tail: -1,
                                                search: true });
                      times.push(performance.now() - t);
                    }
                    times.sort((a, b) => a - b);
                    return times[runs >> 1];""", kind, f1, f2, p, RUNS))
            cores = driver.execute_script("return navigator.hardwareConcurrency")
            driver.execute_script("return zavrilon.workers().then(() => 0)")
            tables = time_tables(driver)
            tables_search = time_tables(driver, True)
            # One worker against one thread: the same work, less at the mercy of a busy
            # machine.
            driver.get("about:blank")
            driver.get(base + "index.html?workers=1")
            WebDriverWait(driver, 60).until(lambda d: d.execute_script(
                "return document.documentElement.dataset.ready === '1'"))
            driver.execute_script("return zavrilon.workers().then(() => 0)")
            tables_one = time_tables(driver)
            tables_one_search = time_tables(driver, True)
        finally:
            driver.quit()
            server.shutdown()
    native = native_searches(build)
    print("| measure | browser | native | ratio |")
    print("|---|---|---|---|")
    for (_, _, _, _, name), web, nat in zip(SEARCHES, web_searches, native):
        print("| one search, %s | %.1f | %.1f | %.2f |" % (name, web, nat, web / nat))
    for label, search, web_all, web_one in (("exact", False, tables, tables_one),
                                            ("by the search", True, tables_search,
                                             tables_one_search)):
        nat_all = native_table(build, 0, search)
        print("| default Fisher table %s, %d cores | %.0f | %.0f | %.2f |"
              % (label, cores, web_all, nat_all, web_all / nat_all))
        nat_one = native_table(build, 1, search)
        print("| default Fisher table %s, 1 worker, 1 thread | %.0f | %.0f | %.2f |"
              % (label, web_one, nat_one, web_one / nat_one))
    print("| page ready after loading over http | %.0f | | |" % statistics.median(ready))
    before, whole = compressed(site)
    print("| compressed (gzip -9): the page before the core, the whole site | %.0f KB, %.0f KB"
          " | | |" % (before / 1024, whole / 1024))


if __name__ == "__main__":
    main()
