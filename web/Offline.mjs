// The offline copy: the service worker (sw.js) keeps this build's files, so that the page
// opens and computes without a network after one visit. Not where the browser gives none.
if ("serviceWorker" in navigator && self.isSecureContext) {
  navigator.serviceWorker.register("sw.js").catch(() => {
    // Without it the page works as before, online.
  });
}
