import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { translator } from "../Language.mjs";
import { pluralText } from "../Translation.mjs";

const words = JSON.parse(readFileSync(new URL("../PageWords.json", import.meta.url), "utf8"));
const one = "Tables are computed by up to %1 worker.";
const other = "Tables are computed by up to %1 workers.";

test("a count takes its language's plural form, English's without translations", () => {
  const byLanguage = (language) => {
    const page = {};
    for (const [source, translations] of Object.entries(words.WebPage))
      page[source] = translations[language];
    return translator({ WebPage: page });
  };
  const cases = [
    [null, translator({}), 1, "Tables are computed by up to 1 worker."],
    [null, translator({}), 16, "Tables are computed by up to 16 workers."],
    ["ru", byLanguage("ru"), 1, "Таблицы вычисляет до 1 рабочего потока."],
    ["ru", byLanguage("ru"), 21, "Таблицы вычисляет до 21 рабочего потока."],
    ["ru", byLanguage("ru"), 3, "Таблицы вычисляют до 3 рабочих потоков."],
    ["ru", byLanguage("ru"), 11, "Таблицы вычисляют до 11 рабочих потоков."],
    ["pt_BR", byLanguage("pt_BR"), 1, "As tabelas são calculadas por até 1 processo de trabalho."],
    ["zh_CN", byLanguage("zh_CN"), 1, "表格最多由 1 个工作线程计算。"],
    // A category the words lack falls back to the other form, never to its key.
    ["ru", translator({}), 3, "Tables are computed by up to 3 workers."],
  ];
  for (const [language, tr, count, expected] of cases)
    assert.equal(pluralText(tr, language, count, one, other), expected, `${language} ${count}`);
});

test("no translation of the page's words carries markup", () => {
  for (const [source, byLanguage] of Object.entries(words.WebPage)) {
    assert.doesNotMatch(source, /[<>]|&[a-z]+;/, source);
    for (const [language, translation] of Object.entries(byLanguage))
      assert.doesNotMatch(translation, /[<>]|&[a-z]+;/, `${language}: ${translation}`);
  }
});
