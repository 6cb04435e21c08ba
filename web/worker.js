"use strict";
// A table worker: a module instance of its own, which computes the cells of the units it is
// given and sends them back. It runs after the module's text in the same Blob.
const ready = ZavrilonModule();
self.onmessage = async (event) => {
  const core = await ready;
  const job = event.data;
  if (job.type === "words") {
    for (const [source, translation] of job.words)
      core.ccall("zv_set_word", null, ["string", "string", "string"], [job.context, source, translation]);
  } else if (job.type === "value") {
    const args = [job.kind, job.f1, job.f2, job.probability, job.method, job.tail];
    const text = core.ccall("zv_result_text", "string", args.map(() => "number"), args);
    const value = core._zv_number();
    self.postMessage({ type: "value", id: job.id, text, value });
  } else if (job.type === "textbook") {
    const at = core.ccall("zv_textbook_table", "number",
                          ["number", "string", "string", "string", "number"],
                          [job.kind, job.rows, job.columns, job.alphas, job.format]);
    const bytes = core.HEAPU8.slice(at, at + core._zv_count());
    const message = core.UTF8ToString(core._zv_message());
    self.postMessage({ type: "textbook", bytes, message }, [bytes.buffer]);
  } else if (job.type === "table") {
    const units = core.ccall("zv_table_set", "number",
                             ["number", "string", "string", "number", "number"],
                             [job.kind, job.dofList, job.probabilityList, job.method, job.tail]);
    self.postMessage({ type: "table", units });
  } else if (job.type === "units") {
    const m = core._zv_table_probabilities();
    const at = core._zv_table_compute(job.begin, job.end) / 8;
    const cells = core.HEAPF64.slice(at, at + (job.end - job.begin) * m);
    self.postMessage({ type: "units", begin: job.begin, end: job.end, cells }, [cells.buffer]);
  }
};
ready.then(() => self.postMessage({ type: "ready" }),
           (error) => self.postMessage({ type: "failed", message: String(error) }));
