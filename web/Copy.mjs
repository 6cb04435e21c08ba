import { fill } from "./Language.mjs";

// Copy: a text to the clipboard, what happened said in status in the page's words (tr).
export async function copy(text, status, tr = (context, source) => source) {
  const copiedText = tr("WebPage", "Copied.");
  try {
    await navigator.clipboard.writeText(text);
    status.textContent = copiedText;
  } catch (error) {
    // Without the clipboard (no permission, say), the text selected to copy by hand.
    const box = document.createElement("textarea");
    box.value = text;
    document.body.append(box);
    box.select();
    const copied = document.execCommand && document.execCommand("copy");
    box.remove();
    status.textContent = copied ? copiedText : fill(tr("WebPage", "Could not copy: %1"), [error]);
  }
}
