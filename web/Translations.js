"use strict";
// Build step: the windows' translations (translations/*.ts) and the page's own words
// (PageWords.json: { context: { source: { language: translation } } }) as one script,
//   self.ZAVRILON_TRANSLATIONS = { "de": { "Result": { source: translation } } }.
// The languages are those of the windows: the page's words add none.
// Usage: node Translations.js OUT PAGE_WORDS TS...
const fs = require("fs");
const path = require("path");

const entities = { amp: "&", lt: "<", gt: ">", quot: "\"", apos: "'" };
const text = (s) => s.replace(/&(amp|lt|gt|quot|apos|#(\d+)|#x([0-9a-fA-F]+));/g,
                              (_, name, dec, hex) => dec ? String.fromCodePoint(Number(dec))
                                  : hex ? String.fromCodePoint(parseInt(hex, 16)) : entities[name]);

const [out, pageWords, ...files] = process.argv.slice(2);
// The windows' own contexts, which no part of the page shows: left out, to keep the site small.
const windowsOnly = new Set(["AboutDialog", "Dialog"]);
const all = {};
for (const file of files) {
  const language = path.basename(file, ".ts").replace(/^zavrilon_/, "");
  const contexts = {};
  const xml = fs.readFileSync(file, "utf8");
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = text(/<name>([\s\S]*?)<\/name>/.exec(body)[1]);
    if (windowsOnly.has(name))
      continue;
    const words = contexts[name] || (contexts[name] = {});
    for (const [, message] of body.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation(?![^>]*type="(?:unfinished|obsolete|vanished)")[^>]*>([\s\S]*?)<\/translation>/.exec(message);
      // A translation that is its source says nothing the source does not.
      if (source && translation && translation[1] !== "" && translation[1] !== source[1])
        words[text(source[1])] = text(translation[1]);
    }
  }
  all[language] = contexts;
}
for (const [context, sources] of Object.entries(JSON.parse(fs.readFileSync(pageWords, "utf8")))) {
  if (context === "//")
    continue;
  for (const [source, byLanguage] of Object.entries(sources)) {
    for (const [language, translation] of Object.entries(byLanguage)) {
      if (Object.hasOwn(all, language))
        (all[language][context] ||= {})[source] = translation;
    }
  }
}
fs.writeFileSync(out, "self.ZAVRILON_TRANSLATIONS = " + JSON.stringify(all) + ";\n");
