// The core (core.js, the module's text as a string): run once in the page, and the same
// text for every worker.

// The core's module, ready.
export async function loadCore() {
  (0, eval)(self.ZAVRILON_CORE_TEXT);
  return ZavrilonModule();
}

// The address a worker starts from (the core's text, then the worker's), or null where the
// browser gives no Blob address.
export function coreWorkerUrl() {
  try {
    return URL.createObjectURL(new Blob([self.ZAVRILON_CORE_TEXT, "\n", self.ZAVRILON_WORKER_TEXT],
                                        { type: "text/javascript" }));
  } catch (error) {
    return null;
  }
}
