#!/usr/bin/python3
"""The web page in headless Chromium: the page's own inputs, its texts and its downloads.

Usage: test_page.py SITE_DIR [unittest options]. ZAVRILON_GOLDEN is the folder of the
golden pages (default: tests/data beside this tree), ZAVRILON_CLI the native batch tool to
compare downloads with (skipped when not given), ZAVRILON_WEB_SCREENSHOT a path for a
picture of the page.
"""

import functools
import gzip
import http.server
import re
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

HERE = os.path.dirname(os.path.abspath(__file__))
SITE = None
GOLDEN = os.environ.get("ZAVRILON_GOLDEN", os.path.join(HERE, "..", "..", "tests", "data"))
CLI = os.environ.get("ZAVRILON_CLI", "")
WAIT = 60  # seconds: a bound for a stuck page, not a speed check


def start_browser(download_dir):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=1000,1400", "--lang=en-US", "--force-color-profile=srgb",
                 "--force-prefers-reduced-motion"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {
        "download.default_directory": download_dir,
        "download.prompt_for_download": False,
    })
    driver = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"),
                              options=options)
    driver.execute_cdp_cmd("Page.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": download_dir})
    return driver


def serve(site):
    """The site over http on a free local port, as a static host serves it (the page is
    made to be served: module scripts are not run from file://). The server and its base
    address."""
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.mkdtemp(prefix="zavrilon-web-")
        cls.native = tempfile.mkdtemp(prefix="zavrilon-web-native-")
        cls.driver = start_browser(cls.downloads)
        cls.server, cls.base = serve(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()
        shutil.rmtree(cls.downloads, ignore_errors=True)
        shutil.rmtree(cls.native, ignore_errors=True)

    def setUp(self):
        for name in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, name))

    # --- helpers ---

    def open(self, hash_part="", query=""):
        url = self.base + "index.html" + query + hash_part
        # A new document each time, even when only the hash differs.
        self.driver.get("about:blank")
        self.driver.get(url)
        WebDriverWait(self.driver, WAIT).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).textContent", element_id)

    def wait_text(self, element_id, predicate):
        WebDriverWait(self.driver, WAIT).until(lambda d: predicate(self.text(element_id)))
        return self.text(element_id)

    def set_value(self, element_id, value):
        box = self.driver.find_element(By.ID, element_id)
        box.clear()
        box.send_keys(value)

    def pick_format(self, name):
        """The table format of the batch tool's --format name."""
        self.js("const s = document.getElementById('table-format'); s.value = arguments[0];"
                "s.dispatchEvent(new Event('change'));", name)
        self.assertEqual(self.js("return document.getElementById('table-format').value"), name)

    def pick(self, element_id, index):
        self.js("const s = document.getElementById(arguments[0]); s.selectedIndex = arguments[1];"
                "s.dispatchEvent(new Event('change'));", element_id, index)

    def downloaded(self, name):
        path = os.path.join(self.downloads, name)
        WebDriverWait(self.driver, WAIT).until(lambda d: os.path.exists(path))
        with open(path, "rb") as f:
            return f.read()

    def generate(self, kind, dofs, probabilities, fmt="html", name="t.html", search=False, tail=None):
        self.pick("test", kind)
        if tail is not None:
            self.pick("tail", tail)
        if self.driver.find_element(By.ID, "search").is_selected() != search:
            self.driver.find_element(By.ID, "search").click()
        self.pick_format(fmt)
        self.set_value("dof-list", dofs)
        self.set_value("probability-list", probabilities)
        self.set_value("output-file", name)
        self.driver.find_element(By.ID, "generate").click()
        return self.downloaded(name)

    # --- the calculator ---

    def test_links_show_the_window_texts(self):
        cases = [
            ("fisher", "#test=fisher&f1=4&f2=5&p=0.95",
             "The function is Fisher criterion\r\nP=0.95;  f1=4;  f2=5\r\nThe criterion value = 5.192"),
            ("student", "#test=student&f1=4&p=0.95",
             "The function is Student criterion\r\nP=0.95;  f1=4\r\nThe criterion value = 2.776"),
            ("chi_square", "#test=chi-square&f1=4&p=0.95",
             "The function is X2 criterion\r\nP=0.95;  f1=4\r\nThe criterion value = 9.488"),
            ("decimal_comma_read_as_the_full_stop", "#test=student&f1=4&p=0,95",
             "The function is Student criterion\r\nP=0.95;  f1=4\r\nThe criterion value = 2.776"),
            ("p_printed_with_g", "#test=student&f1=10&p=0.90",
             "The function is Student criterion\r\nP=0.9;  f1=10\r\nThe criterion value = 1.812"),
            ("exact_where_the_search_fails", "#test=chi-square&f1=1&p=0",
             "The function is X2 criterion\r\nP=0;  f1=1\r\nThe criterion value = 0.000"),
            ("exact_fisher", "#test=fisher&f1=60&f2=5&p=0.99",
             "The function is Fisher criterion\r\nP=0.99;  f1=60;  f2=5\r\n"
             "The criterion value = 9.202"),
            ("exact_mends_the_last_digit", "#test=chi-square&f1=10&p=0.95",
             "The function is X2 criterion\r\nP=0.95;  f1=10\r\nThe criterion value = 18.307"),
            ("exact_at_p_1", "#test=student&f1=1&p=1",
             "The function is Student criterion\r\nP=1;  f1=1\r\nThe criterion value = inf"),
            # Welch's fractional degrees of freedom, and the limit at infinity.
            ("fractional_dof", "#test=student&f1=13.7&p=0.95",
             "The function is Student criterion\r\nP=0.95;  f1=13.7\r\nThe criterion value = 2.149"),
            ("infinite_dof", "#test=fisher&f1=5&f2=inf&p=0.95",
             "The function is Fisher criterion\r\nP=0.95;  f1=5;  f2=inf\r\nThe criterion value = 2.214"),
            ("search_keeps_its_digit", "#test=chi-square&f1=10&p=0.95&search=1",
             "The function is X2 criterion\r\nP=0.95;  f1=10\r\nThe criterion value = 18.306"),
            ("search_fisher", "#test=fisher&f1=60&f2=5&p=0.99&search=1",
             "The function is Fisher criterion\r\nP=0.99;  f1=60;  f2=5\r\n"
             "The criterion value = 9.075"),
            ("search_failure", "#test=chi-square&f1=1&p=0&search=1",
             "The function is X2 criterion\r\nP=0;  f1=1\r\nThe criterion value = -320000.001"),
        ]
        for name, link, expected in cases:
            with self.subTest(name):
                self.open(link)
                self.assertEqual(self.wait_text("result", lambda t: t.startswith("The")), expected)

    def field_error(self, box):
        """The message under a refused box, once shown; the box says it is invalid."""
        text = self.wait_text(box + "-error", bool)
        self.assertEqual(self.js("return document.getElementById(arguments[0])"
                                 ".getAttribute('aria-invalid')", box), "true")
        self.assertEqual(self.js("return document.getElementById(arguments[0])"
                                 ".getAttribute('aria-describedby')", box), box + "-error")
        return text

    def test_refused_entries_say_why_and_keep_the_focus(self):
        kDofRange = "f1 must be a number from 1 to 1000, or inf"
        cases = [
            ("f1_not_a_number", 0, {"f1": "4x"}, kDofRange, "f1"),
            ("f1_zero", 0, {"f1": "0"}, kDofRange, "f1"),
            ("f1_above_1000", 0, {"f1": "1001"}, kDofRange, "f1"),
            ("f1_empty", 0, {"f1": ""}, kDofRange, "f1"),
            ("f1_inf_for_chi_square", 1, {"f1": "inf"}, "f1 must be a number from 1 to 1000",
             "f1"),
            ("f2_zero_for_fisher", 2, {"f2": "0"},
             "f2 of the fisher test must be a number from 1 to 1000, or inf", "f2"),
            ("two_commas", 0, {"p": "0,9,5"},
             "p must be a decimal number with a full stop (0.95 or 1e-5), not '0,9,5'", "p"),
            ("blank_after_p", 0, {"p": "0.95 "},
             "p must be a decimal number with a full stop (0.95 or 1e-5), not '0.95 '", "p"),
            ("p_above_1", 0, {"p": "1.0001"}, "p must be a probability from 0 to 1, not '1.0001'",
             "p"),
            # An empty box is no number, never read as 0.
            ("p_empty", 0, {"p": ""},
             "p is empty: a probability from 0 to 1 (or alpha, the level of a test)", "p"),
        ]
        for name, kind, values, expected, focus in cases:
            with self.subTest(name):
                self.open()
                self.pick("test", kind)
                before = self.text("result")
                for box, value in values.items():
                    self.set_value(box, value)
                self.driver.find_element(By.ID, "calc").click()
                self.assertEqual(self.field_error(focus), expected)
                self.assertEqual(self.js("return document.activeElement.id"), focus)
                self.assertEqual(self.text("result"), before)
        with self.subTest("hidden_f2_is_not_checked"):
            self.open()
            self.pick("test", 2)
            self.set_value("f2", "x")
            self.pick("test", 0)
            self.driver.find_element(By.ID, "calc").click()
            self.assertIn("= 2.776", self.wait_text("result", lambda t: "=" in t))
        with self.subTest("the_mark_goes_once_the_value_is_good"):
            self.open()
            self.set_value("f1", "0")
            self.driver.find_element(By.ID, "calc").click()
            self.field_error("f1")
            self.set_value("f1", "4")
            self.driver.find_element(By.ID, "calc").click()
            self.assertIn("= 2.776", self.wait_text("result", lambda t: "=" in t))
            self.assertIsNone(self.js("return document.getElementById('f1')"
                                      ".getAttribute('aria-invalid')"))
            self.assertTrue(self.js("return document.getElementById('f1-error').hidden"))
        with self.subTest("empty_x"):
            self.open()
            self.driver.find_element(By.ID, "calc-p").click()
            self.assertEqual(self.field_error("x"),
                             "x is empty: the statistic whose probability is wanted")
            self.assertEqual(self.text("p-result"), "")

    def test_a_bad_link_shows_its_value_and_why(self):
        cases = [
            ("unknown_test", "#test=F&f1=4&p=0.95", "test",
             "test must be student, chi-square, fisher or normal, not 'F'", "F"),
            ("f1_zero", "#test=student&f1=0&p=0.95", "f1",
             "f1 must be a number from 1 to 1000, or inf", "0"),
            ("p_empty", "#test=student&f1=4&p=", "p",
             "p is empty: a probability from 0 to 1 (or alpha, the level of a test)", ""),
            ("tail_the_test_lacks", "#test=chi-square&f1=4&p=0.95&tail=two-sided", "tail",
             "tail two-sided is not one of the chi-square test's: lower or upper", "two-sided"),
            ("unknown_tail", "#test=student&f1=4&p=0.95&tail=left", "tail",
             "tail must be two-sided (or both), lower or upper, not 'left'", "left"),
        ]
        for name, link, box, expected, shown in cases:
            with self.subTest(name):
                self.open(link)
                self.assertEqual(self.field_error(box), expected)
                # Shown as the link gave it, not replaced; nothing computed.
                self.assertEqual(self.js(
                    "const e = document.getElementById(arguments[0]);"
                    "return e.tagName === 'SELECT' ? e.selectedOptions[0].textContent : e.value",
                    box), shown)
                self.assertNotIn("=", self.text("result"))
                # The address keeps the bad value, so the link says what it said.
                self.assertIn(box + "=" + shown, self.js("return decodeURIComponent(location.hash)"))

    def test_copy_gives_the_result_and_the_link(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.base.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open("#test=fisher&f1=4&f2=5&p=0.95")
        shown = self.wait_text("result", lambda t: "=" in t)
        read = "const done = arguments[arguments.length - 1];" \
               "navigator.clipboard.readText().then(done, (e) => done('failed: ' + e));"
        self.driver.find_element(By.ID, "copy-value").click()
        self.wait_text("copy-status", bool)
        self.assertEqual(self.driver.execute_async_script(read), shown)
        self.set_value("f1", "7")
        self.driver.find_element(By.ID, "copy-link").click()
        self.assertEqual(self.driver.execute_async_script(read),
                         self.base + "index.html#test=fisher&f1=7&f2=5&p=0.95")
        self.assertEqual(self.text("copy-status"), "Copied.")
        # What happened, in the page's language.
        self.open("#test=fisher&f1=4&f2=5&p=0.95", query="?lang=de")
        self.driver.find_element(By.ID, "copy-link").click()
        self.assertEqual(self.wait_text("copy-status", bool), "Kopiert.")

    def test_the_accuracy_section_shows_no_markup(self):
        self.open()
        self.assertNotIn("`", self.text("accuracy"))
        self.assertTrue(self.js("return document.querySelector('link[rel=icon]') !== null"))
        self.assertTrue(self.js("return document.querySelector('meta[name=description]')"
                                ".content.length > 50"))

    def test_every_link_into_the_site_is_there(self):
        # Nothing is offered that the site does not hold (no downloads that are not there).
        self.open()
        links = self.js("""
            return [...document.querySelectorAll('a[href], link[href], script[src]')]
              .map((e) => new URL(e.href || e.src, location.href))
              .filter((u) => u.origin === location.origin)
              .map((u) => u.pathname);""")
        self.assertIn("/manifest.webmanifest", links)
        for path in sorted(set(links)):
            with self.subTest(path):
                with urllib.request.urlopen(self.base.rstrip("/") + path) as response:
                    self.assertEqual(response.status, 200)

    def test_a_link_with_x_computes_p_of_x(self):
        self.open("#test=student&f1=10&x=2.228")
        self.assertEqual(self.wait_text("p-result", bool),
                         "The function is Student criterion\r\nx=2.228;  f1=10\r\nP = 0.950\r\n"
                         "p = 0.050, two-sided")

    def test_workers_are_at_most_the_cores_and_16(self):
        self.open(query="?workers=100000")
        cores = self.js("return navigator.hardwareConcurrency")
        self.assertIn(f"up to {min(cores, 16)} workers", self.text("worker-mode"))
        self.open(query="?workers=lots")
        self.assertIn("workers=lots is not a whole number", self.text("worker-mode"))

    def test_only_the_languages_there_are(self):
        for lang in ("__proto__", "constructor", "toString"):
            with self.subTest(lang):
                self.open("#test=student&f1=4&p=0.95", query="?lang=" + lang)
                self.assertEqual(self.js("return document.documentElement.lang"), "en")
                self.assertEqual(self.wait_text("result", lambda t: "=" in t),
                                 "The function is Student criterion\r\nP=0.95;  f1=4\r\n"
                                 "The criterion value = 2.776")

    def test_the_language_of_the_browser_gives_the_windows_words(self):
        # ?lang= stands in for the browser's setting, which a test cannot change per page.
        self.open("#test=fisher&f1=4&f2=5&p=0.95", query="?lang=de&method=search")
        self.assertEqual(self.wait_text("result", lambda t: "=" in t),
                         "Die Funktion ist der F-Test\r\nP=0.95;  f1=4;  f2=5\r\n"
                         "Der kritische Wert = 5.192")
        self.assertEqual(self.js("return document.documentElement.lang"), "de")
        self.set_value("f1", "0")
        self.driver.find_element(By.ID, "calc").click()
        # The core's message, in the page's language from the windows' translations; the
        # part's name stays as the address spells it.
        self.assertEqual(self.field_error("f1"), "f1 muss eine Zahl von 1 bis 1000 oder inf sein")
        self.set_value("f1", "4")
        self.set_value("p", "")
        self.driver.find_element(By.ID, "calc").click()
        self.assertEqual(self.field_error("p"),
                         "p ist leer: eine Wahrscheinlichkeit von 0 bis 1 (oder alpha, das "
                         "Signifikanzniveau eines Tests)")
        self.set_value("f1", "0")
        self.set_value("p", "0.95")
        self.driver.find_element(By.ID, "calc").click()
        self.field_error("f1")
        # The address and the tables are data: they stay as they are in every language.
        self.assertEqual(self.js("return location.hash"), "#test=fisher&f1=0&f2=5&p=0.95")
        with open(os.path.join(GOLDEN, "fisher-default.html"), "rb") as f:
            expected = f.read()
        self.assertEqual(self.generate(2, "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120",
                                       "0.99;0.95;0.90;0.50;0.10", name="de.html"), expected)

    def page_labels(self, lang):
        """The visible labels, buttons, options, section titles and section links of the
        calculator and the table generator: where each is, its text, its mark (context|source)
        and the language's translation of that mark (None where it has none)."""
        return self.js("""
            const w = (self.ZAVRILON_TRANSLATIONS || {})[arguments[0]] || {};
            const shown = (e) => e.getClientRects().length > 0;
            const parts = "#calculator, #tables, #accuracy, #downloads, #licence";
            const found = [...document.querySelectorAll("header nav a, header label, .skip")];
            for (const e of document.querySelectorAll(
                     parts.split(", ").map((p) => p + " :is(label, button, h2)").join(", ")))
              if (shown(e)) found.push(e);
            for (const select of document.querySelectorAll(
                     "header select, " + parts.split(", ").map((p) => p + " select").join(", ")))
              if (shown(select))
                found.push(...[...select.options].filter((o) => !o.dataset.linked));
            return found.map((e) => {
              const mark = e.dataset.tr || null;
              const [context, source] = (mark || "|").split("|");
              const at = e.tagName === "OPTION" ? e.parentElement.id + "[" + e.index + "]"
                  : e.id || e.htmlFor || e.getAttribute("href");
              return { where: at + " " + e.tagName.toLowerCase(),
                       text: e.textContent.trim(), mark, select: e.closest("select")?.id,
                       translation: mark && w[context] && Object.hasOwn(w[context], source)
                           ? w[context][source] : null };
            });""", lang)

    @staticmethod
    def shown_label(label):
        """A window's label without its access-key mark, as the page shows it."""
        label = re.sub(r"[ \t]*\(&[^&\s]\)", "", label, count=1)
        return re.sub(r"&(.)", r"\1", label)

    def test_every_label_and_button_is_in_the_pages_language(self):
        # Names that are the same in every language.
        names = {"CSV", "Markdown", "LaTeX", "+", "\u2212"}
        # Words some languages write as English does.
        same = {"Format", "Tables", "Sections", "Licence", "f1", "f2", "OK", "Downloads",
                "Statistic x"}
        self.open()
        languages = self.js("return Object.keys(self.ZAVRILON_TRANSLATIONS).sort()")
        self.assertEqual(languages, ["de", "es", "fr", "pt_BR", "ru", "zh_CN"])
        english = {row["where"]: row["text"] for row in self.page_labels("en")}
        for lang in languages:
            with self.subTest(lang):
                self.open(query="?lang=" + lang)
                menu = self.js("return self.ZAVRILON_TRANSLATIONS[arguments[0]].MainDialog", lang)
                for row in self.page_labels(lang):
                    where, text = row["where"], row["text"]
                    # No window markup: no & and no Chinese (T) left over.
                    self.assertNotRegex(text, r"&|\([A-Za-z0-9]\)$", where)
                    if row["select"] == "test":
                        # The tests' menu names, from the registry, in the windows' words.
                        # (A name the language writes as English does is left out of them.)
                        self.assertIn(text, list(menu.values()) + [english[where]], where)
                    elif row["mark"] is None:
                        self.assertIn(text, names, where + " has no translation")
                    else:
                        # Same as English: the translations leave out what says the same.
                        if row["translation"] is None:
                            self.assertIn(text, same | names, where)
                            continue
                        shown = self.shown_label(row["translation"])
                        # The noncentrality's label ends in the test's symbol for it.
                        if where == "ncp-label label":
                            text = text[:len(shown)]
                        self.assertEqual(text, shown, where)
                        if self.shown_label(row["translation"]) != english.get(where):
                            continue
                        # Only words that are the same in both languages stay as in English.
                        self.assertIn(text, same, where)
                keys = self.js("return [...document.querySelectorAll('[accesskey]')]"
                               ".map((e) => e.accessKey)")
                self.assertEqual(len(keys), len(set(keys)), keys)
        # The Chinese tail: its key is t, its label without "(T)".
        self.open(query="?lang=zh_CN")
        self.assertEqual(self.text("tail").strip()[:2], "双侧")
        self.assertEqual(self.js("return document.querySelector('label[for=tail]').textContent"),
                         "检验方向")
        self.assertEqual(self.js("return document.getElementById('tail').accessKey"), "t")

    def test_every_paragraph_is_in_the_pages_language(self):
        """The prose, the plots' help and the loading line: each its translation, the
        paragraph's own code and links kept in place and no markup in its text."""
        self.open()
        unmarked = self.js("""
            return [...document.querySelectorAll(
                "header p, main p:not([id], [lang]), figcaption")]
                .filter((e) => !e.hasAttribute("data-tr-prose")).map((e) => e.outerHTML)""")
        self.assertEqual(unmarked, [])
        english = self.js("""return [...document.querySelectorAll("[data-tr-prose]")]
                                 .map((e) => e.textContent.replace(/\\s+/g, " ").trim())""")
        for lang in ("de", "es", "fr", "pt_BR", "ru", "zh_CN"):
            with self.subTest(lang):
                self.open(query="?lang=" + lang)
                rows = self.js("""
                    const w = self.ZAVRILON_TRANSLATIONS[arguments[0]].WebPage;
                    return [...document.querySelectorAll("[data-tr-prose]")].map((e) => ({
                      where: e.id || e.textContent.slice(0, 30),
                      source: e.dataset.trSource,
                      translation: w[e.dataset.trSource] ?? null,
                      children: [...e.children].map((c) => c.textContent),
                      tags: [...e.children].map((c) => c.tagName),
                      text: e.textContent.replace(/\\s+/g, " ").trim(),
                    }));""", lang)
                self.assertEqual(len(rows), len(english))
                for row, before in zip(rows, english):
                    where = row["where"]
                    self.assertIsNotNone(row["translation"], where)
                    self.assertNotIn(row["text"], english, where)
                    self.assertNotRegex(row["text"], r"<|%[1-9]", where)
                    expected = re.sub(r"%([1-9])", lambda m: row["children"][int(m[1]) - 1],
                                      row["translation"])
                    self.assertEqual(row["text"], re.sub(r"\s+", " ", expected).strip(), where)
                    # The tool's name stays code, the address a link.
                    self.assertEqual(len(row["tags"]), row["source"].count("%"), where)
                words = self.js("return self.ZAVRILON_TRANSLATIONS[arguments[0]].WebPage", lang)
                self.assertEqual(self.text("loading"), words["Loading the calculator…"])
        # The search's box keeps its name, in the page's language, inside the paragraph.
        self.assertIn("数值搜索", self.js(
            "return document.querySelector('#accuracy strong').textContent"))

    def test_the_worker_line_says_its_count_in_the_languages_plural(self):
        cores = self.js("return navigator.hardwareConcurrency")
        cases = [
            ("en", "1", "Tables are computed by up to 1 worker."),
            ("en", "3", "Tables are computed by up to 3 workers."),
            ("de", "1", "Tabellen berechnet bis zu 1 Worker."),
            ("de", "0", "Tabellen werden in dieser Seite selbst berechnet."),
            ("de", "lots", "workers=lots ist keine ganze Zahl: Tabellen berechnen bis zu %d "
                           "Worker." % min(cores, 16)),
            ("fr", "2", "Les tables sont calculées par au plus 2 processus de travail."),
            ("ru", "1", "Таблицы вычисляет до 1 рабочего потока."),
            ("ru", "3", "Таблицы вычисляют до 3 рабочих потоков."),
            ("ru", "5", "Таблицы вычисляют до 5 рабочих потоков."),
            ("zh_CN", "2", "表格最多由 2 个工作线程计算。"),
        ]
        for lang, workers, expected in cases:
            if workers.isdigit() and int(workers) > cores:
                continue
            with self.subTest(lang=lang, workers=workers):
                self.open(query="?lang=%s&workers=%s" % (lang, workers))
                self.assertEqual(self.text("worker-mode"), expected)

    def test_access_keys_reach_their_controls(self):
        self.open()
        self.assertEqual(self.js("return document.querySelector('label[for=tail]').textContent"),
                         "Tail")
        cases = [("tail", "t"), ("test", "c"), ("p", "p"), ("calc", "a"), ("ncp", "n"),
                 ("x", "x")]
        for control, key in cases:
            with self.subTest(control):
                self.assertEqual(self.js("return document.getElementById(arguments[0]).accessKey",
                                         control), key)
        # Alt+T in Chromium on Linux: the tail box takes the focus.
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("t").key_up(Keys.ALT).perform()
        self.assertEqual(self.js("return document.activeElement.id"), "tail")

    def test_address_follows_the_inputs(self):
        self.open()
        self.pick("test", 2)
        self.set_value("f1", "7")
        self.set_value("f2", "9")
        self.set_value("p", "0.99")
        self.driver.find_element(By.ID, "search").click()
        self.assertEqual(self.js("return location.hash"), "#test=fisher&f1=7&f2=9&p=0.99&search=1")
        # The same address opened anew gives the same settings and their result at once.
        self.open("#test=fisher&f1=7&f2=9&p=0.99&search=1")
        self.assertEqual(self.js("return document.getElementById('f2').value"), "9")
        self.assertIn("P=0.99;  f1=7;  f2=9", self.wait_text("result", lambda t: "=" in t))

    def test_probability_from_a_statistic(self):
        cases = [
            ("student", "#test=student&f1=10&p=0.95&x=2.228",
             "The function is Student criterion\r\nx=2.228;  f1=10\r\nP = 0.950\r\n"
             "p = 0.050, two-sided"),
            ("fisher_upper", "#test=fisher&f1=5&f2=10&p=0.95&tail=upper&x=3.326",
             "The function is Fisher criterion\r\nx=3.326;  f1=5;  f2=10;  upper tail\r\n"
             "P = 0.050\r\np = 0.050, upper tail"),
        ]
        for name, link, expected in cases:
            with self.subTest(name):
                self.open(link)
                self.driver.find_element(By.ID, "calc-p").click()
                self.assertEqual(self.wait_text("p-result", bool), expected)
                # Its lines apart, not run together.
                self.assertEqual(self.js("return document.getElementById('p-result')"
                                         ".getClientRects().length"), 1)
                line = self.js("return parseFloat(getComputedStyle("
                               "document.getElementById('p-result')).lineHeight)")
                height = self.js("return document.getElementById('p-result')"
                                 ".getBoundingClientRect().height")
                self.assertGreaterEqual(height, 3.5 * line)

    # --- the level of the test, and what each answer means ---

    def test_alpha_is_the_level_where_each_test_rejects(self):
        cases = [
            ("student_two_sided", "#test=student&f1=10&alpha=0.05", "0", "2.228",
             "P = 0.95 between \u22122.228 and 2.228 (two-sided \u03b1 = 0.05); R: qt(0.975, 10); "
             "spreadsheet: T.INV.2T(0.05, 10); Python: scipy.stats.t.ppf(0.975, 10)"),
            ("chi_square_upper", "#test=chi-square&f1=4&alpha=0.05", "2", "9.488",
             "P = 0.05 above 9.488 (upper-tail \u03b1 = 0.05); R: qchisq(0.95, 4); "
             "spreadsheet: CHISQ.INV.RT(0.05, 4); Python: scipy.stats.chi2.ppf(0.95, 4)"),
            ("fisher_upper", "#test=fisher&f1=3&f2=20&alpha=0.05", "2", "3.098", None),
            ("normal_two_sided", "#test=normal&alpha=0.05", "0", "1.960", None),
            # A tail picked is the tail the level is in.
            ("student_lower", "#test=student&f1=10&alpha=0.05&tail=lower", "1", "-1.812", None),
        ]
        for name, link, tail, value, meaning in cases:
            with self.subTest(name):
                self.open(link)
                self.assertTrue(self.wait_text("result", lambda t: "=" in t).endswith(
                    "The criterion value = " + value))
                self.assertEqual(self.js("return document.getElementById('p-kind').value"), "alpha")
                self.assertEqual(self.js("return document.getElementById('tail').value"), tail)
                self.assertFalse(self.js("return document.getElementById('result-meaning').hidden"))
                if meaning:
                    self.assertEqual(self.text("result-meaning"), meaning)
                # A level is what was meant: no hint.
                self.assertTrue(self.js("return document.getElementById('result-hint').hidden"))

    def test_picking_alpha_moves_the_tail_and_keeps_the_link(self):
        self.open()
        self.pick("test", 1)
        self.assertEqual(self.js("return document.getElementById('tail').value"), "1")
        self.set_value("f1", "4")
        self.set_value("p", "0.05")
        self.js("const s = document.getElementById('p-kind'); s.value = 'alpha';"
                "s.dispatchEvent(new Event('change'));")
        # chi-square rejects above: the tail is the upper one, and the link says alpha alone.
        self.assertEqual(self.js("return document.getElementById('tail').value"), "2")
        self.assertEqual(self.js("return location.hash"), "#test=chi-square&f1=4&alpha=0.05")
        self.driver.find_element(By.ID, "calc").click()
        self.assertTrue(self.wait_text("result", lambda t: "=" in t).endswith("= 9.488"))
        # Back to P: the test's own tail again.
        self.js("const s = document.getElementById('p-kind'); s.value = 'p';"
                "s.dispatchEvent(new Event('change'));")
        self.assertEqual(self.js("return document.getElementById('tail').value"), "1")
        self.assertEqual(self.js("return location.hash"), "#test=chi-square&f1=4&p=0.05")

    def test_a_bad_level_is_refused_under_its_box(self):
        cases = [
            ("above_one", "#test=student&f1=10&alpha=1.5"),
            ("empty", "#test=student&f1=10&alpha="),
            # P and alpha together: the core takes one or the other, never a guess.
            ("with_p", "#test=student&f1=10&alpha=0.05&p=0.95"),
        ]
        for name, link in cases:
            with self.subTest(name):
                self.open(link)
                self.assertTrue(self.field_error("p"))
                self.assertEqual(self.text("result"),
                                 "Enter value in Probability editbox and click Calc button")
                self.assertIn("alpha=", self.js("return location.hash"))

    def test_a_p_that_looks_like_a_level_gets_the_hint(self):
        cases = [
            ("two_sided", "#test=student&f1=10&p=0.05", True),
            ("lower", "#test=chi-square&f1=4&p=0.05", True),
            ("upper_is_meant", "#test=chi-square&f1=4&p=0.05&tail=upper", False),
            ("central_area", "#test=student&f1=10&p=0.95", False),
        ]
        for name, link, hinted in cases:
            with self.subTest(name):
                self.open(link)
                self.wait_text("result", lambda t: "=" in t)
                self.assertEqual(not self.js("return document.getElementById('result-hint').hidden"),
                                 hinted)
                if hinted:
                    self.assertEqual(self.text("result-hint"),
                                     "For a test at level 0.05, type P = 0.95 or use \u03b1")

    def test_p_of_x_says_its_p_value_and_how_others_ask_it(self):
        self.open("#test=student&f1=15&x=2.3")
        self.assertTrue(self.wait_text("p-result", bool).endswith("P = 0.964\r\np = 0.036, two-sided"))
        self.assertEqual(self.wait_text("p-meaning", bool),
                         "P = 0.964 between \u22122.3 and 2.3; p = 0.036, two-sided; R: 2*pt(-2.3, 15); "
                         "spreadsheet: T.DIST.2T(2.3, 15); Python: 2*scipy.stats.t.sf(2.3, 15)")
        # The same lines as the batch tool's --explain.
        if CLI:
            out = subprocess.run([CLI, "probability", "--test", "student", "--f1", "15", "--x",
                                  "2.3", "--explain"], capture_output=True, text=True, check=True)
            self.assertEqual(out.stdout.splitlines()[1], self.text("p-meaning"))
            out = subprocess.run([CLI, "value", "--test", "student", "--f1", "15", "--p", "0.95",
                                  "--explain"], capture_output=True, text=True, check=True)
            self.assertEqual(out.stdout.splitlines()[-1], self.text("result-meaning"))

    def test_tails_and_the_normal_test_as_the_window_gives_them(self):
        cases = [
            ("normal", "#test=normal&p=0.95",
             "The function is Normal criterion\r\nP=0.95\r\nThe criterion value = 1.960"),
            ("student_lower", "#test=student&f1=10&p=0.95&tail=lower",
             "The function is Student criterion\r\nP=0.95;  f1=10;  lower tail\r\n"
             "The criterion value = 1.812"),
            ("normal_upper", "#test=normal&p=0.005&tail=upper",
             "The function is Normal criterion\r\nP=0.005;  upper tail\r\n"
             "The criterion value = 2.576"),
        ]
        for name, link, expected in cases:
            with self.subTest(name):
                self.open(link)
                self.assertEqual(self.wait_text("result", lambda t: "=" in t), expected)
        # The normal test has no degrees of freedom to type; chi-square has no two-sided tail,
        # and picking a test gives its own tail back.
        self.assertFalse(self.driver.find_element(By.ID, "f1").is_displayed())
        self.pick("test", 1)
        self.assertTrue(self.js("return document.querySelector('#tail option[value=\"0\"]').disabled"))
        self.assertEqual(self.js("return document.getElementById('tail').value"), "1")
        self.pick("tail", 2)
        self.assertIn("tail=upper", self.js("return location.hash"))

    # --- the plot ---

    def test_plot_is_drawn_described_and_zooms_on_its_axes(self):
        self.open("#test=student&f1=4&p=0.95")
        self.wait_text("result", lambda t: "=" in t)
        words = self.text("plot-text")
        self.assertRegex(words, r"^Student density, f = 4; x from \u22123\.\d+ to 3\.\d+, "
                                r"density from 0 to 0\.40\d*; shaded \(two-sided\): "
                                r"P = 0\.95 between \u22122\.776 and 2\.776$")
        curve = self.js("""
            const c = document.getElementById('plot');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let blue = 0, shade = 0;
            for (let i = 0; i < d.length; i += 4) {
              if (d[i + 2] > 200 && d[i] < 150 && d[i + 1] < 190) ++blue;
              if (d[i + 2] > 200 && d[i] > 150 && d[i] < 250) ++shade;
            }
            return [blue, shade];""")
        self.assertGreater(curve[0], 100)
        self.assertGreater(curve[1], 1000)
        span = lambda: [float(v.replace("\u2212", "-")) for v in
                        re.search(r"x from (\S+) to (\S+),", self.text("plot-text")).groups()]
        top = lambda: float(re.search(r"density from 0 to ([0-9.]+)", self.text("plot-text"))[1])
        lo, hi = span()
        y = top()
        canvas = self.driver.find_element(By.ID, "plot")
        size = canvas.size
        below_x_axis = (size["width"] // 2 - size["width"] // 2, size["height"] // 2 - 3)
        left_of_y_axis = (-size["width"] // 2 + 3, 0)
        actions = ActionChains(self.driver)
        actions.move_to_element_with_offset(canvas, *below_x_axis).click().perform()
        self.assertAlmostEqual(span()[1] - span()[0], hi - lo + 1, places=2)
        actions.move_to_element_with_offset(canvas, *below_x_axis).context_click().perform()
        actions.move_to_element_with_offset(canvas, *below_x_axis).context_click().perform()
        self.assertAlmostEqual(span()[1] - span()[0], hi - lo - 1, places=2)
        actions.move_to_element_with_offset(canvas, *left_of_y_axis).click().perform()
        self.assertAlmostEqual(top(), y + 0.2, places=2)
        # The keyboard does the same with the plot focused.
        canvas.send_keys(Keys.ARROW_RIGHT)
        self.assertAlmostEqual(span()[1] - span()[0], hi - lo, places=2)
        canvas.send_keys(Keys.ARROW_DOWN)
        self.assertAlmostEqual(top(), y, places=2)

    def plot_background(self, canvas="plot"):
        """The canvas's commonest colour, its background, as [r, g, b]."""
        return self.js("""
            const c = document.getElementById(arguments[0]);
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            const counts = new Map();
            for (let i = 0; i < d.length; i += 4) {
              const key = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
              counts.set(key, (counts.get(key) || 0) + 1);
            }
            const [key] = [...counts.entries()].sort((a, b) => b[1] - a[1])[0];
            return [key >> 16, (key >> 8) & 255, key & 255];""", canvas)

    def wait_plot(self, dark):
        is_dark = lambda rgb: max(rgb) < 80
        is_light = lambda rgb: min(rgb) > 200
        WebDriverWait(self.driver, WAIT).until(
            lambda d: (is_dark if dark else is_light)(self.plot_background()))

    def system_scheme(self, value):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": value}]})

    def test_the_plot_follows_the_theme_of_the_system_and_of_the_switch(self):
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"features": []})
        self.system_scheme("light")
        self.open("#test=student&f1=4&p=0.95")
        self.addCleanup(self.js, "localStorage.clear()")
        self.wait_text("result", lambda t: "=" in t)
        self.wait_plot(dark=False)
        curve = lambda: self.js("""
            const c = document.getElementById('plot');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let n = 0;
            for (let i = 0; i < d.length; i += 4)
              if (d[i] > 100 && d[i] < 160 && d[i + 1] > 140 && d[i + 1] < 200 && d[i + 2] > 230) ++n;
            return n;""")
        # The system turns dark with the page open: the plot paints itself again, the curve
        # in the dark theme's colour.
        self.system_scheme("dark")
        self.wait_plot(dark=True)
        self.assertGreater(curve(), 100)
        # The page's switch over the system's, and kept for the next visit.
        self.pick("theme", 1)
        self.wait_plot(dark=False)
        self.assertEqual(self.js("return document.documentElement.dataset.theme"), "light")
        self.open("#test=student&f1=4&p=0.95")
        self.assertEqual(self.js("return document.getElementById('theme').value"), "light")
        self.wait_plot(dark=False)
        self.system_scheme("light")
        self.pick("theme", 2)
        self.wait_plot(dark=True)
        self.assertNotEqual(self.js("return getComputedStyle(document.body).backgroundColor"),
                            "rgb(255, 255, 255)")
        # Back to the system's.
        self.pick("theme", 0)
        self.wait_plot(dark=False)
        self.assertIsNone(self.js("return localStorage.getItem('zavrilon-theme')"))

    def x_span(self, words_id="plot-text"):
        lo, hi = re.search(r"x from (\S+) to (\S+),", self.text(words_id)).groups()
        return float(hi.replace("\u2212", "-")) - float(lo.replace("\u2212", "-"))

    def touch(self, kind, points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in points]})

    def test_the_plot_zooms_by_pinch_and_by_its_buttons(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setTouchEmulationEnabled",
                        {"enabled": False})
        self.open("#test=student&f1=4&p=0.95")
        self.wait_text("result", lambda t: "=" in t)
        self.js("document.getElementById('plot').scrollIntoView({block: 'center'})")
        whole = self.x_span()
        box = self.js("const r = document.getElementById('plot').getBoundingClientRect();"
                      "return [r.left + r.width / 2, r.top + r.height / 2]")
        cx, cy = box

        def pinch(start, end):
            self.touch("touchStart", [(0, (cx - start, cy)), (1, (cx + start, cy))])
            for k in range(1, 11):
                half = start + (end - start) * k / 10
                self.touch("touchMove", [(0, (cx - half, cy)), (1, (cx + half, cy))])
            self.touch("touchEnd", [])

        # Fingers apart: the x axis narrows; together: it widens again.
        pinch(40, 120)
        narrowed = self.x_span()
        self.assertLess(narrowed, whole)
        pinch(120, 30)
        self.assertGreater(self.x_span(), narrowed)
        # One finger alone does not zoom (it scrolls the page).
        before = self.x_span()
        self.touch("touchStart", [(0, (cx, cy))])
        self.touch("touchMove", [(0, (cx + 80, cy))])
        self.touch("touchEnd", [])
        self.assertEqual(self.x_span(), before)
        # The buttons: in, out, and the whole curve again.
        buttons = {b.get_attribute("data-zoom"): b for b in self.driver.find_elements(
            By.CSS_SELECTOR, "#calculator .zoom button")}
        buttons["home"].click()
        self.assertEqual(self.x_span(), whole)
        buttons["in"].click()
        self.assertLess(self.x_span(), whole)
        buttons["out"].click()
        buttons["out"].click()
        self.assertGreater(self.x_span(), whole)
        buttons["home"].click()
        self.assertEqual(self.x_span(), whole)
        self.assertEqual(buttons["in"].get_attribute("aria-label"), "Zoom in")
        # Big enough for a finger.
        self.assertGreaterEqual(buttons["in"].size["height"], 44)

    def test_plot_words_follow_the_value(self):
        cases = [
            ("value_beyond_the_body_widens_x", "#test=fisher&f1=4&f2=5&p=0.95",
             ["Fisher density, f1 = 4, f2 = 5; x from 0 to ", "; shaded (lower tail): P = 0.95 below 5.192"]),
            ("failure_is_no_area", "?method=search#test=chi-square&f1=1&p=0",
             ["chi-square density, f = 1; x from 0 to ",
              "; No critical value: the search gave \u2212320000.001"]),
            ("failure_with_the_search_box_is_no_area", "#test=chi-square&f1=1&p=0&search=1",
             ["; No critical value: the search gave \u2212320000.001"]),
            ("normal_has_no_degrees_of_freedom", "#test=normal&p=0.95",
             [" density; x from \u22122.", "; shaded (two-sided): P = 0.95 between \u22121.960 and 1.960"]),
            ("upper_tail_shades_above", "#test=chi-square&f1=10&p=0.05&tail=upper",
             ["; shaded (upper tail): P = 0.05 above 18.307"]),
            ("beyond_the_widest_range_says_so", "#test=student&f1=1&p=0.9999",
             ["of the drawn range)"]),
        ]
        for name, link, pieces in cases:
            with self.subTest(name):
                query, _, hash_part = link.partition("#")
                self.open("#" + hash_part, query)
                self.wait_text("result", lambda t: "=" in t)
                words = self.text("plot-text")
                for piece in pieces:
                    self.assertIn(piece, words)

    def test_p_of_x_shades_the_p_values_area(self):
        self.open("#test=student&f1=4&p=0.95&x=2.9")
        self.wait_text("result", lambda t: "=" in t)
        self.driver.find_element(By.ID, "calc-p").click()
        self.wait_text("plot-text", lambda t: "p = 0.044" in t)
        self.assertIn("; shaded (two-sided): p = 0.044, two-sided, the area beyond \u00b12.9",
                      self.text("plot-text"))

    # --- a phone ---

    def phone(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})

    def in_first_screen(self, *ids):
        """The boxes of the elements lie inside the window as it is scrolled now (to a pixel:
        a scrolled box may sit a fraction of one outside)."""
        boxes = self.js("""return arguments[0].map((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return [id, r.top, r.bottom, r.left, r.right, r.height]; })""", list(ids))
        size = self.js("return [innerWidth, innerHeight]")
        for name, top, bottom, left, right, height in boxes:
            self.assertGreater(height, 0, name)
            self.assertGreaterEqual(top, -1, name)
            self.assertLessEqual(bottom, size[1] + 1, "%s ends at %s of %s" % (name, bottom, size[1]))
            self.assertGreaterEqual(left, 0, name)
            self.assertLessEqual(right, size[0], name)

    def test_on_a_phone_the_answer_and_its_picture_are_in_the_first_screen(self):
        links = [
            ("student_with_the_hint", "#test=student&f1=10&p=0.05"),
            ("fisher_long_numbers", "#test=fisher&f1=1000&f2=inf&p=0.0001234567"),
            ("chi_square_by_level", "#test=chi-square&f1=4&alpha=0.05"),
        ]
        for width, height in [(390, 844), (360, 640)]:
            for name, link in links:
                with self.subTest("%dx%d_%s" % (width, height, name)):
                    self.phone(width, height)
                    self.open(link)
                    self.wait_text("result-meaning", bool)
                    self.assertEqual(self.js("return scrollY"), 0)
                    self.in_first_screen("result", "result-meaning", "plot")
                    self.assertLessEqual(self.js("return document.documentElement.scrollWidth"),
                                         width)
        # A Calc from the form below brings the new answer into view.
        self.phone(360, 640)
        self.open("#test=student&f1=10&p=0.95")
        self.wait_text("result", lambda t: "=" in t)
        self.set_value("f1", "5")
        self.driver.find_element(By.ID, "calc").click()
        self.wait_text("result", lambda t: "f1=5" in t)
        self.in_first_screen("result")

    # --- the keyboard ---

    def test_keyboard_alone_reaches_a_result(self):
        self.open()
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.TAB)
        self.assertEqual(self.js("return document.activeElement.className"), "skip")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        steps = 0
        while self.js("return document.activeElement.id") != "test" and steps < 20:
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            steps += 1
        self.assertEqual(self.js("return document.activeElement.id"), "test")
        self.assertNotEqual(self.js("return getComputedStyle(document.activeElement).outlineStyle"),
                            "none")
        # f1, the noncentrality, the probability, P or alpha, the tail, then Enter on the
        # search box.
        ActionChains(self.driver).send_keys(Keys.TAB).send_keys("2").send_keys(Keys.TAB) \
            .send_keys(Keys.TAB).send_keys(Keys.TAB).send_keys(Keys.TAB).send_keys(Keys.TAB) \
            .send_keys(Keys.ENTER).perform()
        # Tab into f1 selects its text: the 2 replaces the 4.
        self.assertIn("f1=2\r\n", self.wait_text("result", lambda t: "=" in t))
        self.assertIn("The criterion value = 4.303", self.text("result"))

    def test_page_fits_a_phone_follows_a_dark_theme_and_loads_nothing_from_elsewhere(self):
        self.open("#test=fisher&f1=4&f2=5&p=0.95")
        self.wait_text("result", lambda t: "=" in t)
        sources = self.js("return performance.getEntriesByType('resource').map(e => e.name)")
        # Only its own origin's files, nothing from elsewhere.
        self.assertEqual([u for u in sources
                          if not u.startswith((self.base, "blob:", "data:"))], [])
        light = self.js("return getComputedStyle(document.body).backgroundColor")
        try:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": "dark"}]})
            dark = self.js("return getComputedStyle(document.body).backgroundColor")
            self.assertNotEqual(dark, light)
            self.driver.set_window_size(390, 844)
            self.assertLessEqual(self.js("return document.documentElement.scrollWidth"),
                                 self.js("return document.documentElement.clientWidth"))
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
            self.driver.set_window_size(1000, 1400)

    def test_accuracy_section_holds_the_readme_tables(self):
        with open(os.path.join(HERE, "..", "..", "README.md"), encoding="utf-8") as f:
            readme = f.read()
        measured = readme.split("<!-- zavrilon-cli accuracy: begin -->")[1].split(
            "<!-- zavrilon-cli accuracy: end -->")[0]
        rows = [[c.strip() for c in line.strip().strip("|").split("|")]
                for line in measured.splitlines() if line.startswith("|") and "---" not in line]
        self.open()
        shown = self.js("""return [...document.querySelectorAll('#accuracy tr')]
            .map(r => [...r.children].map(c => c.textContent.trim()))""")
        self.assertEqual(shown, rows)

    # --- the tables ---

    def test_downloads_are_the_golden_pages_with_any_number_of_workers(self):
        # Lists the batch tool takes too: the small golden pages hold degrees of freedom of 0
        # and less, which every front end refuses.
        cases = [
            ("fisher_default", 2, "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120",
             "0.99;0.95;0.90;0.50;0.10", "fisher-default.html"),
        ]
        # The golden pages are the search's own.
        for query in ("?method=search", "?method=search&workers=3", "?method=search&workers=0"):
            self.open(query=query)
            for name, kind, dofs, probabilities, golden in cases:
                if query.endswith("workers=0"):
                    continue  # the page alone gives the same bytes; the tails' test shows it
                with self.subTest(name + query):
                    self.setUp()
                    with open(os.path.join(GOLDEN, golden), "rb") as f:
                        expected = f.read()
                    self.assertEqual(self.generate(kind, dofs, probabilities, name=golden), expected)
            mode = self.text("worker-mode")
            if query.endswith("workers=0"):
                self.assertIn("in this page itself", mode)
            elif query.endswith("workers=3"):
                self.assertIn("by 3 workers", mode)

    def test_format_menu_is_the_cores_formats(self):
        # The choices and the names' extensions come from the core's registry.
        self.open()
        formats = self.js("return self.ZAVRILON_REGISTRY.formats")
        self.assertEqual(self.js("return [...document.getElementById('table-format').options]"
                                 ".map((o) => o.value)"), [f["name"] for f in formats])
        self.assertEqual([f["name"] for f in formats], ["html", "html5", "latex", "csv", "markdown"])
        self.assertEqual(self.js("return document.getElementById('output-file').value"),
                         "default.html")
        for name, file in [("csv", "default.csv"), ("latex", "default.tex"),
                           ("markdown", "default.md"), ("html5", "default.html")]:
            with self.subTest(name):
                self.pick_format(name)
                self.assertEqual(self.js("return document.getElementById('output-file').value"),
                                 file)

    @unittest.skipUnless(CLI, "no native batch tool given")
    def test_text_formats_match_the_batch_tool(self):
        cases = [
            ("csv_search", 2, "1;3;10", "0.99;0.5", "csv", True, ["--format", "csv", "--method", "search"]),
            ("markdown_default", 0, "1;2;30", "0.95;0.1", "markdown", False, ["--format", "markdown"]),
            ("markdown_search", 1, "1;2;250", "0.95;0.1", "markdown", True,
             ["--format", "markdown", "--method", "search"]),
            ("latex_default", 2, "1;4;60", "0.99;0.9", "latex", False, ["--format", "latex"]),
            ("html5_default", 0, "1;5;30", "0.95;0.5", "html5", False, ["--format", "html5"]),
        ]
        self.open()
        for name, kind, dofs, probabilities, fmt, search, flags in cases:
            with self.subTest(name):
                self.setUp()
                expected = self.native_table(name, kind, ["--dof", dofs, "--p", probabilities]
                                             + flags)
                self.assertEqual(self.generate(kind, dofs, probabilities, fmt, name + ".txt", search),
                                 expected)

    @unittest.skipUnless(CLI, "no native batch tool given")
    def test_tables_of_another_tail_match_the_batch_tool_with_any_number_of_workers(self):
        # The tail of the form (0 both, 1 lower, 2 upper) is the table's, by the search or
        # exact, in every format; where a tail has no search P of its own the cell is exact.
        cases = [
            ("student_upper_page_search", 0, "1;5;30;5", "0.05;0.01;0.5", "html", True, 2,
             ["--method", "search", "--tail", "upper"]),
            ("student_lower_markdown", 0, "2;7", "0.05;0.95;0.5", "markdown", False, 1,
             ["--format", "markdown", "--tail", "lower"]),
            ("chi_square_upper_page_search", 1, "1;4;60", "0.95;0.05;0.5", "html", True, 2,
             ["--method", "search", "--tail", "upper"]),
            ("fisher_upper_csv_search", 2, "1;3;10", "0.05;0.01", "csv", True, 2,
             ["--format", "csv", "--method", "search", "--tail", "upper"]),
            ("fisher_upper_html5", 2, "2;9", "0.05;0.01", "html5", False, 2,
             ["--format", "html5", "--tail", "upper"]),
        ]
        for query in ("", "?workers=3", "?workers=0"):
            self.open(query=query)
            for name, kind, dofs, probabilities, fmt, search, tail, flags in cases:
                with self.subTest(name + query):
                    self.setUp()
                    expected = self.native_table(name, kind, ["--dof", dofs, "--p", probabilities]
                                                 + flags)
                    self.assertEqual(self.generate(kind, dofs, probabilities, fmt, name + ".txt",
                                                   search, tail), expected)

    def native_table(self, name, kind, flags):
        names = {0: "student", 1: "chi-square", 2: "fisher"}
        out = os.path.join(self.native, name + ".out")
        subprocess.run([CLI, "table", "--test", names[kind], "--output", out] + flags,
                       check=False, capture_output=True)
        with open(out, "rb") as f:
            return f.read()

    @unittest.skipUnless(CLI, "no native batch tool given")
    def test_textbook_tables_match_the_batch_tool(self):
        # The textbook's own lists, which the layout puts into the boxes, and typed ones
        # with infinity. A textbook has no classic page: the page's format gives the
        # modern one. Fisher's own lists are left out: F(2, 1) at .005 is 19999.5 exactly,
        # a tie that the last bit of the browser's exact value rounds down.
        cases = [
            ("student_own_lists", 0, None, "html", ["--format", "html5"]),
            ("chi_square_latex", 1, None, "latex", ["--format", "latex"]),
            ("fisher_markdown", 2, ("1;2;5;30;inf", "1;4;10;inf", "0.1;0.05;0.01"), "markdown",
             ["--format", "markdown", "--dof", "1;2;5;30;inf", "--f1-dof", "1;4;10;inf",
              "--p", "0.1;0.05;0.01"]),
            ("fisher_typed", 2, ("1;10;inf", "2;inf", "0.05"), "html5",
             ["--format", "html5", "--dof", "1;10;inf", "--f1-dof", "2;inf", "--p", "0.05"]),
        ]
        self.open()
        for name, kind, lists, fmt, flags in cases:
            with self.subTest(name):
                self.setUp()
                expected = self.native_table(name, kind, ["--layout", "textbook"] + flags)
                self.pick("test", kind)
                self.pick("table-layout", 1)
                if lists:
                    self.set_value("dof-list", lists[0])
                    self.set_value("column-list", lists[1])
                    self.set_value("probability-list", lists[2])
                self.pick_format(fmt)
                self.set_value("output-file", name + ".txt")
                self.driver.find_element(By.ID, "generate").click()
                self.assertEqual(self.downloaded(name + ".txt"), expected)
                self.pick("table-layout", 0)

    @unittest.skipUnless(CLI, "no native batch tool given")
    def test_exact_csv_is_within_1e15_of_the_batch_tool(self):
        self.open()
        out = os.path.join(self.native, "exact.csv")
        subprocess.run([CLI, "table", "--test", "fisher", "--dof", "1;5;30", "--p",
                        "0.99;0.95;0.5", "--format", "csv", "--output", out], check=False)
        with open(out, "rb") as f:
            native = f.read().decode().splitlines()
        web = self.generate(2, "1;5;30", "0.99;0.95;0.5", "csv", "exact.csv").decode().splitlines()
        self.assertEqual(len(web), len(native))
        self.assertEqual(web[0], native[0])
        for a, b in zip(web[1:], native[1:]):
            va, vb = a.split(","), b.split(",")
            self.assertEqual(va[:3], vb[:3])
            self.assertLessEqual(abs(float(va[3]) - float(vb[3])), 1e-15 * abs(float(vb[3])), (a, b))

    def test_refused_lists_name_the_bad_item(self):
        cases = [
            ("empty_dofs", 0, "dof-list", "", "Error in 1 value: the item is empty", "dof-list"),
            ("bad_second_probability", 0, "probability-list", "0.95;x;0.5", "Error in 2 value: x is not a number",
             "probability-list"),
            ("no_file_name", 0, "output-file", "", "Parameter is empty", "output-file"),
            # The ranges of the batch tool and the table generator: 1 to 1000 degrees of
            # freedom once truncated, P from 0 to 1.
            ("zero_dofs", 0, "dof-list", "5;0.5", "Error in 2 value: 0.5 is not between 1 and 1000",
             "dof-list"),
            ("dofs_beyond_1000", 2, "dof-list", "5;1001", "Error in 2 value: 1001 is not between 1 and 1000",
             "dof-list"),
            ("p_beyond_one", 0, "probability-list", "0.95;1.5", "Error in 2 value: 1.5 is not between 0 and 1",
             "probability-list"),
            ("too_large", 2, "dof-list", ";".join(["1"] * 1500),
             "The table is too large: 11250000 cells, at most 10000000 can be computed. "
             "Please shorten the lists.", "dof-list"),
        ]
        for name, kind, box, value, expected, focus in cases:
            with self.subTest(name):
                self.open()
                self.pick("test", kind)
                self.set_value(box, value)
                self.driver.find_element(By.ID, "generate").click()
                self.assertEqual(self.field_error(focus), expected)
                self.assertEqual(self.js("return document.activeElement.id"), focus)

    def test_cancel_stops_the_table_and_saves_nothing(self):
        # The search alone, as the golden page below was written.
        self.open(query="?workers=2&method=search")
        self.pick("test", 2)
        self.set_value("dof-list", ";".join(str(f) for f in range(1, 200)))
        self.set_value("output-file", "cancelled.html")
        self.driver.find_element(By.ID, "generate").click()
        self.wait_text("table-status", lambda t: t.startswith("F("))
        self.driver.find_element(By.ID, "cancel").click()
        self.assertEqual(self.text("table-status"), "Cancelled: nothing was saved.")
        self.assertTrue(self.driver.find_element(By.ID, "generate").is_enabled())
        # A new table after a cancel is computed by new workers, in full.
        with open(os.path.join(GOLDEN, "fisher-default.html"), "rb") as f:
            expected = f.read()
        self.assertEqual(self.generate(2, "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120",
                                       "0.99;0.95;0.90;0.50;0.10", name="after.html"),
                         expected)
        self.assertFalse(os.path.exists(os.path.join(self.downloads, "cancelled.html")))

    def test_screenshot(self):
        path = os.environ.get("ZAVRILON_WEB_SCREENSHOT")
        if not path:
            self.skipTest("no ZAVRILON_WEB_SCREENSHOT")
        self.driver.set_window_size(900, 1200)
        self.open("#test=student&f1=4&p=0.95")
        self.wait_text("result", lambda t: "=" in t)
        time.sleep(0.3)  # the plot redraws on its new size; a picture, not a check
        self.driver.save_screenshot(path)


class OfflineTest(unittest.TestCase):
    """The page after one visit, with its server gone: from the service worker's cache."""

    def setUp(self):
        self.downloads = tempfile.mkdtemp(prefix="zavrilon-web-offline-")
        self.driver = start_browser(self.downloads)
        # A server of its own: its origin has no worker from the other tests.
        self.server, self.base = serve(SITE)

    def tearDown(self):
        self.driver.quit()
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.downloads, ignore_errors=True)

    def ready(self):
        WebDriverWait(self.driver, WAIT).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))

    def test_the_page_computes_offline_after_one_visit(self):
        self.driver.get(self.base + "index.html")
        self.ready()
        # Installed once its files are cached and it controls the page.
        WebDriverWait(self.driver, WAIT).until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"))
        # With its manifest, the browser can install it as an app.
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        self.server.shutdown()
        self.server.server_close()
        self.driver.get(self.base + "index.html?workers=2#test=fisher&f1=4&f2=5&p=0.95")
        self.ready()
        result = lambda: self.driver.execute_script(
            "return document.getElementById('result').textContent")
        WebDriverWait(self.driver, WAIT).until(lambda d: "=" in result())
        self.assertEqual(result(), "The function is Fisher criterion\r\nP=0.95;  f1=4;  f2=5\r\n"
                                   "The criterion value = 5.192")
        # A table, by the workers, whose script and core also come from the cache.
        self.driver.execute_script("""
            const s = document.getElementById('test'); s.selectedIndex = 0;
            s.dispatchEvent(new Event('change'));
            document.getElementById('output-file').value = 'offline.html';
            document.getElementById('generate').click();""")
        path = os.path.join(self.downloads, "offline.html")
        WebDriverWait(self.driver, WAIT).until(lambda d: os.path.exists(path))
        with open(path, "rb") as f, open(os.path.join(GOLDEN, "student-default-exact.html"),
                                         "rb") as g:
            self.assertEqual(f.read(), g.read())
        self.assertIn("by 2 workers", self.driver.execute_script(
            "return document.getElementById('worker-mode').textContent"))


class UpdateTest(unittest.TestCase):
    """A new build replaces the offline copy at a visit once the old build's pages are shut."""

    def test_a_new_build_is_taken_and_the_old_cache_dropped(self):
        folder = tempfile.mkdtemp(prefix="zavrilon-web-update-")
        site = os.path.join(folder, "site")
        shutil.copytree(SITE, site)
        driver = start_browser(os.path.join(folder, "downloads"))
        server, base = serve(site)
        caches = "const done = arguments[0]; caches.keys().then(done);"
        try:
            driver.get(base + "index.html")
            WebDriverWait(driver, WAIT).until(lambda d: d.execute_script(
                "return navigator.serviceWorker.controller !== null"))
            [old] = driver.execute_async_script(caches)
            # The next build: another page, and so another sw.js.
            with open(os.path.join(site, "index.html"), "a", encoding="utf-8") as f:
                f.write("<!-- the next build -->\n")
            subprocess.run(["cmake", "-DSITE=" + site, "-DIN=" + os.path.join(HERE, "..", "sw.js.in"),
                            "-DOUT=" + os.path.join(site, "sw.js"), "-P",
                            os.path.join(HERE, "..", "OfflineCache.cmake")], check=True)
            # A visit online fetches the new sw.js and caches the new build...
            driver.get("about:blank")
            driver.get(base + "index.html")
            WebDriverWait(driver, WAIT).until(lambda d: d.execute_async_script(
                "const done = arguments[0];"
                "navigator.serviceWorker.getRegistration().then((r) => done(!!r.waiting));"))
            # ...which takes over once no page of the old one is open, and drops its cache.
            old_tab = driver.current_window_handle
            driver.switch_to.new_window("tab")
            new_tab = driver.current_window_handle
            driver.switch_to.window(old_tab)
            driver.close()
            driver.switch_to.window(new_tab)
            driver.get(base + "index.html")
            WebDriverWait(driver, WAIT).until(lambda d: old not in d.execute_async_script(caches))
            self.assertEqual(len(driver.execute_async_script(caches)), 1)
            self.assertIn("the next build", driver.execute_async_script(
                "const done = arguments[0];"
                "fetch('index.html').then((r) => r.text()).then(done, (e) => done(String(e)));"))
        finally:
            driver.quit()
            server.shutdown()
            server.server_close()
            shutil.rmtree(folder, ignore_errors=True)

class SizeTest(unittest.TestCase):
    """What a visitor downloads, compressed as a server does (gzip -9)."""

    @staticmethod
    def compressed(names):
        total = 0
        for name in names:
            with open(os.path.join(SITE, name), "rb") as f:
                total += len(gzip.compress(f.read(), 9))
        return total

    def test_the_page_before_the_core_is_under_100_kb(self):
        # The page is drawn and usable while core.wasm is still on its way.
        names = [n for n in os.listdir(SITE) if n.endswith((".html", ".css", ".js", ".mjs"))]
        self.assertIn("index.html", names)
        self.assertLess(self.compressed(names), 100 * 1024)

    def test_the_whole_site_stays_under_its_size(self):
        # A guard against growth (482 KB now, of which core.wasm 403 and the translations
        # of every language 26); 400 KB is the aim (see the README's web section).
        self.assertLess(self.compressed(os.listdir(SITE)), 520 * 1024)

    @unittest.expectedFailure
    def test_the_whole_site_is_under_400_kb(self):
        # Not met: the core's 50-digit path alone is about 40 % of core.wasm. Once it is,
        # this test passes unexpectedly: drop the mark.
        self.assertLess(self.compressed(os.listdir(SITE)), 400 * 1024)


class HeldCoreHandler(QuietHandler):
    """Holds core.wasm back until its event is set, as a slow network would."""
    release = None

    def do_GET(self):
        if self.path.split("?")[0].endswith("/core.wasm"):
            self.release.wait(WAIT)
        super().do_GET()


class LoadingTest(unittest.TestCase):
    """The page is drawn before its core has arrived, and computes once it has."""

    def test_the_page_is_drawn_while_the_core_is_on_its_way(self):
        release = threading.Event()
        held = type("Held", (HeldCoreHandler,), {"release": release})
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                 functools.partial(held, directory=SITE))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        downloads = tempfile.mkdtemp(prefix="zavrilon-web-loading-")
        driver = start_browser(downloads)
        try:
            base = "http://127.0.0.1:%d/" % server.server_address[1]
            # Not driver.get: the preloaded core holds back the load event, by design.
            driver.execute_cdp_cmd("Page.navigate",
                                   {"url": base + "index.html#test=student&f1=4&p=0.95"})
            WebDriverWait(driver, WAIT).until(lambda d: d.execute_script(
                "return performance.getEntriesByName('first-contentful-paint').length > 0"))
            state = driver.execute_script("""
                const loading = document.getElementById('loading');
                return [document.documentElement.dataset.ready || '', loading.hidden,
                        loading.textContent,
                        document.getElementById('calc').getBoundingClientRect().height > 0];""")
            self.assertEqual(state, ["", False, "Loading the calculator\u2026", True])
            release.set()
            WebDriverWait(driver, WAIT).until(lambda d: d.execute_script(
                "return document.documentElement.dataset.ready === '1'"))
            WebDriverWait(driver, WAIT).until(lambda d: "=" in d.execute_script(
                "return document.getElementById('result').textContent"))
            self.assertIn("The criterion value = 2.776", driver.execute_script(
                "return document.getElementById('result').textContent"))
        finally:
            release.set()
            driver.quit()
            server.shutdown()
            server.server_close()
            shutil.rmtree(downloads, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
