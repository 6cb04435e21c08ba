// The page in its language: the windows' translations handed to the core (for its result
// and plot texts) and put into the page's marked elements (data-tr="context|source" for the
// text, data-tr-label for an accessible name alone), with the windows' access keys.

import { accessLabel } from "./Language.mjs";

// The marked elements' texts and access keys from tr; a key another element has already
// is left out, so that each key reaches one control.
export function translatePage(tr, root = document) {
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
