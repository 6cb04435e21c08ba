// The page's address follows the form, so that a calculation is a link; a link fills the
// form, a bad value as it is given (the core's check then says why).

import { hashReplacing, kLinkedParts, partsOfHash, tailOfName } from "./Address.mjs";
import { linkedText, showLinked } from "./Fields.mjs";

// api: CoreApi; calc: the Calculator.
export function linkAddress(api, calc) {
  const { form, testNamed } = calc;

  // The parts as the form holds them, bad ones as typed; the test's own tail is not said.
  function write() {
    const test = testNamed(form.test.value);
    const parts = calc.formParts("value");
    delete parts.method;
    if (form.x.value !== "")
      parts.x = form.x.value;
    if (test && linkedText(form.tail) === null &&
        Number(form.tail.value) === calc.ownTail(test.kind))
      delete parts.tail;
    if (form.search.checked)
      parts.search = "1";
    // The other sections' parts (the power section's) are kept as they are.
    const hash = hashReplacing(location.hash, parts, (key) => kLinkedParts.includes(key));
    if (location.hash !== hash)
      history.replaceState(null, "", location.pathname + location.search + hash);
  }

  // Fills the form from the address; true when it held settings.
  function read() {
    const parts = partsOfHash(location.hash);
    if (!parts)
      return false;
    if ("test" in parts)
      showLinked(form.test, parts.test, testNamed(parts.test) ? parts.test : null);
    for (const key of ["f1", "f2", "x"]) {
      if (key in parts)
        form[key].value = parts[key];
    }
    // α where the link gives it (its P too, if it gives both, for the core to refuse).
    form.pKind.value = "alpha" in parts ? "alpha" : "p";
    if ("alpha" in parts || "p" in parts)
      form.p.value = parts.alpha ?? parts.p;
    calc.setLinkedP("alpha" in parts && "p" in parts ? parts.p : null);
    // A noncentrality is the link's or none; given for a test without the form, it is shown
    // with the core's message.
    form.ncp.value = parts.ncp ?? "";
    if ("ncp" in parts)
      form.ncp.dataset.linked = "1";
    else
      delete form.ncp.dataset.linked;
    form.search.checked = parts.search === "1";
    const test = testNamed(form.test.value);
    if ("tail" in parts) {
      const code = tailOfName(parts.tail, api.tailOption);
      const offered = test && code !== undefined && api.offersTail(test.kind, code);
      showLinked(form.tail, parts.tail, offered ? String(code) : null);
    } else {
      showLinked(form.tail, "", String(test ? calc.ownTail(test.kind) : 0));
    }
    calc.showF2();
    return true;
  }

  for (const box of Object.values(form)) {
    box.addEventListener("input", write);
    box.addEventListener("change", write);
  }
  return { write, read };
}
