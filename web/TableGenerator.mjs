// The table generator: the lists checked as the batch tool checks them, the table computed
// by the table job and saved in the page.

import { saveBytes } from "./Downloads.mjs";
import { clearFields, linkedText, markField, say } from "./Fields.mjs";
import { accessLabel, fill } from "./Language.mjs";
import { methodCode } from "./Request.mjs";
import { withExtension } from "./TablePlan.mjs";

const $ = (id) => document.getElementById(id);

// api: CoreApi; calc: the Calculator (its test, tail and search box); jobs: TableJob's;
// formats: the core's registry of table formats.
export function tableGenerator({ api, calc, jobs, formats, searchAlone, tr }) {
  const table = {
    dofList: $("dof-list"), probabilityList: $("probability-list"), format: $("table-format"),
    layout: $("table-layout"), columnList: $("column-list"),
    file: $("output-file"), status: $("table-status"), message: $("table-message"),
    generate: $("generate"), cancel: $("cancel"),
  };
  const { form } = calc;

  // The core's formats in its order, each named in the page's language and valued by its
  // name in the batch tool's --format.
  for (const format of formats) {
    const option = document.createElement("option");
    option.value = format.name;
    option.textContent = tr("WebPage", format.label);
    option.dataset.tr = "WebPage|" + format.label;
    table.format.append(option);
  }
  const chosenFormat = () => formats[table.format.selectedIndex];

  // A refusal: under its box, as the calculator's; the table's own message otherwise.
  function refuse(text, box) {
    if (box) {
      markField(box, text);
      box.focus();
    } else {
      say(table.message, text);
    }
    return null;
  }

  // The window's words for the bad item, then the core's reason.
  const badItem = (r) =>
    fill(tr("TableGenerator", "Error in %1 value"), [r.position + 1]) + ": " + r.message;

  async function generate() {
    say(table.message, "");
    clearFields([table.dofList, table.probabilityList, table.columnList, table.file]);
    if (jobs.running())
      return;
    const kind = calc.kindOf();
    // A test or tail the core refuses (a link's) is shown by the calculator's check.
    if (kind < 0 || linkedText(form.tail) !== null)
      return calc.readSettings();
    const textbook = table.layout.selectedIndex === 1;
    // A test without degrees of freedom has one row and no list.
    let r = api.hasDofs(kind) ? api.checkTableList(table.dofList.value, 0, textbook) : null;
    if (r && !r.ok)
      return refuse(badItem(r), table.dofList);
    r = api.checkTableList(table.probabilityList.value, textbook ? 2 : 1, textbook);
    if (!r.ok)
      return refuse(badItem(r), table.probabilityList);
    if (textbook && api.hasSecondDof(kind) &&
        !(r = api.checkTableList(table.columnList.value, 0, true)).ok)
      return refuse(badItem(r), table.columnList);
    const name = table.file.value.trim();
    if (name === "")
      return refuse(tr("TableGenerator", "Parameter is empty"), table.file);
    table.generate.disabled = true;
    table.cancel.disabled = false;
    const chosen = chosenFormat();
    const format = chosen.code;
    try {
      const out = textbook
          ? await jobs.computeTextbook(kind, table.dofList.value, table.columnList.value,
                                       table.probabilityList.value, format)
          : await jobs.computeTable(kind, table.dofList.value, table.probabilityList.value,
                                    methodCode(form.search.checked, searchAlone),
                                    Number(form.tail.value), format,
                                    (text) => { table.status.textContent = text; });
      if (!out)
        return;
      if (out.refused)
        return refuse(out.refused, table.dofList);
      // The browser saves into its own downloads folder, under the name alone.
      const saved = saveBytes(out.bytes, name, chosen.mimeType);
      table.status.textContent = fill(tr("WebPage", "Saved %1, %2 bytes."), [saved, out.bytes.length]);
    } finally {
      jobs.finished();
      table.generate.disabled = false;
      table.cancel.disabled = true;
    }
  }

  function cancel() {
    if (jobs.cancel())
      table.status.textContent = tr("WebPage", "Cancelled: nothing was saved.");
  }

  // A textbook's own lists while its layout is chosen; the lists typed before come back
  // with the program's layout.
  let typedLists = null;
  function showLayout() {
    const kind = Math.max(0, calc.kindOf());
    const textbook = table.layout.selectedIndex === 1;
    if (textbook) {
      if (!typedLists)
        typedLists = [table.dofList.value, table.probabilityList.value];
      table.dofList.value = api.textbookList(kind, 0);
      table.columnList.value = api.textbookList(kind, 1);
      table.probabilityList.value = api.textbookList(kind, 2);
    } else if (typedLists) {
      [table.dofList.value, table.probabilityList.value] = typedLists;
      typedLists = null;
    }
    const columns = textbook && api.hasSecondDof(kind);
    table.columnList.hidden = !columns;
    $("column-label").hidden = !columns;
    table.probabilityList.labels[0].textContent =
        accessLabel(tr("WebPage", textbook ? "Upper-tail areas" : "Probabilities")).text;
  }

  $("table-form").addEventListener("submit", (e) => { e.preventDefault(); generate(); });
  table.cancel.addEventListener("click", cancel);
  table.format.addEventListener("change", () => {
    table.file.value = withExtension(table.file.value, formats, chosenFormat());
  });
  table.layout.addEventListener("change", showLayout);
  form.test.addEventListener("change", () => {
    if (table.layout.selectedIndex === 1)
      showLayout();
  });
  showLayout();
  return { generate, cancel, showLayout };
}
