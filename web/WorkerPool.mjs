// The page's workers, each a copy of the core: one for values (a search can take a while,
// and the page stays usable meanwhile), and the table workers, started when a table first
// needs them.

// url: what a worker runs (null: none to be had); count: the table workers wanted;
// compiled: the core's compiled module, which each worker instantiates.
export function workerPool(url, count, compiled) {
  // A started worker, ready once its core runs; null when this browser gives none.
  function start() {
    if (!url || count === 0)
      return Promise.resolve(null);
    return new Promise((resolve) => {
      let worker;
      try {
        worker = new Worker(url);
        worker.postMessage({ type: "core", module: compiled });
      } catch (error) {
        resolve(null);
        return;
      }
      worker.onerror = () => resolve(null);
      worker.onmessage = (event) => resolve(event.data.type === "ready" ? worker : null);
    });
  }

  let pool = null; // a promise of the table workers
  return {
    start,
    // The table workers that started (none where the browser gives none).
    tableWorkers() {
      if (!pool) {
        pool = Promise.all(Array.from({ length: Math.max(1, count) }, start))
            .then((workers) => workers.filter((w) => w));
      }
      return pool;
    },
    // Ends them all (a search in a worker stops only so); the next table starts new ones.
    drop() {
      if (pool)
        pool.then((workers) => workers.forEach((w) => w.terminate()));
      pool = null;
    },
  };
}
