// The page: the calculator, the plot and the table generator over the core (core.js).
// Every number, text and page comes from the core; this file only moves them between the
// form, the address, the workers and the downloads.

import { hashOfParts, partsOfHash } from "./Address.mjs";
import { fill, pickLanguage, translator } from "./Language.mjs";
import { requestJson } from "./Request.mjs";
import { workerCount as workersFor } from "./Workers.mjs";

(async () => {
  const $ = (id) => document.getElementById(id);

  // The module's text runs once here; the same text starts every worker.
  (0, eval)(self.ZAVRILON_CORE_TEXT);
  const core = await ZavrilonModule();

  // How values are found: exact by default, as the window finds them, or by the search alone
  // when its box is ticked or under ?method=search (for pages byte for byte as the search
  // writes them).
  const searchAlone = new URLSearchParams(location.search).get("method") === "search";
  const method = (search) => (search || searchAlone ? 2 : 0);

  const str = (name, args) => core.ccall(name, "string", args.map(() => "number"), args);
  // A call whose one argument is a JSON object of named parts.
  const json = (name, returns, parts) => core.ccall(name, returns, ["string"], [requestJson(parts)]);
  // The request of the settings as the core reads it (the shape zv_check_request answers):
  // tail 0 two-sided, 1 below x, 2 above x, -1 (or one the test lacks) its own.
  const request = (s) => ({ kind: s.kind, f1: s.f1, f2: s.f2, p: s.probability, x: s.x ?? 0,
                            tail: s.tail ?? -1, method: method(s.search) });
  const api = {
    resultText: (s) => json("zv_result_text", "string", request(s)),
    // The window's "P of x" lines; P itself is then core._zv_number().
    probabilityText: (s) => json("zv_probability_text", "string", request(s)),
    // The number, or null when the text is not a number from its first to its last letter.
    parseDouble: (text) =>
      core.ccall("zv_parse_double", "number", ["string"], [text]) ? core._zv_number() : null,
    // The k-th degrees of freedom as the core reads it: the number, or null when refused.
    parseDof: (kind, k, text) =>
      core.ccall("zv_parse_dof", "number", ["number", "number", "string"], [kind, k, text]) === 0
        ? core._zv_number() : null,
    // A request's texts (test, f1, f2, p, x, tail, method) read by the core's parser: the
    // request as numbers ({ok: true, kind, f1, f2, p, x, tail, method}), or the part refused
    // and the core's message ({ok: false, field, message}). asks: value, probability or
    // distribution.
    checkRequest: (parts, asks) =>
      JSON.parse(core.ccall("zv_check_request", "string", ["string", "string"],
                            [JSON.stringify(parts), asks])),
    // A table's list as the batch tool checks it (kind 0 degrees of freedom, 1 P, 2 upper-tail
    // areas): {ok: true, count} or {ok: false, position, message}.
    checkTableList: (text, kind, infinity) =>
      JSON.parse(core.ccall("zv_check_list", "string", ["string", "number", "number"],
                            [text, kind, infinity ? 1 : 0])),
    // A degrees of freedom as the core's texts show it (inf, not Infinity).
    dofText: (v) => (v === Infinity ? "inf" : String(v)),
    dofRange: (kind, k) => [core._zv_dof_range(kind, k, 0), core._zv_dof_range(kind, k, 1)],
    textbookList: (kind, which) => str("zv_textbook_list", [kind, which]),
    // A textbook table's bytes, or null with the message in api.message().
    textbook: (kind, rows, columns, alphas, format) => {
      const at = json("zv_textbook_table", "number", { kind, rows, columns, alphas, format });
      const n = core._zv_count();
      return n > 0 ? core.HEAPU8.slice(at, at + n) : null;
    },
    format: (format, v) => core.ccall("zv_format", "string", ["string", "number"], [format, v]),
    hasSecondDof: (kind) => (core._zv_test_flags(kind) & 1) !== 0,
    hasDofs: (kind) => (core._zv_test_flags(kind) & 8) === 0,
    offersTail: (kind, tail) => (core._zv_test_flags(kind) & (16 << tail)) !== 0,
    mayBeUnboundedAtZero: (kind) => (core._zv_test_flags(kind) & 4) !== 0,
    plotName: (kind) => str("zv_test_name", [kind, 0]),
    reportName: (kind) => str("zv_test_name", [kind, 3]),
    // The area P means for the test: 0 two-sided, 1 below x, 2 above x.
    tail: (kind) => core._zv_test_tail(kind),
    tailOption: (tail) => str("zv_tail_name", [tail, 0]),
    tailName: (tail) => str("zv_tail_name", [tail, 1]),
    option: (kind) => str("zv_test_name", [kind, 1]),
    prepare: (kind, f1, f2) => core._zv_prepare(kind, f1, f2),
    density: (kind, x, f1, f2, norm) => core._zv_density(kind, x, f1, f2, norm),
    peak: (kind, f1, f2) => {
      const height = core._zv_peak(kind, f1, f2);
      return { height, x: core._zv_number() };
    },
    // The plot's model in the core; the canvas draws its scene.
    plotMeasure: (measure) => { core.plotMeasure = measure; },
    plotSize: (w, h, lineHeight) => core._zv_plot_size(w, h, lineHeight),
    plotShow: (s) => json("zv_plot_show", null, request(s)),
    plotResult: (s, value, ofStatistic) =>
      json("zv_plot_result", null,
           Object.assign(request(s), { value, ofStatistic })),
    plotStep: (which) => core._zv_plot_step(which) !== 0,
    plotPress: (x, y, narrow) => core._zv_plot_press(x, y, narrow ? 1 : 0) !== 0,
    plotScene: () => JSON.parse(core.UTF8ToString(core._zv_plot_scene())),
    // tail: 0 two-sided, 1 below x, 2 above x; one the test lacks is its own.
    tableSet: (table) => json("zv_table_set", "number", table),
    message: () => core.UTF8ToString(core._zv_message()),
    tableProgress: (first, done) => str("zv_table_progress", [first, done]),
    tableWrite: (format) => {
      const at = core._zv_table_write(format, -1);
      return core.HEAPU8.slice(at, at + core._zv_count());
    },
  };

  // --- Language: the windows' translations, for the browser's language ---

  const translations = self.ZAVRILON_TRANSLATIONS || {};
  const query = new URLSearchParams(location.search);
  const language = pickLanguage(translations, query.has("lang") ? [query.get("lang")]
                                              : (navigator.languages || [navigator.language]));
  const words = language ? translations[language] : {};
  // The text under context in the page's language, the English source where none is there.
  const tr = translator(words);
  api.tr = tr;
  api.fill = fill;
  // The result text's words, for the page's module and the value worker's.
  const resultWords = Object.entries(words.Result || {});
  for (const [source, translation] of resultWords)
    core.ccall("zv_set_word", null, ["string", "string", "string"], ["Result", source, translation]);
  // The plot's words, for the plot model.
  for (const [source, translation] of Object.entries(words.Plot || {}))
    core.ccall("zv_set_word", null, ["string", "string", "string"], ["Plot", source, translation]);
  if (language) {
    document.documentElement.lang = language.replace("_", "-");
    for (const element of document.querySelectorAll("[data-tr]")) {
      const [context, source] = element.dataset.tr.split("|");
      const translation = tr(context, source);
      if (translation !== source)
        element.textContent = translation.replace(/&(.)/g, "$1");
    }
  }

  const plot = new DensityPlot(api, $("plot"), $("plot-text"));

  // --- Workers ---

  const { count: workerCount, refused: workersRefused } =
    workersFor(query.has("workers") ? query.get("workers") : null, navigator.hardwareConcurrency);
  let workerUrl = null;
  try {
    workerUrl = URL.createObjectURL(new Blob([self.ZAVRILON_CORE_TEXT, "\n", self.ZAVRILON_WORKER_TEXT],
                                             { type: "text/javascript" }));
  } catch (error) {
    workerUrl = null;
  }

  // A started worker, ready once its module runs; null when this browser gives none.
  function startWorker() {
    if (!workerUrl || workerCount === 0)
      return Promise.resolve(null);
    return new Promise((resolve) => {
      let worker;
      try {
        worker = new Worker(workerUrl);
      } catch (error) {
        resolve(null);
        return;
      }
      worker.onerror = () => resolve(null);
      worker.onmessage = (event) => resolve(event.data.type === "ready" ? worker : null);
    });
  }

  let pool = null; // a promise of the table workers
  function tableWorkers() {
    if (!pool) {
      pool = Promise.all(Array.from({ length: Math.max(1, workerCount) }, startWorker))
          .then((workers) => workers.filter((w) => w));
    }
    return pool;
  }
  function dropWorkers() {
    if (pool)
      pool.then((workers) => workers.forEach((w) => w.terminate()));
    pool = null;
  }

  function say(element, text) {
    element.textContent = text;
    element.hidden = text === "";
  }

  // --- The calculator ---

  const form = {
    test: $("test"), f1: $("f1"), f2: $("f2"), p: $("p"), tail: $("tail"), search: $("search"),
    x: $("x"),
  };
  const message = $("message");
  const result = $("result");

  // The tests of the core's registry, built into the menu in the registry's order, each
  // named by its menu's word in the page's language and valued by its name in links.
  const registry = self.ZAVRILON_REGISTRY.tests;
  for (const test of registry) {
    const option = document.createElement("option");
    option.value = test.option;
    option.textContent = tr("MainDialog", test.menuName);
    form.test.append(option);
  }
  // The registry's test of a name, or undefined for one it lacks (a link's, say).
  const testNamed = (name) => registry.find((test) => test.option === name);
  const kindOf = () => { const t = testNamed(form.test.value); return t ? t.kind : -1; };

  // --- A refused field: the core's message under it, and its focus ---

  function markField(box, text) {
    let note = document.getElementById(box.id + "-error");
    if (!note) {
      note = document.createElement("span");
      note.id = box.id + "-error";
      note.className = "message field-error";
      note.setAttribute("role", "alert");
      box.insertAdjacentElement("afterend", note);
    }
    say(note, text);
    box.setAttribute("aria-invalid", "true");
    box.setAttribute("aria-describedby", note.id);
  }

  function clearFields(boxes) {
    for (const box of boxes) {
      if (box.getAttribute("aria-invalid") !== "true")
        continue;
      box.removeAttribute("aria-invalid");
      box.removeAttribute("aria-describedby");
      say(document.getElementById(box.id + "-error"), "");
    }
  }

  // The box of each part of a request, as the core's messages name the parts.
  const boxOfPart = { test: form.test, f1: form.f1, f2: form.f2, p: form.p, alpha: form.p,
                      x: form.x, tail: form.tail, method: form.search };

  // A select's value as typed in a link: an option of its own, so that a bad value is shown
  // as it was given, with its message, until another is picked.
  function showLinked(select, text, known) {
    for (const bad of select.querySelectorAll("option[data-linked]"))
      bad.remove();
    if (known) {
      select.value = known;
      return;
    }
    const option = document.createElement("option");
    option.dataset.linked = "1";
    option.value = "linked:" + text;
    option.textContent = text;
    select.append(option);
    select.value = option.value;
  }

  const linkedText = (select) =>
    select.value.startsWith("linked:") ? select.value.slice("linked:".length) : null;

  // The form's texts as the core's parser names the parts: the degrees of freedom the
  // test has (all of them for a test it lacks, to be shown), P or x as asked.
  function formParts(asks) {
    const test = testNamed(form.test.value);
    const parts = { test: linkedText(form.test) ?? form.test.value };
    const dofs = test ? test.dofs.length : 2;
    if (dofs >= 1)
      parts.f1 = form.f1.value;
    if (dofs >= 2)
      parts.f2 = form.f2.value;
    if (asks === "value")
      parts.p = form.p.value;
    if (asks === "probability")
      parts.x = form.x.value;
    parts.tail = linkedText(form.tail) ?? api.tailOption(Number(form.tail.value));
    if (form.search.checked || searchAlone)
      parts.method = "search";
    return parts;
  }

  // The settings as the core reads them, or null after the refused box shows the core's
  // message and has the focus. asks: value (P is read), probability (x) or distribution.
  function readSettings(asks = "value", quiet = false) {
    say(message, "");
    clearFields(Object.values(boxOfPart));
    const r = api.checkRequest(formParts(asks), asks);
    if (!r.ok) {
      if (quiet)
        return null;
      const box = boxOfPart[r.field] || form.test;
      markField(box, r.message);
      box.focus();
      if (box.select)
        box.select();
      return null;
    }
    return { kind: r.kind, f1: r.f1, f2: r.f2, probability: r.p, x: r.x, tail: r.tail,
             search: r.method === 2 };
  }

  // The tail picked, where the test offers it; otherwise the test's own.
  function chosenTail(kind) {
    const tail = Number(form.tail.value);
    return api.offersTail(kind, tail) ? tail : api.tail(kind);
  }

  // The boxes of the degrees of freedom the test has; a test not in the registry (a bad
  // link's) shows both, with what the link gave.
  function showF2() {
    const test = testNamed(form.test.value);
    const dofs = test ? test.dofs.length : 2;
    form.f1.hidden = $("f1-label").hidden = dofs < 1;
    form.f2.hidden = $("f2-label").hidden = dofs < 2;
    if (!test || linkedText(form.tail) !== null)
      return;
    for (const option of form.tail.options)
      option.disabled = !test.tails.includes(api.tailOption(Number(option.value)));
    if (!api.offersTail(test.kind, Number(form.tail.value)))
      form.tail.value = String(api.tail(test.kind));
  }

  // The value is computed off the page where a worker is to be had, as the window does on
  // its worker thread: a search can take a while, and the page stays usable meanwhile.
  const valueWorker = startWorker().then((worker) => {
    if (worker && resultWords.length > 0)
      worker.postMessage({ type: "words", context: "Result", words: resultWords });
    return worker;
  });
  let valueRequest = 0;
  async function computeValue(s) {
    const worker = await valueWorker;
    if (!worker)
      return { text: api.resultText(s), value: core._zv_number() };
    return new Promise((resolve) => {
      const id = ++valueRequest;
      const listener = (event) => {
        if (event.data.type === "value" && event.data.id === id) {
          worker.removeEventListener("message", listener);
          resolve(event.data);
        }
      };
      worker.addEventListener("message", listener);
      worker.postMessage({ type: "value", id, request: requestJson(request(s)) });
    });
  }

  let busy = false;
  async function calculate() {
    const s = readSettings();
    if (!s || busy)
      return;
    busy = true;
    $("calc").disabled = true;
    try {
      const answer = await computeValue(s);
      result.textContent = answer.text;
      $("copy-value").disabled = false;
      plot.showResult(s, answer.value);
    } finally {
      busy = false;
      $("calc").disabled = false;
    }
  }

  function showPlot() {
    const s = readSettings("distribution");
    if (s)
      plot.show(Object.assign(s, { probability: api.parseDouble(form.p.value) ?? 0.95 }));
  }

  function probabilityFromX() {
    const s = readSettings("probability");
    if (!s)
      return;
    // The window's lines: the settings with x in place of P, then P; the plot shades the
    // p-value's area beyond x.
    $("p-result").textContent = api.probabilityText(s);
    plot.showStatistic(s, s.x, core._zv_number());
  }

  // --- The address: the settings of the form ---

  // The parts as the form holds them, bad ones as typed; the test's own tail is not said.
  function writeAddress() {
    const test = testNamed(form.test.value);
    const parts = formParts("value");
    delete parts.method;
    if (form.x.value !== "")
      parts.x = form.x.value;
    if (test && linkedText(form.tail) === null && Number(form.tail.value) === api.tail(test.kind))
      delete parts.tail;
    if (form.search.checked)
      parts.search = "1";
    const hash = hashOfParts(parts);
    if (location.hash !== hash)
      history.replaceState(null, "", location.pathname + location.search + hash);
  }

  // Fills the form from the address, a bad value as it is given (the core's check then
  // says why); true when it held settings.
  function readAddress() {
    const parts = partsOfHash(location.hash);
    if (!parts)
      return false;
    if ("test" in parts)
      showLinked(form.test, parts.test, testNamed(parts.test) ? parts.test : null);
    for (const key of ["f1", "f2", "p", "x"]) {
      if (key in parts)
        form[key].value = parts[key];
    }
    form.search.checked = parts.search === "1";
    const test = testNamed(form.test.value);
    if ("tail" in parts) {
      const name = parts.tail;
      const code = [0, 1, 2].find((t) => api.tailOption(t) === name ||
                                         (t === 0 && name === "both"));
      const offered = test && code !== undefined && api.offersTail(test.kind, code);
      showLinked(form.tail, name, offered ? String(code) : null);
    } else {
      showLinked(form.tail, "", String(test ? api.tail(test.kind) : 0));
    }
    showF2();
    return true;
  }

  // --- The table generator ---

  const table = {
    dofList: $("dof-list"), probabilityList: $("probability-list"), format: $("table-format"),
    layout: $("table-layout"), columnList: $("column-list"),
    file: $("output-file"), status: $("table-status"), message: $("table-message"),
    generate: $("generate"), cancel: $("cancel"),
  };
  const kExtensions = [".html", ".csv", ".md", ".tex", ".html"];
  // Up to this many units they go longest first, as the batch tool's job plans them.
  const kMaxPlannedUnits = core._zv_table_planned_units();
  const kTypes = ["text/html", "text/csv", "text/markdown", "application/x-tex", "text/html"];
  let job = null;

  // A refusal: under its box, as the calculator's; the table's own message otherwise.
  function refuseTable(text, box) {
    if (box) {
      markField(box, text);
      box.focus();
    } else {
      say(table.message, text);
    }
    return null;
  }

  // The table's bytes, computed by the workers (or by the page where there are none);
  // null when cancelled or refused. onProgress receives the status texts.
  async function computeTable(kind, dofList, probabilityList, search, tail, format, onProgress) {
    const tableRequest = { kind, dofList, probabilityList, method: method(search), tail };
    const units = api.tableSet(tableRequest);
    if (units === 0)
      return { refused: api.message() };
    const m = core._zv_table_probabilities();
    const mine = { cancelled: false };
    job = mine;
    const done = new Uint8Array(units);
    let finished = 0;
    let first = 0;
    let shown = "";
    const progress = () => {
      while (first < units && done[first])
        ++first;
      if (first >= units)
        return;
      const text = api.tableProgress(first * m, finished * m);
      if (text !== shown)
        onProgress(shown = text);
    };
    const store = (begin, end, cells) => {
      core.HEAPF64.set(cells, core._zv_table_room(begin, end) / 8);
      core._zv_table_store(begin, end);
      for (let u = begin; u < end; ++u)
        done[u] = 1;
      finished += end - begin;
      progress();
    };
    progress();
    const workers = await tableWorkers();
    if (mine.cancelled)
      return null;
    // Small pieces, handed out as workers become free, so that long rows do not hold up
    // the end; the cells go into the page's table at their own places.
    const chunk = Math.max(1, Math.floor(units / (Math.max(1, workers.length) * 16)));
    let next = 0;
    if (workers.length === 0) {
      setMode("Tables are computed in this page itself: this browser gives it no workers here.");
      while (next < units) {
        const end = Math.min(units, next + chunk);
        const at = core._zv_table_compute(next, end) / 8;
        const cells = core.HEAPF64.slice(at, at + (end - next) * m);
        store(next, end, cells);
        next = end;
        await new Promise((r) => setTimeout(r, 0));
        if (mine.cancelled)
          return null;
      }
    } else {
      setMode(`Tables are computed by ${workers.length} worker${workers.length > 1 ? "s" : ""}, ` +
              "each with its own copy of the core.");
      // Up to a size where planning pays, single units, the longest first by the core's
      // estimate; beyond it, runs of units in list order.
      const pieces = [];
      if (units <= kMaxPlannedUnits) {
        const at = core._zv_table_costs() / 8;
        const costs = core.HEAPF64.slice(at, at + units);
        const order = Array.from({ length: units }, (_, u) => u);
        order.sort((a, b) => costs[b] - costs[a] || a - b);
        for (const u of order)
          pieces.push([u, u + 1]);
      } else {
        for (let u = 0; u < units; u += chunk)
          pieces.push([u, Math.min(units, u + chunk)]);
      }
      await new Promise((resolve) => {
        let running = 0;
        const feed = (worker) => {
          if (mine.cancelled)
            return;
          if (next >= pieces.length) {
            if (running === 0)
              resolve();
            return;
          }
          const [begin, end] = pieces[next++];
          worker.postMessage({ type: "units", begin, end });
          ++running;
        };
        mine.stop = resolve;
        // A worker that dies (out of memory, say) ends the job with a message rather than
        // leaving it waiting for ever.
        const fail = (event) => {
          mine.failed = "The table could not be computed: " + (event.message || "a worker stopped.");
          mine.cancelled = true;
          dropWorkers();
          resolve();
        };
        for (const worker of workers) {
          worker.onerror = fail;
          worker.onmessage = (event) => {
            const d = event.data;
            if (mine.cancelled)
              return;
            if (d.type === "table") {
              feed(worker);
            } else if (d.type === "units") {
              --running;
              store(d.begin, d.end, d.cells);
              feed(worker);
            }
          };
          worker.postMessage({ type: "table", request: requestJson(tableRequest) });
        }
      });
      if (mine.failed)
        return { refused: mine.failed };
      if (mine.cancelled)
        return null;
    }
    onProgress("");
    return { bytes: api.tableWrite(format) };
  }

  function setMode(text) {
    $("worker-mode").textContent = text;
  }

  // A textbook's table: exact values, quick, so one worker (or the page) makes it whole
  // with the table job itself.
  async function computeTextbook(kind, rows, columns, alphas, format) {
    const mine = { cancelled: false };
    job = mine;
    const worker = (await tableWorkers())[0];
    if (mine.cancelled)
      return null;
    if (!worker) {
      const bytes = api.textbook(kind, rows, columns, alphas, format);
      return bytes ? { bytes } : { refused: api.message() };
    }
    const answer = await new Promise((resolve) => {
      mine.stop = () => resolve(null);
      worker.onmessage = (event) => resolve(event.data);
      worker.postMessage({ type: "textbook",
                           request: requestJson({ kind, rows, columns, alphas, format }) });
    });
    if (!answer || mine.cancelled)
      return null;
    return answer.bytes.length > 0 ? { bytes: answer.bytes } : { refused: answer.message };
  }

  // The window's words for the bad item, then the core's reason.
  const badItem = (r) =>
    fill(tr("TableGenerator", "Error in %1 value"), [r.position + 1]) + ": " + r.message;

  async function generate() {
    say(table.message, "");
    clearFields([table.dofList, table.probabilityList, table.columnList, table.file]);
    if (job)
      return;
    const kind = kindOf();
    // A test or tail the core refuses (a link's) is shown by the calculator's check.
    if (kind < 0 || linkedText(form.tail) !== null)
      return readSettings();
    const textbook = table.layout.selectedIndex === 1;
    // The lists are checked as the batch tool checks them; a test without degrees of
    // freedom has one row and no list.
    let r = api.hasDofs(kind) ? api.checkTableList(table.dofList.value, 0, textbook) : null;
    if (r && !r.ok)
      return refuseTable(badItem(r), table.dofList);
    r = api.checkTableList(table.probabilityList.value, textbook ? 2 : 1, textbook);
    if (!r.ok)
      return refuseTable(badItem(r), table.probabilityList);
    if (textbook && api.hasSecondDof(kind) &&
        !(r = api.checkTableList(table.columnList.value, 0, true)).ok)
      return refuseTable(badItem(r), table.columnList);
    const name = table.file.value.trim();
    if (name === "")
      return refuseTable(tr("TableGenerator", "Parameter is empty"), table.file);
    table.generate.disabled = true;
    table.cancel.disabled = false;
    const format = table.format.selectedIndex;
    try {
      const out = textbook
          ? await computeTextbook(kind, table.dofList.value, table.columnList.value,
                                  table.probabilityList.value, format)
          : await computeTable(kind, table.dofList.value, table.probabilityList.value,
                               form.search.checked, Number(form.tail.value), format,
                               (text) => { table.status.textContent = text; });
      if (!out)
        return;
      if (out.refused)
        return refuseTable(out.refused, table.dofList);
      // The browser saves into its own downloads folder, under the name alone.
      const saved = download(out.bytes, name, kTypes[format]);
      table.status.textContent = `Saved ${saved}, ${out.bytes.length} bytes.`;
    } finally {
      job = null;
      table.generate.disabled = false;
      table.cancel.disabled = true;
    }
  }

  function download(bytes, name, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name.replace(/^.*[\\/]/, "") || "table";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    return a.download;
  }

  function cancel() {
    if (!job)
      return;
    job.cancelled = true;
    if (job.stop)
      job.stop();
    // A worker in the middle of a search stops only when it is ended.
    dropWorkers();
    table.status.textContent = "Cancelled: nothing was saved.";
  }

  // --- Copy: the result as shown, and the link of the settings ---

  async function copy(text) {
    const status = $("copy-status");
    try {
      await navigator.clipboard.writeText(text);
      status.textContent = "Copied.";
    } catch (error) {
      // Without the clipboard (no permission, say), the text selected to copy by hand.
      const box = document.createElement("textarea");
      box.value = text;
      document.body.append(box);
      box.select();
      const copied = document.execCommand && document.execCommand("copy");
      box.remove();
      status.textContent = copied ? "Copied." : "Could not copy: " + error;
    }
  }

  // --- Wiring ---

  $("value-form").addEventListener("submit", (e) => { e.preventDefault(); calculate(); });
  $("show-plot").addEventListener("click", showPlot);
  $("copy-value").addEventListener("click", () => copy(result.textContent));
  $("copy-link").addEventListener("click", () => { writeAddress(); copy(location.href); });
  $("x-form").addEventListener("submit", (e) => { e.preventDefault(); probabilityFromX(); });
  $("table-form").addEventListener("submit", (e) => { e.preventDefault(); generate(); });
  table.cancel.addEventListener("click", cancel);
  // Picking a test gives its own tail, so P never silently changes its meaning.
  form.test.addEventListener("change", () => {
    const test = testNamed(form.test.value);
    if (test) {
      showLinked(form.test, "", test.option);
      showLinked(form.tail, "", String(api.tail(test.kind)));
    }
    showF2();
  });
  form.tail.addEventListener("change", () => {
    if (linkedText(form.tail) === null)
      showLinked(form.tail, "", form.tail.value);
  });
  for (const box of Object.values(form)) {
    box.addEventListener("input", writeAddress);
    box.addEventListener("change", writeAddress);
  }
  table.format.addEventListener("change", () => {
    const i = table.format.selectedIndex;
    table.file.value = table.file.value.replace(/\.(html|csv|md|tex)$/i, kExtensions[i]);
  });
  // A textbook's own lists while its layout is chosen; the lists typed before come back
  // with the program's layout.
  let typedLists = null;
  function showLayout() {
    const kind = Math.max(0, kindOf());
    const textbook = table.layout.selectedIndex === 1;
    if (textbook) {
      if (!typedLists)
        typedLists = [table.dofList.value, table.probabilityList.value];
      table.dofList.value = api.textbookList(kind, 0);
      table.columnList.value = api.textbookList(kind, 1);
      table.probabilityList.value = api.textbookList(kind, 2);
    } else if (typedLists) {
      [table.dofList.value, table.probabilityList.value] = typedLists;
      typedLists = null;
    }
    const columns = textbook && api.hasSecondDof(kind);
    table.columnList.hidden = !columns;
    $("column-label").hidden = !columns;
    table.probabilityList.labels[0].textContent = textbook ? "Upper-tail areas" : "Probabilities";
  }
  table.layout.addEventListener("change", showLayout);
  form.test.addEventListener("change", () => {
    if (table.layout.selectedIndex === 1)
      showLayout();
  });
  window.addEventListener("hashchange", () => { if (readAddress()) calculate(); });

  setMode((workersRefused ? `workers=${query.get("workers")} is not a whole number: ` : "") +
          (workerUrl && workerCount > 0 ? `Tables are computed by up to ${workerCount} workers.`
                                        : "Tables are computed in this page itself."));
  showF2();
  showLayout();
  $("loading").hidden = true;
  const linked = readAddress();
  plot.show(readSettings("value", true) || { kind: 0, f1: 4, f2: 5, probability: 0.95, tail: 0 });
  if (linked) {
    // A link computes what it gives: the value of its P, and P of its x.
    await calculate();
    if (form.x.value !== "")
      probabilityFromX();
  } else {
    writeAddress();
  }

  // For the tests and the benchmark.
  window.zavrilon = { api, core, computeTable, workers: tableWorkers, readyAt: performance.now() };
  document.documentElement.dataset.ready = "1";
})().catch((error) => {
  const loading = document.getElementById("loading");
  loading.hidden = false;
  loading.textContent = "The calculator could not start: " + error;
});
