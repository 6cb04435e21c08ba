// The page in its language: the windows' translations handed to the core (for its result
// and plot texts) and put into the page's marked elements (data-tr="context|source").

// api: CoreApi; words: the language's translations ({} for English); language: its key.
// The result's words, which the value worker is given too.
export function applyLanguage(api, tr, words, language) {
  const resultWords = Object.entries(words.Result || {});
  for (const [source, translation] of resultWords)
    api.setWord("Result", source, translation);
  for (const [source, translation] of Object.entries(words.Plot || {}))
    api.setWord("Plot", source, translation);
  if (language) {
    document.documentElement.lang = language.replace("_", "-");
    for (const element of document.querySelectorAll("[data-tr]")) {
      const [context, source] = element.dataset.tr.split("|");
      const translation = tr(context, source);
      if (translation !== source)
        element.textContent = translation.replace(/&(.)/g, "$1");
    }
    // A control named by its accessible name alone (data-tr-label).
    for (const element of document.querySelectorAll("[data-tr-label]")) {
      const [context, source] = element.dataset.trLabel.split("|");
      element.setAttribute("aria-label", tr(context, source));
    }
  }
  return resultWords;
}
