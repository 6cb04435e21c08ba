// The form's boxes: a refused box with the core's message under it, and a select showing a
// value a link gave though it is none of its options.

// A message element's text; hidden while there is none.
export function say(element, text) {
  element.textContent = text;
  element.hidden = text === "";
}

// The box refused: its message under it (role alert), and the marks that tie the two.
export function markField(box, text) {
  let note = document.getElementById(box.id + "-error");
  if (!note) {
    note = document.createElement("span");
    note.id = box.id + "-error";
    note.className = "message field-error";
    note.setAttribute("role", "alert");
    box.insertAdjacentElement("afterend", note);
  }
  say(note, text);
  box.setAttribute("aria-invalid", "true");
  box.setAttribute("aria-describedby", note.id);
}

export function clearFields(boxes) {
  for (const box of boxes) {
    if (box.getAttribute("aria-invalid") !== "true")
      continue;
    box.removeAttribute("aria-invalid");
    box.removeAttribute("aria-describedby");
    say(document.getElementById(box.id + "-error"), "");
  }
}

// A select's value as typed in a link: an option of its own, so that a bad value is shown
// as it was given, with its message, until another is picked. known: the option's value
// when the text names one.
export function showLinked(select, text, known) {
  for (const bad of select.querySelectorAll("option[data-linked]"))
    bad.remove();
  if (known) {
    select.value = known;
    return;
  }
  const option = document.createElement("option");
  option.dataset.linked = "1";
  option.value = "linked:" + text;
  option.textContent = text;
  select.append(option);
  select.value = option.value;
}

// The link's text a select shows, or null when it shows one of its own options.
export const linkedText = (select) =>
  select.value.startsWith("linked:") ? select.value.slice("linked:".length) : null;
