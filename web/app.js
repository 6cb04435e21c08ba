// The page: the calculator, P of x, the plot and the table generator over the core. Every
// number, text and page comes from the core; the modules only move them between the form,
// the address, the workers and the downloads. This file starts them.

import { coreApi } from "./CoreApi.mjs";
import { coreWorkerUrl, loadCore } from "./CoreLoader.mjs";
import { calculator } from "./Calculator.mjs";
import { copy } from "./Copy.mjs";
import { fill, pickLanguage, translator } from "./Language.mjs";
import { linkAddress } from "./LinkAddress.mjs";
import { DensityPlot } from "./PlotView.mjs";
import { startPower } from "./PowerForm.mjs";
import { keepAddressOnSectionLinks } from "./SectionLinks.mjs";
import { probabilityOfX } from "./ProbabilityOfX.mjs";
import { methodCode } from "./Request.mjs";
import { tableGenerator } from "./TableGenerator.mjs";
import { tableJobs } from "./TableJob.mjs";
import { themeSwitch } from "./Theme.mjs";
import { applyLanguage, kCoreContexts, pluralText } from "./Translation.mjs";
import { workerPool } from "./WorkerPool.mjs";
import { workerCount as workersFor } from "./Workers.mjs";

// The page's words, known before the core is: the loading and start-up lines need them.
const query = new URLSearchParams(location.search);
const translations = self.ZAVRILON_TRANSLATIONS || {};
const language = pickLanguage(translations, query.has("lang") ? [query.get("lang")]
                                            : (navigator.languages || [navigator.language]));
const words = language ? translations[language] : {};
const tr = translator(words);

(async () => {
  const $ = (id) => document.getElementById(id);
  // The theme before anything is drawn, while the core loads.
  themeSwitch($("theme"));
  $("loading").textContent = tr("WebPage", "Loading the calculator…");
  const { core, compiled } = await loadCore();
  // Exact values by default, as the window finds them; the search alone under
  // ?method=search (or its box ticked).
  const searchAlone = query.get("method") === "search";
  const api = coreApi(core, searchAlone);

  // The windows' translations, for the browser's language (or ?lang=).
  const resultWords = applyLanguage(api, tr, words, language);

  const plot = new DensityPlot(api, $("plot"), $("plot-text"));

  const { count: workerCount, refused: workersRefused } =
    workersFor(query.has("workers") ? query.get("workers") : null, navigator.hardwareConcurrency);
  const workerUrl = coreWorkerUrl();
  const pool = workerPool(workerUrl, workerCount, compiled);
  const valueWorker = pool.start().then((worker) => {
    if (worker && resultWords.length > 0)
      worker.postMessage({ type: "words", context: "Result", words: resultWords });
    // The power answer and its refusals are made in the worker too.
    for (const context of kCoreContexts) {
      if (worker && words[context])
        worker.postMessage({ type: "words", context, words: Object.entries(words[context]) });
    }
    return worker;
  });
  const setMode = (text) => { $("worker-mode").textContent = text; };

  const calc = calculator({ api, plot, valueWorker, registry: self.ZAVRILON_REGISTRY.tests,
                            searchAlone, tr });
  const probabilityFromX = probabilityOfX(api, calc, plot);
  const address = linkAddress(api, calc);
  const jobs = tableJobs(api, pool, setMode);
  tableGenerator({ api, calc, jobs, formats: self.ZAVRILON_REGISTRY.formats, searchAlone, tr });
  keepAddressOnSectionLinks();
  const power = startPower({ api, tr, designs: self.ZAVRILON_REGISTRY.powerDesigns,
                            worker: valueWorker });

  $("copy-value").addEventListener("click", () => copy(calc.result.textContent, $("copy-status"), tr));
  $("copy-link").addEventListener("click", () => {
    address.write();
    copy(location.href, $("copy-status"), tr);
  });
  window.addEventListener("hashchange", () => { if (address.read()) calc.calculate(); });

  const refusedWorkers = workersRefused
      ? fill(tr("WebPage", "workers=%1 is not a whole number: "), [query.get("workers")]) : "";
  setMode(refusedWorkers +
          (workerUrl && workerCount > 0
              ? pluralText(tr, language, workerCount, "Tables are computed by up to %1 worker.",
                           "Tables are computed by up to %1 workers.")
              : tr("WebPage", "Tables are computed in this page itself.")));
  calc.showF2();
  $("loading").hidden = true;
  const linked = address.read();
  plot.show(calc.readSettings("value", true) || { kind: 0, f1: 4, f2: 5, probability: 0.95, tail: 0 });
  if (linked) {
    // A link computes what it gives: the value of its P, and P of its x.
    await calc.calculate();
    if (calc.form.x.value !== "")
      probabilityFromX();
  } else {
    address.write();
  }

  // For the tests and the benchmark.
  const computeTable = (kind, dofList, probabilityList, search, tail, format = 0,
                        onProgress = () => {}) =>
    jobs.computeTable(kind, dofList, probabilityList, methodCode(search, searchAlone), tail,
                      format, onProgress);
  window.zavrilon = { api, core, computeTable, workers: pool.tableWorkers, power,
                      readyAt: performance.now() };
  document.documentElement.dataset.ready = "1";
})().catch((error) => {
  const loading = document.getElementById("loading");
  loading.hidden = false;
  loading.textContent = fill(tr("WebPage", "The calculator could not start: %1"), [error]);
});
