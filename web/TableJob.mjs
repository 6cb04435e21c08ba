// A table computed by the workers (or by the page where there are none), cell for cell the
// batch tool's: the core plans it, computes each unit and writes the file's bytes.

import { requestJson } from "./Request.mjs";
import { chunkOf, firstUndone, tablePieces } from "./TablePlan.mjs";

// A turn of the page's event loop, for its input and paint between pieces; setTimeout(0)
// waits at least 4 ms once nested, longer than a piece takes.
function nextTask() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
  });
}

// api: CoreApi; pool: WorkerPool; setMode(text): says where the table is computed.
export function tableJobs(api, pool, setMode) {
  let job = null; // the running job: { cancelled, stop, failed }

  // A table's bytes ({bytes}), the core's refusal ({refused}) or null when cancelled.
  // onProgress receives the status texts.
  async function computeTable(kind, dofList, probabilityList, method, tail, format, onProgress) {
    const tableRequest = { kind, dofList, probabilityList, method, tail };
    const units = api.tableSet(tableRequest);
    if (units === 0)
      return { refused: api.message() };
    const m = api.tableProbabilities();
    const mine = { cancelled: false };
    job = mine;
    const done = new Uint8Array(units);
    let finished = 0;
    let first = 0;
    let shown = "";
    const progress = () => {
      first = firstUndone(done, first);
      if (first >= units)
        return;
      const text = api.tableProgress(first * m, finished * m);
      if (text !== shown)
        onProgress(shown = text);
    };
    const store = (begin, end, cells) => {
      api.tableStore(begin, end, cells);
      done.fill(1, begin, end);
      finished += end - begin;
      progress();
    };
    progress();
    const workers = await pool.tableWorkers();
    if (mine.cancelled)
      return null;
    const chunk = chunkOf(units, workers.length);
    if (workers.length === 0) {
      setMode("Tables are computed in this page itself: this browser gives it no workers here.");
      for (let next = 0; next < units;) {
        const end = Math.min(units, next + chunk);
        store(next, end, api.tableCompute(next, end));
        next = end;
        await nextTask();
        if (mine.cancelled)
          return null;
      }
    } else {
      setMode(`Tables are computed by ${workers.length} worker${workers.length > 1 ? "s" : ""}, ` +
              "each with its own copy of the core.");
      // One worker gains nothing from the plan, as one thread of the batch tool's job: runs
      // of units in list order, far fewer messages than single units.
      const planned = workers.length > 1 ? api.tablePlannedUnits() : 0;
      const pieces = tablePieces(units, units <= planned ? api.tableCosts(units) : null, planned,
                                 chunk);
      let next = 0;
      await new Promise((resolve) => {
        let running = 0;
        // The next piece to a worker that is free; the cells go into the page's table at
        // their own places.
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
          pool.drop();
          resolve();
        };
        for (const worker of workers) {
          worker.onerror = fail;
          worker.onmessage = (event) => {
            const d = event.data;
            if (mine.cancelled)
              return;
            if (d.type === "table") {
              // Two pieces at a time, so that a worker has the next at hand when it sends
              // one back rather than waiting for the page's answer.
              feed(worker);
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

  // A textbook's table: exact values, quick, so one worker (or the page) makes it whole
  // with the table job itself.
  async function computeTextbook(kind, rows, columns, alphas, format) {
    const mine = { cancelled: false };
    job = mine;
    const worker = (await pool.tableWorkers())[0];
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

  return {
    computeTable,
    computeTextbook,
    running: () => job !== null,
    finished: () => { job = null; },
    // Stops the job; true when one was running.
    cancel() {
      if (!job)
        return false;
      job.cancelled = true;
      if (job.stop)
        job.stop();
      // A worker in the middle of a search stops only when it is ended.
      pool.drop();
      return true;
    },
  };
}
