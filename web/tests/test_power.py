#!/usr/bin/python3
"""The page's power section and the calculator's noncentrality in headless Chromium: their
answers against the batch tool's (`zavrilon-cli power`, `value --ncp`), their refusals, and
their settings in the address.

Usage: test_power.py SITE_DIR [unittest options]. ZAVRILON_CLI is the native batch tool to
compare with (those comparisons are skipped when it is not given).
"""

import os
import subprocess
import sys
import tempfile
import shutil
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

import test_page

WAIT = test_page.WAIT
CLI = os.environ.get("ZAVRILON_CLI", "")

# (name, the question as the batch tool's options, the answer the published tables give
# as --number prints it, or None)
CASES = [
    ("two_samples_published", ["--design", "two-sample", "--effect", "0.5", "--power", "0.80"],
     "64"),
    ("anova_published", ["--design", "anova", "--effect", "0.25", "--groups", "4",
                         "--power", "0.80"], "45"),
    ("chi_square_published", ["--design", "goodness-of-fit", "--effect", "0.3", "--dof", "1",
                              "--power", "0.80"], "88"),
    ("large_effect", ["--design", "two-sample", "--effect", "7", "--power", "0.8"], "2"),
    ("power_of_n_one_sided", ["--design", "one-sample", "--effect", "0.4", "--n", "30",
                              "--tail", "upper"], None),
    ("lower_tail_paired", ["--design", "paired", "--effect", "-0.3", "--power", "0.9",
                           "--tail", "lower", "--alpha", "0.01"], None),
    ("unequal_groups", ["--design", "two-sample", "--effect", "0.5", "--power", "0.8",
                        "--ratio", "2"], None),
    ("smallest_effect", ["--design", "contingency", "--dof", "4", "--power", "0.8",
                         "--n", "200"], None),
    ("regression", ["--design", "regression", "--effect", "0.15", "--predictors", "3",
                    "--power", "0.8"], "77"),
    ("alpha_found", ["--design", "one-proportion", "--effect", "0.3", "--power", "0.8",
                     "--n", "100"], None),
    ("two_proportions", ["--design", "two-proportions", "--effect", "0.2", "--n", "150",
                         "--alpha", "0.1"], None),
]


def options_of(args):
    return {args[i][2:]: args[i + 1] for i in range(0, len(args), 2)}


def hash_of(options):
    """The address the section writes for a question: every box, the unknown empty."""
    parts = dict(options)
    for quantity in ("effect", "alpha", "power", "n"):
        parts.setdefault(quantity, "")
    if "alpha" not in options and "" in (parts["effect"], parts["power"], parts["n"]):
        parts["alpha"] = "0.05"
    return "#" + "&".join("power-%s=%s" % (k, v) for k, v in parts.items())


def run_cli(args):
    done = subprocess.run([CLI, "power"] + args, capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


class Page(unittest.TestCase):
    """A browser on the served site, and what the tests ask of the page."""

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.mkdtemp(prefix="zavrilon-web-power-")
        cls.driver = test_page.start_browser(cls.downloads)
        cls.server, cls.base = test_page.serve(test_page.SITE)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def open(self, hash_part="", query=""):
        self.driver.get("about:blank")
        self.driver.get(self.base + "index.html" + query + hash_part)
        WebDriverWait(self.driver, WAIT).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def value(self, element_id):
        return self.js("return document.getElementById(arguments[0]).value", element_id)

    def set_value(self, element_id, value):
        box = self.driver.find_element(By.ID, element_id)
        box.clear()
        if value:
            box.send_keys(value)

    def settle(self):
        """Waits for the power section's question in the worker to be answered."""
        WebDriverWait(self.driver, WAIT).until(
            lambda d: d.execute_script("return !window.zavrilon.power.busy()"))

    def answer(self):
        self.settle()
        return self.js("return window.zavrilon.power.answer()")

    def field_error(self, element_id):
        """The message under a refused box, or None when it is not marked refused."""
        self.settle()
        return self.js(
            "const b = document.getElementById(arguments[0]);"
            "if (b.getAttribute('aria-invalid') !== 'true') return null;"
            "const n = document.getElementById(b.getAttribute('aria-describedby'));"
            "return n && !n.hidden ? n.textContent : '';", element_id)



class PowerTest(Page):
    def test_the_design_box_shows_its_longest_name_whole(self):
        """On a laptop's width the design box is as wide as its longest name, in every
        language (German's are the longest)."""
        size = self.driver.get_window_size()
        self.driver.set_window_size(1280, 800)
        try:
            for lang in ("en", "de", "es", "fr", "pt_BR", "ru", "zh_CN"):
                with self.subTest(lang):
                    self.open(query="?lang=" + lang)
                    box = self.js("""
                        const s = document.getElementById("power-design");
                        const style = getComputedStyle(s);
                        const g = document.createElement("canvas").getContext("2d");
                        g.font = style.font;
                        const longest = Math.max(...[...s.options].map(
                            (o) => g.measureText(o.textContent).width));
                        return { longest, inner: s.clientWidth - parseFloat(style.paddingLeft)
                                                 - parseFloat(style.paddingRight),
                                 right: s.getBoundingClientRect().right,
                                 page: document.documentElement.clientWidth };""")
                    # Room for the longest name beside the box's arrow, inside the page.
                    self.assertGreaterEqual(box["inner"], box["longest"] + 16, box)
                    self.assertLessEqual(box["right"], box["page"], box)
        finally:
            self.driver.set_window_size(size["width"], size["height"])

    def test_answers_are_the_batch_tools(self):
        self.open()
        for name, args, published in CASES:
            with self.subTest(name):
                # A new address is read and answered at once, as a link opened.
                self.js("document.getElementById('power-result').textContent = '';"
                        "location.hash = arguments[0]", hash_of(options_of(args)))
                WebDriverWait(self.driver, WAIT).until(lambda d: self.js(
                    "return document.getElementById('power-result').textContent") != "")
                self.assertEqual(self.value("power-design"), options_of(args)["design"])
                answer = self.answer()
                text = self.js("return document.getElementById('power-result').textContent")
                self.assertEqual(text, answer["text"])
                if published is not None:
                    self.assertEqual(answer["number"], published)
                if not CLI:
                    continue
                status, out, err = run_cli(args)
                self.assertEqual((status, err), (0, ""))
                self.assertEqual(text, out)
                status, out, err = run_cli(args + ["--number"])
                self.assertEqual(answer["number"] + "\n", out)

    def test_a_refused_box_says_why_and_nothing_is_computed(self):
        # (name, address, the box refused, the batch tool's options for the same question)
        cases = [
            ("effect_not_a_number", "#power-design=two-sample&power-effect=abc&power-power=0.8",
             "power-effect", ["--design", "two-sample", "--effect", "abc", "--power", "0.8"]),
            ("power_out_of_range", "#power-design=anova&power-effect=0.25&power-groups=4"
             "&power-power=1.5", "power-power",
             ["--design", "anova", "--effect", "0.25", "--groups", "4", "--power", "1.5"]),
            ("tail_the_test_lacks", "#power-design=anova&power-effect=0.25&power-groups=4"
             "&power-power=0.8&power-tail=lower", "power-tail",
             ["--design", "anova", "--effect", "0.25", "--groups", "4", "--power", "0.8",
              "--tail", "lower"]),
            ("two_left_out", "#power-design=paired&power-effect=0.5&power-power=&power-n=",
             "power-n", ["--design", "paired", "--effect", "0.5"]),
            ("design_unknown", "#power-design=t-test&power-effect=0.5&power-power=0.8",
             "power-design", ["--design", "t-test", "--effect", "0.5", "--power", "0.8"]),
        ]
        for name, hash_part, box, args in cases:
            with self.subTest(name):
                self.open(hash_part)
                message = self.field_error(box)
                self.assertTrue(message, name)
                self.assertEqual(self.answer(), None)
                self.assertEqual(self.js(
                    "return document.getElementById('power-result').textContent"), "")
                # The link's values stay as given, in the address (the calculator's
                # settings after them).
                self.assertTrue(self.js("return location.hash").startswith(hash_part))
                if CLI:
                    # The same words, the parts named without the batch tool's dashes.
                    status, _, err = run_cli(args)
                    self.assertEqual(status, 2)
                    self.assertEqual(err.replace("--", ""), "zavrilon-cli: " + message + "\n")
        # Typed and calculated: the box takes the focus; put right, the answer comes.
        self.open()
        self.set_value("power-effect", "0.5x")
        self.driver.find_element(By.ID, "power-calc").click()
        self.assertIn("not '0.5x'", self.field_error("power-effect"))
        self.assertEqual(self.js("return document.activeElement.id"), "power-effect")
        self.set_value("power-effect", "0.5")
        self.driver.find_element(By.ID, "power-calc").click()
        self.assertEqual(self.field_error("power-effect"), None)
        self.assertEqual(self.answer()["number"], "64")

    def test_without_workers_the_page_answers_itself(self):
        self.open("#power-design=anova&power-effect=0.25&power-groups=4&power-power=0.8",
                  query="?workers=0")
        self.assertEqual(self.answer()["number"], "45")
        self.assertTrue(self.scene()["usable"])

    def test_the_answer_and_its_picture_speak_the_pages_language(self):
        # The window's translations, as the page has them.
        for language in ("de", "zh_CN"):
            for query in ("", "&workers=0"):
                with self.subTest(language=language, workers=query):
                    self.open("#power-design=two-sample&power-effect=0.5&power-power=0.8&power-n=",
                              query="?lang=" + language + query)
                    text = self.answer()["text"]
                    words = self.js("return window.ZAVRILON_TRANSLATIONS[arguments[0]]", language)
                    said = words["PowerDialog"]["n = %1 per group (%2 in all)"]
                    self.assertIn(said.replace("%1", "64").replace("%2", "128"), text)
                    self.assertIn(words["PowerDialog"][
                        "Effect size %1: small %2, medium %3, large %4; %5"].split("%1")[0], text)
                    self.assertIn(words["Power"]["per group"],
                                  self.js("return document.getElementById('power-n-label')"
                                          ".textContent"))
                    self.assertNotIn("Effect size", self.js(
                        "return document.getElementById('power-conventions').textContent"))
                    self.assertNotIn("per group", self.js(
                        "return document.getElementById('power-plot-text').textContent"))
                    # The core's refusal under its box, and why no n reaches the power.
                    self.open("#power-design=two-sample&power-effect=abc&power-power=0.8",
                              query="?lang=" + language + query)
                    refused = self.field_error("power-effect")
                    self.assertIn("abc", refused)
                    self.assertNotIn("must be", refused)
                    self.open("#power-design=two-sample&power-effect=0&power-power=0.8",
                              query="?lang=" + language + query)
                    self.settle()
                    why = self.js("return document.getElementById('power-message').textContent")
                    self.assertTrue(why)
                    self.assertNotIn("no n reaches", why)

    def test_a_question_without_answer_is_said(self):
        self.open("#power-design=two-sample&power-effect=0&power-power=0.8&power-n=")
        self.settle()
        message = self.js("return document.getElementById('power-message').textContent")
        self.assertIn("no n reaches power 0.8", message)
        self.assertEqual(self.answer(), None)

    def test_the_section_speaks_the_pages_language(self):
        # The core's refusal, its reason for no answer and its answer, all in German, from
        # the value worker and from the page itself.
        for query in ("?lang=de", "?lang=de&workers=0"):
            with self.subTest(query):
                self.open("#power-design=two-sample&power-effect=abc&power-power=0.8", query)
                self.assertEqual(self.field_error("power-effect"),
                                 "effect muss eine Zahl (ihr Vorzeichen ist die Seite des "
                                 "Effekts) sein, die Effektstärke d, nicht „abc“")
                self.open("#power-design=two-sample&power-effect=0&power-power=0.8&power-n=",
                          query)
                self.settle()
                self.assertEqual(
                    self.js("return document.getElementById('power-message').textContent"),
                    "ein Effekt von 0 hat bei jedem n die Teststärke α = 0.05: kein n erreicht "
                    "die Teststärke 0.8")
                self.open("#power-design=two-sample&power-effect=0.5&power-power=0.8&power-n=",
                          query)
                text = self.answer()["text"]
                self.assertIn("n = 64 je Gruppe (128 insgesamt)", text)
                self.assertIn("Teststärke 0.8", text)
                self.assertNotIn("smallest", text)
                self.assertEqual(
                    self.js("return document.getElementById('power-result').textContent"), text)

    def test_a_design_shows_its_boxes_and_the_address_keeps_everything(self):
        self.open("#test=fisher&f1=4&f2=5&p=0.95")
        shown = lambda: self.js(
            "return ['groups', 'dof', 'predictors', 'ratio'].filter("
            "(k) => !document.getElementById('power-' + k).hidden)")
        self.assertEqual(shown(), ["ratio"])
        select = "const s = document.getElementById('power-design'); s.value = arguments[0];" \
                 "s.dispatchEvent(new Event('change'));"
        self.js(select, "anova")
        self.assertEqual(shown(), ["groups"])
        self.assertEqual(self.value("power-tail"), "upper")
        self.assertTrue(self.js(
            "return document.querySelector('#power-tail option[value=\"lower\"]').disabled"))
        self.assertIn("f: small 0.1, medium 0.25, large 0.4",
                      self.js("return document.getElementById('power-conventions').textContent"))
        self.set_value("power-groups", "3")
        self.set_value("power-power", "")
        self.set_value("power-n", "20")
        self.driver.find_element(By.ID, "power-calc").click()
        power = self.answer()["number"]
        # The calculator's settings are kept beside the section's, and the calculator's own
        # changes keep the section's.
        self.set_value("p", "0.99")
        hash_part = self.js("return location.hash")
        self.assertEqual(hash_part, "#test=fisher&f1=4&f2=5&p=0.99&power-design=anova"
                         "&power-effect=0.5&power-alpha=0.05&power-power=&power-n=20"
                         "&power-tail=upper&power-groups=3")
        self.open(hash_part)
        self.assertEqual(self.answer()["number"], power)
        self.assertEqual(self.answer()["unknown"], "power")
        self.assertEqual(self.value("p"), "0.99")
        self.assertEqual(self.js("return location.hash"), hash_part)

    def scene(self):
        self.settle()
        return self.js("return window.zavrilon.power.picture.scene")

    def test_the_picture_shades_alpha_and_beta_on_their_sides(self):
        # (name, address, whether the test is two-sided)
        cases = [
            ("one_sample_upper", "#power-design=one-sample&power-effect=0.4&power-n=30"
             "&power-tail=upper", False),
            ("two_samples_two_sided", "#power-design=two-sample&power-effect=0.5"
             "&power-power=0.8", True),
            ("anova", "#power-design=anova&power-effect=0.25&power-groups=4&power-n=20", False),
            ("chi_square", "#power-design=goodness-of-fit&power-effect=0.3&power-dof=2"
             "&power-n=100", False),
        ]
        for name, hash_part, two_sided in cases:
            with self.subTest(name):
                self.open(hash_part)
                scene = self.scene()
                self.assertTrue(scene["usable"])
                self.assertGreater(len(scene["alternative"]), 10)
                self.assertEqual([k["kind"] for k in scene["keys"]],
                                 ["curve", "alternative", "alpha", "beta"])
                # The critical values' columns, and each area's columns against them.
                marks = sorted(m[0] for m in scene["marks"])
                self.assertEqual(len(marks), 2 if two_sided else 1)
                inner, outer = marks[0], marks[-1]
                for kind, outline in zip(scene["areaKinds"], scene["areas"]):
                    xs = outline[0::2]
                    if kind == "alpha" and two_sided:
                        self.assertTrue(max(xs) <= inner + 0.5 or min(xs) >= outer - 0.5, name)
                    elif kind == "alpha":
                        self.assertGreaterEqual(min(xs), outer - 0.5, name)
                    else:
                        self.assertEqual(kind, "beta")
                        self.assertLessEqual(max(xs), outer + 0.5, name)
                        if two_sided:
                            self.assertGreaterEqual(min(xs), inner - 0.5, name)
                # Drawn in their colours: alpha's orange right of the (upper) critical value,
                # beta's blue left of it, just above the axis.
                rgb = lambda x: self.js(
                    "const c = document.getElementById('power-plot');"
                    "const s = c.width / c.clientWidth;"
                    "const y = window.zavrilon.power.picture.scene.axes[3] - 2;"
                    "return Array.from(c.getContext('2d').getImageData(Math.round(arguments[0] * s),"
                    " Math.round(y * s), 1, 1).data)", x)
                r, g, b, _ = rgb(outer + 3)
                self.assertGreater(r, b + 60, (name, r, g, b))
                r, g, b, _ = rgb(outer - 3)
                self.assertGreater(b, r + 60, (name, r, g, b))
                words = self.js("return document.getElementById('power-plot-text').textContent")
                self.assertIn("β = ", words)
                self.assertEqual(self.js("return document.getElementById('power-plot')"
                                         ".getAttribute('aria-label')"), words)
        # A refused question leaves it blank.
        self.open("#power-design=two-sample&power-effect=x&power-power=0.8")
        self.assertFalse(self.scene()["usable"])

    def test_the_pages_section_links_keep_the_address(self):
        hash_part = ("#test=fisher&f1=4&f2=5&p=0.95&power-design=anova&power-effect=0.25"
                     "&power-groups=4&power-power=0.8")
        self.open(hash_part)
        self.settle()
        for section in ("power", "tables", "calculator"):
            with self.subTest(section):
                self.driver.find_element(By.CSS_SELECTOR, 'nav a[href="#%s"]' % section).click()
                self.assertEqual(self.js("return location.hash"), hash_part)
                self.assertEqual(self.js("return document.activeElement.id"), section)
                top = self.js("return document.getElementById(arguments[0])"
                              ".getBoundingClientRect().top", section)
                self.assertLess(abs(top), 2)
        # A link of settings is still an address of its own.
        self.driver.find_element(By.ID, "example-link").click()
        self.assertEqual(self.js("return location.hash"), "#test=fisher&f1=4&f2=5&p=0.95")

    def test_a_calculators_link_stays_as_it_was(self):
        self.open("#test=student&f1=10&p=0.95")
        self.assertEqual(self.js("return location.hash"), "#test=student&f1=10&p=0.95")


class NoncentralityTest(Page):
    """The calculator's noncentrality box (the batch tool's --ncp)."""

    def result(self):
        return WebDriverWait(self.driver, WAIT).until(lambda d: self.js(
            "const r = document.getElementById('result').textContent;"
            "return r.includes('=') ? r : null"))

    def test_values_are_the_batch_tools(self):
        # (name, address, the batch tool's value options)
        cases = [
            ("student_upper", "#test=student&f1=10&ncp=2&p=0.95&tail=upper",
             ["--test", "student", "--f1", "10", "--ncp", "2", "--p", "0.95", "--tail", "upper"]),
            ("student_negative_two_sided", "#test=student&f1=25&ncp=-1.5&p=0.9",
             ["--test", "student", "--f1", "25", "--ncp", "-1.5", "--p", "0.9"]),
            ("chi_square_upper", "#test=chi-square&f1=4&ncp=3&p=0.05&tail=upper",
             ["--test", "chi-square", "--f1", "4", "--ncp", "3", "--p", "0.05", "--tail",
              "upper"]),
            ("fisher", "#test=fisher&f1=3&f2=20&ncp=5&p=0.95",
             ["--test", "fisher", "--f1", "3", "--f2", "20", "--ncp", "5", "--p", "0.95"]),
        ]
        for name, hash_part, args in cases:
            with self.subTest(name):
                self.open(hash_part)
                text = self.result().replace("\r\n", "\n")
                symbol = "λ" if "fisher" in args or "chi-square" in args else "δ"
                self.assertIn(symbol + "=" + args[args.index("--ncp") + 1], text)
                self.assertEqual(self.js("return document.getElementById('ncp-label')"
                                         ".textContent"), "Noncentrality " + symbol)
                self.assertIn(symbol + " = ", self.js(
                    "return document.getElementById('plot-text').textContent"))
                self.assertEqual(self.js("return location.hash"), hash_part)
                if CLI:
                    done = subprocess.run([CLI, "value"] + args, capture_output=True, text=True,
                                          timeout=60)
                    self.assertEqual((done.returncode, done.stderr), (0, ""))
                    self.assertEqual(text + "\n", done.stdout)
        # A noncentrality of 0 is the test itself, to the byte.
        self.open("#test=student&f1=10&p=0.95")
        central = self.result()
        self.open("#test=student&f1=10&ncp=0&p=0.95")
        self.assertEqual(self.result(), central)

    def test_the_box_is_for_the_tests_that_have_the_form(self):
        self.open("#test=student&f1=10&p=0.95")
        pick = "const s = document.getElementById('test'); s.value = arguments[0];" \
               "s.dispatchEvent(new Event('change'));"
        hidden = lambda: self.js("return document.getElementById('ncp').hidden")
        self.assertFalse(hidden())
        self.js(pick, "normal")
        self.assertTrue(hidden())
        self.js(pick, "chi-square")
        self.assertFalse(hidden())
        # Typed, it goes into the address and into the answer.
        self.set_value("ncp", "2.5")
        self.js("document.getElementById('result').textContent = ''")
        self.driver.find_element(By.ID, "calc").click()
        self.assertIn("λ=2.5", self.result())
        self.assertIn("&ncp=2.5&", self.js("return location.hash"))

    def test_a_refused_noncentrality_says_why(self):
        # A link's noncentrality for a test without the form is shown, with the core's reason.
        cases = [
            ("normal_has_none", "#test=normal&ncp=1&p=0.9",
             "ncp is not for the normal test, which has no noncentral form"),
            ("not_a_number", "#test=student&f1=10&ncp=two&p=0.9", "not 'two'"),
            ("out_of_range", "#test=fisher&f1=3&f2=20&ncp=-1&p=0.9", "not '-1'"),
            ("infinite_dofs", "#test=student&f1=inf&ncp=1&p=0.9", "finite degrees of freedom"),
        ]
        for name, hash_part, words in cases:
            with self.subTest(name):
                self.open(hash_part)
                self.assertFalse(self.js("return document.getElementById('ncp').hidden"))
                self.assertIn(words, self.field_error("ncp") or "")
                self.assertNotIn("criterion value",
                                 self.js("return document.getElementById('result').textContent"))
                self.assertEqual(self.js("return location.hash"), hash_part)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    test_page.SITE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
