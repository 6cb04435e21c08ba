"use strict";
// A table worker: a module instance of its own, which computes the cells of the units it is
// given and sends them back. Its first message is the page's compiled core. A job's
// request comes as the core reads it: JSON of named parts, made by the page.
importScripts("core.js");
let ready = null;
self.onmessage = async (event) => {
  const job = event.data;
  if (job.type === "core") {
    ready = new Promise((resolve, reject) => {
      ZavrilonModule({
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(job.module, imports).then((i) => receive(i, job.module), reject);
          return {};
        },
      }).then(resolve, reject);
    });
    ready.then(() => self.postMessage({ type: "ready" }),
               (error) => self.postMessage({ type: "failed", message: String(error) }));
    return;
  }
  const core = await ready;
  if (job.type === "words") {
    for (const [source, translation] of job.words)
      core.ccall("zv_set_word", null, ["string", "string", "string"], [job.context, source, translation]);
  } else if (job.type === "value") {
    const text = core.ccall("zv_result_text", "string", ["string"], [job.request]);
    const value = core._zv_number();
    self.postMessage({ type: "value", id: job.id, text, value });
  } else if (job.type === "power") {
    const answer = core.ccall("zv_power", "string", ["string"], [job.request]);
    self.postMessage({ type: "power", id: job.id, answer });
  } else if (job.type === "textbook") {
    const at = core.ccall("zv_textbook_table", "number", ["string"], [job.request]);
    const bytes = core.HEAPU8.slice(at, at + core._zv_count());
    const message = core.UTF8ToString(core._zv_message());
    self.postMessage({ type: "textbook", bytes, message }, [bytes.buffer]);
  } else if (job.type === "table") {
    const units = core.ccall("zv_table_set", "number", ["string"], [job.request]);
    self.postMessage({ type: "table", units });
  } else if (job.type === "units") {
    const m = core._zv_table_probabilities();
    const at = core._zv_table_compute(job.begin, job.end) / 8;
    const cells = core.HEAPF64.slice(at, at + (job.end - job.begin) * m);
    self.postMessage({ type: "units", begin: job.begin, end: job.end, cells }, [cells.buffer]);
  }
};
