import assert from "node:assert/strict";
import { test } from "node:test";

import { fill, pickLanguage, translator } from "../Language.mjs";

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
