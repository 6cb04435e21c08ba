// The page's language: one of the windows' translations, picked from the languages asked
// for (?lang= or the browser's), and the texts in it.

// The key of translations for the first language asked that it has, or null for English (or
// none there). Only its own keys count: ?lang=__proto__ names no language.
export function pickLanguage(translations, asked) {
  const has = (key) => Object.hasOwn(translations, key);
  for (const tag of asked) {
    const t = String(tag || "").replace("-", "_");
    const base = t.split("_")[0];
    const match = has(t) ? t : has(base) ? base
        : Object.keys(translations).find((k) => k.split("_")[0] === base);
    if (match)
      return match;
    if (base === "en")
      return null;
  }
  return null;
}

// The text under context in words (a language's translations), the English source where
// none is there.
export function translator(words) {
  return (context, source) =>
    (Object.hasOwn(words, context) && Object.hasOwn(words[context], source) &&
     words[context][source]) || source;
}

// %1 to %9 filled in one pass, as the windows fill them.
export function fill(pattern, args) {
  return pattern.replace(/%([1-9])/g, (all, n) => (n <= args.length ? String(args[n - 1]) : all));
}

// A window's label as the page shows it: the text without its access-key mark, and the key
// (lower case; "" for none). "&Tail" is Tail with t; a Chinese label's key follows it in
// brackets, "检验方向(&T)", which the page shows as 检验方向 alone; "&&" is one &.
export function accessLabel(label) {
  let key = "";
  let text = String(label).replace(/[ \t]*\(&([^&\s])\)/, (all, k) => {
    key = k;
    return "";
  });
  text = text.replace(/&(.)/g, (all, c) => {
    if (c !== "&" && !key)
      key = c;
    return c;
  });
  return { text, key: key.toLowerCase() };
}
