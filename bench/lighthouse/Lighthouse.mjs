#!/usr/bin/env node
// Lighthouse on the web page, as a phone sees it (its default: mobile, throttled), with the
// site served gzipped as a static host serves it. Prints the four categories' scores.
// Usage: node bench/lighthouse/Lighthouse.mjs [build/web/site]   (after scripts/setup lighthouse)
// Debian's chromium (CHROME_PATH, default /usr/bin/chromium); nothing is downloaded.

import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";

import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".css": "text/css", ".json": "application/json", ".wasm": "application/wasm",
  ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json", ".txt": "text/plain",
};

const site = path.resolve(process.argv[2] || "build/web/site");

// The site's files; a path outside it, or one not there, is a 404.
function serve(request, response) {
  const url = new URL(request.url, "http://localhost");
  const name = path.join(site, decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname));
  if (!name.startsWith(site + path.sep) || !fs.existsSync(name) || !fs.statSync(name).isFile()) {
    response.writeHead(404, { "Content-Type": "text/plain" });
    response.end("not found");
    return;
  }
  let body = fs.readFileSync(name);
  const headers = { "Content-Type": kTypes[path.extname(name)] || "application/octet-stream",
                    "Cache-Control": "no-cache" };
  if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
    body = zlib.gzipSync(body, { level: 9 });
    headers["Content-Encoding"] = "gzip";
  }
  response.writeHead(200, headers);
  response.end(body);
}

const server = http.createServer(serve);
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const chrome = await chromeLauncher.launch({
  chromePath: process.env.CHROME_PATH || "/usr/bin/chromium",
  chromeFlags: ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"],
});
try {
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const result = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error" });
  const lhr = result.lhr;
  if (process.env.ZAVRILON_LIGHTHOUSE_JSON)
    fs.writeFileSync(process.env.ZAVRILON_LIGHTHOUSE_JSON, JSON.stringify(lhr));
  for (const category of Object.values(lhr.categories))
    console.log(`${category.title}: ${Math.round(category.score * 100)}`);
  // What keeps a category below 100.
  for (const category of Object.values(lhr.categories)) {
    for (const ref of category.auditRefs) {
      const audit = lhr.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1)
        console.log(`  ${category.title}: ${audit.title} (${audit.displayValue || audit.score})`);
      if (process.env.ZAVRILON_LIGHTHOUSE_DETAILS && audit.score !== null && audit.score < 1)
        console.log(JSON.stringify(audit.details || {}, null, 1).slice(0, 3000));
    }
  }
} finally {
  await chrome.kill();
  server.close();
}
