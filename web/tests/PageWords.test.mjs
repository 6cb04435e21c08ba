import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { test } from "node:test";

import { accessLabel } from "../Language.mjs";

const here = new URL(".", import.meta.url);
const words = JSON.parse(readFileSync(new URL("../PageWords.json", here), "utf8"));
const languages = readdirSync(new URL("../../translations/", here))
    .filter((name) => /^zavrilon_.*\.ts$/.test(name))
    .map((name) => name.replace(/^zavrilon_|\.ts$/g, ""));

test("the page's own words are in every language the windows have, and only those", () => {
  assert.ok(languages.length >= 6);
  for (const [context, sources] of Object.entries(words)) {
    if (context === "//")
      continue;
    for (const [source, byLanguage] of Object.entries(sources))
      assert.deepEqual(Object.keys(byLanguage).sort(), [...languages].sort(), source);
  }
});

test("a translation keeps its source's access key, or has none where the source has none",
     () => {
  for (const [source, byLanguage] of Object.entries(words.WebPage)) {
    const keyed = accessLabel(source).key !== "";
    for (const [language, translation] of Object.entries(byLanguage)) {
      const { text, key } = accessLabel(translation);
      assert.equal(key !== "", keyed, `${language}: ${translation}`);
      assert.ok(!text.includes("&") && !/\(\w\)$/.test(text), `${language}: ${translation}`);
    }
  }
});

test("a translation fills in what its source fills in", () => {
  const places = (text) => [...text.matchAll(/%[1-9]/g)].map((m) => m[0]).sort().join();
  for (const [source, byLanguage] of Object.entries(words.WebPage)) {
    for (const [language, translation] of Object.entries(byLanguage))
      assert.equal(places(translation), places(source), `${language}: ${translation}`);
  }
});
