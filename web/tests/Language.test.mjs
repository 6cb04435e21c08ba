import assert from "node:assert/strict";
import { test } from "node:test";

import { accessLabel, fill, pickLanguage, translator } from "../Language.mjs";

const translations = { de: { Result: { "The criterion value": "Der kritische Wert" } },
                       zh_CN: {}, ru: {} };

test("a language is picked from the translations there are", async (t) => {
  const cases = [
    ["exact", ["de"], "de"],
    ["region_of_a_language", ["de-AT"], "de"],
    ["language_of_a_region", ["zh"], "zh_CN"],
    ["first_there_is", ["fr", "ru", "de"], "ru"],
    ["english_ends_the_search", ["en-GB", "de"], null],
    ["none_there", ["fr"], null],
    ["proto", ["__proto__"], null],
    ["constructor", ["constructor"], null],
    ["empty", [""], null],
  ];
  for (const [name, asked, expected] of cases)
    await t.test(name, () => assert.equal(pickLanguage(translations, asked), expected));
});

test("texts fall back to the English source", () => {
  const tr = translator(translations.de);
  assert.equal(tr("Result", "The criterion value"), "Der kritische Wert");
  assert.equal(tr("Result", "Other"), "Other");
  assert.equal(tr("__proto__", "x"), "x");
  assert.equal(tr("Result", "constructor"), "constructor");
});

test("fill replaces each %n once, from the arguments given", () => {
  assert.equal(fill("between %1 and %2", [1, 1000]), "between 1 and 1000");
  assert.equal(fill("%1 %2 %3", ["%2", "b"]), "%2 b %3");
});

test("a window's label shows without its access-key mark", async (t) => {
  const cases = [
    ["first_letter", "&Tail", "Tail", "t"],
    ["inside", "C&alc", "Calc", "a"],
    ["digit", "f&1", "f1", "1"],
    ["none", "Degrees of freedom", "Degrees of freedom", ""],
    ["escaped_ampersand", "Save && close", "Save & close", ""],
    ["chinese_key_in_brackets", "检验方向(&T)", "检验方向", "t"],
    ["chinese_after_a_symbol", "统计量 x(&X)", "统计量 x", "x"],
    ["chinese_with_dots", "关于(&A)...", "关于...", "a"],
    ["non_latin_key", "&Сторона", "Сторона", "с"],
    ["accented_key", "Á&reas", "Áreas", "r"],
  ];
  for (const [name, label, text, key] of cases)
    await t.test(name, () => assert.deepEqual(accessLabel(label), { text, key }));
});
