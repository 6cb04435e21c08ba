// The core: core.wasm compiled once, as it arrives, then an instance for the page and one for
// each worker from the same compiled module (a worker is handed the module, not the bytes,
// and does not compile it again). core.js, its glue, defines ZavrilonModule.

// The compiled module of url. A server that does not name .wasm application/wasm refuses
// the streaming compile; the bytes are then compiled whole.
export async function compileCore(url = "core.wasm") {
  const fetched = () => fetch(url, { credentials: "same-origin" }).then((response) => {
    if (!response.ok)
      throw new Error(`${url}: ${response.status} ${response.statusText}`);
    return response;
  });
  if (typeof WebAssembly.compileStreaming === "function") {
    try {
      return await WebAssembly.compileStreaming(fetched());
    } catch (error) {
      if (!(error instanceof TypeError))
        throw error;
    }
  }
  return WebAssembly.compile(await (await fetched()).arrayBuffer());
}

// An instance of the core over a compiled module: the glue's module object, ready.
export function instantiateCore(ZavrilonModule, compiled) {
  return new Promise((resolve, reject) => {
    ZavrilonModule({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled),
                                                         reject);
        return {};
      },
    }).then(resolve, reject);
  });
}

// The page's core, ready, and the compiled module its workers start from.
export async function loadCore() {
  const compiled = await compileCore();
  return { core: await instantiateCore(self.ZavrilonModule, compiled), compiled };
}

// The script a worker starts from, or null where the browser gives no workers.
export function coreWorkerUrl() {
  return typeof Worker === "function" ? "worker.js" : null;
}
