import assert from "node:assert/strict";
import { afterEach, test } from "node:test";

import { compileCore } from "../CoreLoader.mjs";

// The smallest module: one exported function, answer() = 42.
const kWasm = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7f,
  0x03, 0x02, 0x01, 0x00, 0x07, 0x0a, 0x01, 0x06, 0x61, 0x6e, 0x73, 0x77, 0x65, 0x72, 0x00,
  0x00, 0x0a, 0x06, 0x01, 0x04, 0x00, 0x41, 0x2a, 0x0b,
]);

const realFetch = globalThis.fetch;
afterEach(() => { globalThis.fetch = realFetch; });

// fetch answering every request with body, status and content type; the URLs asked.
function serve(body, status, type) {
  const asked = [];
  globalThis.fetch = async (url) => {
    asked.push(url);
    return new Response(body, { status, headers: { "Content-Type": type } });
  };
  return asked;
}

async function answer(compiled) {
  const instance = await WebAssembly.instantiate(compiled);
  return instance.exports.answer();
}

test("the core compiles however the server names .wasm", async (t) => {
  const cases = [
    ["application_wasm_streams", "application/wasm", 1],
    // Streaming refuses another type: the bytes are fetched again and compiled whole.
    ["octet_stream_whole", "application/octet-stream", 2],
    ["text_plain_whole", "text/plain", 2],
  ];
  for (const [name, type, fetches] of cases) {
    await t.test(name, async () => {
      const asked = serve(kWasm, 200, type);
      assert.equal(await answer(await compileCore("core.wasm")), 42);
      assert.deepEqual(asked, Array(fetches).fill("core.wasm"));
    });
  }
});

test("a missing core is an error that names it, not a module", async () => {
  serve("not found", 404, "text/plain");
  await assert.rejects(compileCore("core.wasm"), /core\.wasm: 404/);
});

test("bytes that are no module are refused", async () => {
  serve("<html>", 200, "text/html");
  await assert.rejects(compileCore("core.wasm"), WebAssembly.CompileError);
});
