// Saving bytes the page made: a Blob, saved by the browser into its own downloads folder.

// The name a browser saves under: the last part of what was typed (no folders), or the
// fallback for a name that is only folders.
export function savedName(typed, fallback = "table") {
  return String(typed).trim().replace(/^.*[\\/]/, "") || fallback;
}

// Saves bytes under name; the name the browser was given.
export function saveBytes(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = savedName(name);
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
  return a.download;
}
