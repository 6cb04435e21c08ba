// The core's functions as the page calls them. A call that carries a request or a table
// takes one JSON object of named parts (Request.mjs); the small per-test lookups take an
// index. Every number and text comes back from the core; nothing here decides one.

import { requestJson, requestOf } from "./Request.mjs";

// core: the started module; searchAlone: the whole page under ?method=search.
export function coreApi(core, searchAlone) {
  const str = (name, args) => core.ccall(name, "string", args.map(() => "number"), args);
  const json = (name, returns, parts) => core.ccall(name, returns, ["string"], [requestJson(parts)]);
  const request = (s) => requestOf(s, searchAlone);
  return {
    request,
    resultText: (s) => json("zv_result_text", "string", request(s)),
    // The window's "P of x" lines; P itself is then number().
    probabilityText: (s) => json("zv_probability_text", "string", request(s)),
    // What a value means and how others ask it ({meaning, hint}: the batch tool's --explain
    // line, and the note where P looks like a level typed as P).
    valueMeaning: (s, value) =>
      JSON.parse(json("zv_value_meaning", "string", Object.assign(request(s), { value }))),
    // What P of x means, its p-value and how others ask it.
    probabilityMeaning: (s) => json("zv_probability_meaning", "string", request(s)),
    // The number the last call left (a value, P).
    number: () => core._zv_number(),
    // The number, or null when the text is not a number from its first to its last letter.
    parseDouble: (text) =>
      core.ccall("zv_parse_double", "number", ["string"], [text]) ? core._zv_number() : null,
    // A request's texts (test, f1, f2, p, alpha, x, tail, method) read by the core's parser:
    // the request as numbers ({ok: true, kind, f1, f2, p, x, tail, method}), or the part
    // refused and the core's message ({ok: false, field, message}). asks: value,
    // probability or distribution.
    checkRequest: (parts, asks) =>
      JSON.parse(core.ccall("zv_check_request", "string", ["string", "string"],
                            [JSON.stringify(parts), asks])),
    // The power question's texts (design, effect, alpha, power, n, tail, groups, dof,
    // predictors, ratio; the one left out is found) read and answered by the core:
    // {ok: true, unknown, text, number, design, tail, effect, alpha, power, n, n2, total,
    // df1, df2, ncp, critical}, {ok: false, field, message} for the part refused, or
    // {ok: false, field: "", message} when the question has no answer.
    power: (parts) =>
      JSON.parse(core.ccall("zv_power", "string", ["string"], [JSON.stringify(parts)])),
    // An answer of power() made by another copy of the core (a worker), as this one's last,
    // for the power picture; a refusal leaves none.
    powerAnswer: (answer) =>
      core.ccall("zv_power_answer", null, ["string"], [requestJson(answer)]),
    // A table's list as the batch tool checks it (kind 0 degrees of freedom, 1 P, 2 upper-tail
    // areas): {ok: true, count} or {ok: false, position, message}.
    checkTableList: (text, kind, infinity) =>
      JSON.parse(core.ccall("zv_check_list", "string", ["string", "number", "number"],
                            [text, kind, infinity ? 1 : 0])),
    textbookList: (kind, which) => str("zv_textbook_list", [kind, which]),
    // A textbook table's bytes, or null with the message in message().
    textbook: (kind, rows, columns, alphas, format) => {
      const at = json("zv_textbook_table", "number", { kind, rows, columns, alphas, format });
      const n = core._zv_count();
      return n > 0 ? core.HEAPU8.slice(at, at + n) : null;
    },
    hasSecondDof: (kind) => (core._zv_test_flags(kind) & 1) !== 0,
    hasDofs: (kind) => (core._zv_test_flags(kind) & 8) === 0,
    offersTail: (kind, tail) => (core._zv_test_flags(kind) & (16 << tail)) !== 0,
    // The area P means for the test: 0 two-sided, 1 below x, 2 above x.
    tail: (kind) => core._zv_test_tail(kind),
    // The tail α means for the test where none is picked: where the test rejects.
    levelTail: (kind) => core._zv_level_tail(kind),
    tailOption: (tail) => str("zv_tail_name", [tail, 0]),
    tailName: (tail) => str("zv_tail_name", [tail, 1]),
    // A word of the page in its language, for the core's texts (context Result, Plot).
    setWord: (context, source, translation) =>
      core.ccall("zv_set_word", null, ["string", "string", "string"], [context, source, translation]),
    // The plot's model in the core; the canvas draws its scene.
    plotMeasure: (measure) => { core.plotMeasure = measure; },
    plotSize: (w, h, lineHeight) => core._zv_plot_size(w, h, lineHeight),
    plotShow: (s) => json("zv_plot_show", null, request(s)),
    plotResult: (s, value, ofStatistic) =>
      json("zv_plot_result", null, Object.assign(request(s), { value, ofStatistic })),
    plotStep: (which) => core._zv_plot_step(which) !== 0,
    plotPress: (x, y, narrow) => core._zv_plot_press(x, y, narrow ? 1 : 0) !== 0,
    plotScene: () => JSON.parse(core.UTF8ToString(core._zv_plot_scene())),
    // The power section's picture of the last power answer, with the plot's calls, for a
    // DensityPlot of its own (its show draws the answer, or nothing after a refusal).
    powerPlot: {
      plotMeasure: (measure) => { core.plotMeasure = measure; },
      plotSize: (w, h, lineHeight) => core._zv_power_plot_size(w, h, lineHeight),
      plotShow: () => core._zv_power_plot_show(),
      plotStep: (which) => core._zv_power_plot_step(which) !== 0,
      plotPress: (x, y, narrow) => core._zv_power_plot_press(x, y, narrow ? 1 : 0) !== 0,
      plotScene: () => JSON.parse(core.UTF8ToString(core._zv_power_plot_scene())),
    },
    // The table of a request ({kind, method, tail, dofList, probabilityList}): its units, 0
    // when refused (message()).
    tableSet: (table) => json("zv_table_set", "number", table),
    tablePlannedUnits: () => core._zv_table_planned_units(),
    tableProbabilities: () => core._zv_table_probabilities(),
    // The core's estimate of each unit's cost.
    tableCosts: (units) => {
      const at = core._zv_table_costs() / 8;
      return core.HEAPF64.slice(at, at + units);
    },
    // The cells of units begin to end, computed here.
    tableCompute: (begin, end) => {
      const at = core._zv_table_compute(begin, end) / 8;
      return core.HEAPF64.slice(at, at + (end - begin) * core._zv_table_probabilities());
    },
    // Cells computed elsewhere (a worker), into the table at their places.
    tableStore: (begin, end, cells) => {
      core.HEAPF64.set(cells, core._zv_table_room(begin, end) / 8);
      core._zv_table_store(begin, end);
    },
    tableProgress: (first, done) => str("zv_table_progress", [first, done]),
    tableWrite: (format) => {
      const at = core._zv_table_write(format, -1);
      return core.HEAPU8.slice(at, at + core._zv_count());
    },
    message: () => core.UTF8ToString(core._zv_message()),
  };
}
