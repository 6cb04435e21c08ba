// The calculator: the form's texts read by the core's parser, the value computed (in a
// worker where there is one) and shown with its picture.

import { clearFields, linkedText, markField, say, showLinked } from "./Fields.mjs";
import { accessLabel } from "./Language.mjs";
import { requestJson } from "./Request.mjs";

const $ = (id) => document.getElementById(id);

// api: CoreApi; plot: the DensityPlot; valueWorker: a promise of a worker (or null);
// registry: the core's tests; searchAlone: the page under ?method=search.
export function calculator({ api, plot, valueWorker, registry, searchAlone, tr }) {
  const form = {
    test: $("test"), f1: $("f1"), f2: $("f2"), ncp: $("ncp"), p: $("p"), pKind: $("p-kind"),
    tail: $("tail"),
    search: $("search"), x: $("x"),
  };
  const message = $("message");
  const result = $("result");
  const meaning = $("result-meaning");
  const hint = $("result-hint");
  // The number is α, the level of the test, rather than P (the tail's area).
  const byLevel = () => form.pKind.value === "alpha";
  // A link's P beside its α, shown to the core (which refuses the two together) until the
  // number or its kind is changed.
  let linkedP = null;

  // The tests of the core's registry, built into the menu in the registry's order, each
  // named by its menu's word in the page's language and valued by its name in links.
  for (const test of registry) {
    const option = document.createElement("option");
    option.value = test.option;
    option.textContent = tr("MainDialog", test.menuName);
    form.test.append(option);
  }
  // The registry's test of a name, or undefined for one it lacks (a link's, say).
  const testNamed = (name) => registry.find((test) => test.option === name);
  const kindOf = () => { const t = testNamed(form.test.value); return t ? t.kind : -1; };
  // The tail the number means where none is picked: the test's own for P, for α where the
  // test rejects.
  const ownTail = (kind) => (byLevel() ? api.levelTail(kind) : api.tail(kind));

  // The box of each part of a request, as the core's messages name the parts.
  const boxOfPart = { test: form.test, f1: form.f1, f2: form.f2, ncp: form.ncp, p: form.p,
                      alpha: form.p, x: form.x, tail: form.tail, method: form.search };
  const boxes = [form.test, form.f1, form.f2, form.ncp, form.p, form.x, form.tail, form.search];

  // The noncentrality's box: for a test whose description has a noncentral form (the
  // registry's), or holding what a link gave for another (the core then says why); empty
  // is the test itself.
  const showsNcp = () => {
    const test = testNamed(form.test.value);
    return !test || Boolean(test.noncentral) || form.ncp.dataset.linked === "1";
  };

  // The form's texts as the core's parser names the parts: the degrees of freedom the
  // test has (all of them for a test it lacks, to be shown), P or x as asked.
  function formParts(asks) {
    const test = testNamed(form.test.value);
    const parts = { test: linkedText(form.test) ?? form.test.value };
    const dofs = test ? test.dofs.length : 2;
    if (dofs >= 1)
      parts.f1 = form.f1.value;
    if (dofs >= 2)
      parts.f2 = form.f2.value;
    if (showsNcp() && form.ncp.value !== "")
      parts.ncp = form.ncp.value;
    if (asks === "value") {
      parts[byLevel() ? "alpha" : "p"] = form.p.value;
      if (byLevel() && linkedP !== null)
        parts.p = linkedP;
    }
    if (asks === "probability")
      parts.x = form.x.value;
    parts.tail = linkedText(form.tail) ?? api.tailOption(Number(form.tail.value));
    if (form.search.checked || searchAlone)
      parts.method = "search";
    return parts;
  }

  // The settings as the core reads them, or null after the refused box shows the core's
  // message and has the focus. asks: value (P is read), probability (x) or distribution.
  function readSettings(asks = "value", quiet = false) {
    say(message, "");
    clearFields(boxes);
    const r = api.checkRequest(formParts(asks), asks);
    if (!r.ok) {
      if (quiet)
        return null;
      const box = boxOfPart[r.field] || form.test;
      markField(box, r.message);
      box.focus();
      if (box.select)
        box.select();
      return null;
    }
    return { kind: r.kind, f1: r.f1, f2: r.f2, ncp: r.ncp, probability: r.p, alpha: r.alpha,
             x: r.x, tail: r.tail, search: r.method === 2 };
  }

  // The boxes of the degrees of freedom the test has; a test not in the registry (a bad
  // link's) shows both, with what the link gave.
  function showF2() {
    const test = testNamed(form.test.value);
    const dofs = test ? test.dofs.length : 2;
    form.f1.hidden = $("f1-label").hidden = dofs < 1;
    form.f2.hidden = $("f2-label").hidden = dofs < 2;
    form.ncp.hidden = $("ncp-label").hidden = !showsNcp();
    const symbol = test && test.noncentral ? test.noncentral.symbol : "";
    $("ncp-label").textContent =
        accessLabel(tr("MainDialog", "&Noncentrality")).text + (symbol ? " " + symbol : "");
    if (!test || linkedText(form.tail) !== null)
      return;
    for (const option of form.tail.options)
      option.disabled = !test.tails.includes(api.tailOption(Number(option.value)));
    if (!api.offersTail(test.kind, Number(form.tail.value)))
      form.tail.value = String(ownTail(test.kind));
  }

  let valueRequest = 0;
  async function computeValue(s) {
    const worker = await valueWorker;
    if (!worker)
      return { text: api.resultText(s), value: api.number() };
    return new Promise((resolve) => {
      const id = ++valueRequest;
      const listener = (event) => {
        if (event.data.type === "value" && event.data.id === id) {
          worker.removeEventListener("message", listener);
          resolve(event.data);
        }
      };
      worker.addEventListener("message", listener);
      worker.postMessage({ type: "value", id, request: requestJson(api.request(s)) });
    });
  }

  // The answer in view after a Calc far from it (a phone shows it above the form).
  function bringIntoView() {
    const box = result.getBoundingClientRect();
    if (box.top < 0 || box.bottom > window.innerHeight)
      result.scrollIntoView({ block: "start" });
  }

  let busy = false;
  async function calculate(scroll = false) {
    const s = readSettings();
    if (!s || busy)
      return;
    busy = true;
    $("calc").disabled = true;
    try {
      const answer = await computeValue(s);
      result.textContent = answer.text;
      // The meaning and the hint are the core's, in the page's language.
      const said = api.valueMeaning(s, answer.value);
      say(meaning, said.meaning);
      say(hint, said.hint);
      $("copy-value").disabled = false;
      plot.showResult(s, answer.value);
      if (scroll)
        bringIntoView();
    } finally {
      busy = false;
      $("calc").disabled = false;
    }
  }

  // The density alone: its area the P of the number where the core takes it, else 0.95.
  function showPlot() {
    const v = readSettings("value", true);
    const s = readSettings("distribution");
    if (s)
      plot.show(Object.assign(s, { probability: v ? v.probability : 0.95 }));
  }

  // Picking a test gives its own tail, so P never silently changes its meaning.
  form.test.addEventListener("change", () => {
    const test = testNamed(form.test.value);
    if (test) {
      showLinked(form.test, "", test.option);
      showLinked(form.tail, "", String(ownTail(test.kind)));
    }
    delete form.ncp.dataset.linked;
    showF2();
  });
  // P or α: the tail follows, as the number now means another area (a link's tail stays
  // shown with its message).
  form.pKind.addEventListener("change", () => {
    linkedP = null;
    const test = testNamed(form.test.value);
    if (test && linkedText(form.tail) === null)
      form.tail.value = String(ownTail(test.kind));
  });
  form.p.addEventListener("input", () => { linkedP = null; });
  form.tail.addEventListener("change", () => {
    if (linkedText(form.tail) === null)
      showLinked(form.tail, "", form.tail.value);
  });
  $("value-form").addEventListener("submit", (e) => { e.preventDefault(); calculate(true); });
  $("show-plot").addEventListener("click", showPlot);

  return { form, result, testNamed, kindOf, ownTail, formParts, readSettings, showF2, calculate,
           showPlot, setLinkedP: (text) => { linkedP = text; } };
}
