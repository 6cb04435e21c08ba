// The power section's boxes over the core's power call (zv_power): the question as typed
// goes to the core's parser, its message to the box it names, its answer and its words to
// the result. The section's settings live in the address beside the calculator's.

import { clearFields, linkedText, markField, say, showLinked } from "./Fields.mjs";
import { accessLabel, fill } from "./Language.mjs";
import { DensityPlot } from "./PlotView.mjs";
import { designNamed, designTail, hashWithPower, kExtras, kPowerParts, kQuantities,
         offeredTails, powerOfHash, powerParts, shownExtras } from "./Power.mjs";

// api: CoreApi; tr: the page's language; designs: the registry's; worker: a promise of the
// value worker (or of null).
export function startPower({ api, tr, designs, worker }) {
  const $ = (id) => document.getElementById(id);
  const box = {};
  for (const part of kPowerParts)
    box[part] = $("power-" + part);
  const result = $("power-result");
  const message = $("power-message");
  const conventions = $("power-conventions");
  // The answer's picture: the core's model of it, drawn as the calculator's plot is.
  const picture = new DensityPlot(api.powerPlot, $("power-plot"), $("power-plot-text"));

  for (const design of designs) {
    const option = document.createElement("option");
    option.value = design.option;
    const name = tr("PowerDialog", design.testName);
    option.textContent = name.charAt(0).toUpperCase() + name.slice(1);
    box.design.append(option);
  }
  box.design.value = "two-sample";

  const valueOf = (select) => linkedText(select) ?? select.value;

  const design = () => designNamed(designs, valueOf(box.design));

  function texts() {
    const t = {};
    for (const part of kPowerParts)
      t[part] = part === "design" || part === "tail" ? valueOf(box[part]) : box[part].value;
    return t;
  }

  // The boxes of the design, its tails, the effect size's symbol, what n counts, and the
  // effect size's conventions and formula.
  function showDesign() {
    const d = design();
    const shown = shownExtras(d);
    for (const extra of kExtras)
      box[extra].hidden = box[extra].labels[0].hidden = !shown[extra];
    const tails = offeredTails(d);
    for (const option of box.tail.options)
      option.disabled = !option.dataset.linked && !tails.includes(option.value);
    if (linkedText(box.tail) === null && !tails.includes(box.tail.value))
      box.tail.value = designTail(d);
    // The window's labels, in the page's language, without their access keys' marks (the
    // page gave the boxes their keys).
    const label = (source) => accessLabel(tr("PowerDialog", source)).text;
    $("power-effect-label").textContent =
        label("&Effect size") + (d ? " " + d.effectSymbol : "");
    // What n counts and the conventions in the answer's own words and contexts.
    $("power-n-label").textContent =
        label("Sample si&ze n") + (d && d.nMeaning ? ", " + tr("Power", d.nMeaning) : "");
    conventions.textContent = d
        ? fill(tr("PowerDialog", "Effect size %1: small %2, medium %3, large %4; %5"),
               [d.effectSymbol, d.small, d.medium, d.large, tr("PowerDialog", d.effectFormula)])
        : "";
  }

  let answer = null;

  // The core's answer to the question, found in the worker where there is one: a t test's
  // sample size or smallest effect takes seconds in the browser, and the page stays usable.
  let asked = 0;
  async function solve(parts) {
    const w = await worker;
    if (!w)
      return api.power(parts);
    const id = ++asked;
    const r = await new Promise((resolve) => {
      const listener = (event) => {
        if (event.data.type === "power" && event.data.id === id) {
          w.removeEventListener("message", listener);
          resolve(JSON.parse(event.data.answer));
        }
      };
      w.addEventListener("message", listener);
      w.postMessage({ type: "power", id, request: JSON.stringify(parts) });
    });
    api.powerAnswer(r);
    return r;
  }

  // The question as the core reads it; a refused part's message under its box, which takes
  // the focus, and nothing computed. The answer, or null; an answer overtaken by a later
  // question is dropped.
  let latest = 0;
  let busy = false;
  async function calculate({ focus = true } = {}) {
    clearFields(Object.values(box));
    say(message, "");
    const mine = ++latest;
    busy = true;
    result.setAttribute("aria-busy", "true");
    const r = await solve(powerParts(texts(), design()));
    if (mine !== latest)
      return null;
    busy = false;
    result.removeAttribute("aria-busy");
    answer = r.ok ? r : null;
    result.textContent = r.ok ? r.text : "";
    // A refusal leaves the picture blank: it shows no answer but the one in the words.
    picture.show({});
    if (!r.ok && r.field) {
      const field = box[r.field] || box.design;
      markField(field, r.message);
      if (focus) {
        field.focus();
        if (field.select)
          field.select();
      }
    } else if (!r.ok) {
      say(message, r.message);
    }
    return answer;
  }

  // Every box as it stands, the empty unknown too; written once the section is used, so
  // that a calculator's link stays as short as it was.
  function writeAddress() {
    const hash = hashWithPower(location.hash, texts(), design());
    if (location.hash !== hash)
      history.replaceState(null, "", location.pathname + location.search + hash);
  }

  // The boxes from the address, bad values as given; true when it held the section's.
  function readAddress() {
    const parts = powerOfHash(location.hash);
    if (!parts)
      return false;
    if ("design" in parts)
      showLinked(box.design, parts.design, designNamed(designs, parts.design) ? parts.design : null);
    // A link holds every setting: a quantity it leaves out is left out of the question, as
    // the batch tool's option would be; another box starts as the page starts it.
    for (const part of kPowerParts) {
      if (part !== "design" && part !== "tail") {
        box[part].value = part in parts ? parts[part]
            : kQuantities.includes(part) ? "" : box[part].defaultValue;
      }
    }
    const tail = parts.tail ?? designTail(design());
    showLinked(box.tail, tail, offeredTails(design()).includes(tail) ? tail : null);
    showDesign();
    return true;
  }

  $("power-form").addEventListener("submit", (e) => {
    e.preventDefault();
    calculate();
    writeAddress();
  });
  box.design.addEventListener("change", () => {
    if (design())
      showLinked(box.design, "", box.design.value);
    showLinked(box.tail, "", designTail(design()));
    showDesign();
  });
  box.tail.addEventListener("change", () => {
    if (linkedText(box.tail) === null)
      showLinked(box.tail, "", box.tail.value);
  });
  for (const field of Object.values(box)) {
    field.addEventListener("input", writeAddress);
    field.addEventListener("change", writeAddress);
  }
  window.addEventListener("hashchange", () => {
    if (readAddress())
      calculate({ focus: false });
  });

  showDesign();
  // A link computes what it gives; a bad value shows its message without taking the focus.
  if (readAddress())
    calculate({ focus: false });

  return { calculate, answer: () => answer, busy: () => busy, picture };
}
