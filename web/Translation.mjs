// The page in its language: the windows' translations handed to the core (for its result
// and plot texts) and put into the page's marked elements (data-tr="context|source" for the
// text, data-tr-label for an accessible name alone), with the windows' access keys.

import { accessLabel, fill } from "./Language.mjs";

// A paragraph's English source: its text, each child element as %1, %2… in order, spaces
// as one.
export function proseSource(element) {
  let n = 0;
  const parts = [...element.childNodes].map((node) =>
    node.nodeType === 1 ? `%${++n}` : node.nodeType === 3 ? node.textContent : "");
  return parts.join("").replace(/\s+/g, " ").trim();
}

// A paragraph (data-tr-prose="context") in its language: the translation's text, with the
// paragraph's own child elements (code, links) put back where its %1, %2… are, so that no
// markup is ever in a translation.
export function translateProse(tr, root = document) {
  for (const element of root.querySelectorAll("[data-tr-prose]")) {
    const source = element.dataset.trSource || (element.dataset.trSource = proseSource(element));
    const translation = tr(element.dataset.trProse, source);
    if (translation === source)
      continue;
    const children = [...element.children];
    const nodes = translation.split(/(%[1-9])/).map((piece) => {
      const child = /^%[1-9]$/.test(piece) ? children[Number(piece[1]) - 1] : null;
      return child || document.createTextNode(piece);
    });
    element.replaceChildren(...nodes);
  }
}

// count's form of a text with plural forms: the source for "one" or "other", and for a
// language's other categories (few, many…) the "other" source with " (few)" after it.
export function pluralText(tr, language, count, one, other) {
  const category = new Intl.PluralRules((language || "en").replace("_", "-")).select(count);
  const source = category === "one" ? one
      : category === "other" ? other : `${other} (${category})`;
  const text = tr("WebPage", source);
  return fill(text === source && source !== one && source !== other ? tr("WebPage", other)
                                                                      : text, [count]);
}

// The marked elements' texts and access keys from tr; a key another element has already
// is left out, so that each key reaches one control.
export function translatePage(tr, root = document) {
  translateProse(tr, root);
  const taken = new Set();
  for (const element of root.querySelectorAll("[data-tr]")) {
    const [context, source] = element.dataset.tr.split("|");
    const { text, key } = accessLabel(tr(context, source));
    element.textContent = text;
    // A label's key goes to its control; an option takes none.
    const control = element.control || element;
    if (key && !taken.has(key) && control.tagName !== "OPTION" && control.tagName !== "PRE") {
      control.accessKey = key;
      taken.add(key);
    }
  }
  for (const element of root.querySelectorAll("[data-tr-label]")) {
    const [context, source] = element.dataset.trLabel.split("|");
    const text = accessLabel(tr(context, source)).text;
    element.setAttribute("aria-label", text);
    if (element.hasAttribute("title"))
      element.title = text;
  }
}

// The contexts of the core's words beside Result: its plot, its refusals and its power
// answers (which the value worker makes too).
export const kCoreContexts = ["Plot", "Request", "Power", "PowerDialog"];

// api: CoreApi; words: the language's translations ({} for English); language: its key.
// The result's words, which the value worker is given too.
export function applyLanguage(api, tr, words, language) {
  const resultWords = Object.entries(words.Result || {});
  for (const [source, translation] of resultWords)
    api.setWord("Result", source, translation);
  // The core's messages on refused entries too (Request), and its power answers.
  for (const context of kCoreContexts)
    for (const [source, translation] of Object.entries(words[context] || {}))
      api.setWord(context, source, translation);
  if (language)
    document.documentElement.lang = language.replace("_", "-");
  translatePage(tr);
  return resultWords;
}
