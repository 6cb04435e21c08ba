// The offline copy: the service worker (sw.js) keeps this build's files, so that the page
// opens and computes without a network after one visit. Not where the browser gives none.
if ("serviceWorker" in navigator && self.isSecureContext) {
  // Each visit online asks for a new build at once, rather than when the browser next
  // thinks of it; a new one takes over once this build's pages are shut.
  navigator.serviceWorker.register("sw.js").then((registration) => registration.update())
      .catch(() => {
        // Without it (or offline) the page works as before.
      });
}
