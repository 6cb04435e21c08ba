// Copy: a text to the clipboard, what happened said in status.
export async function copy(text, status) {
  try {
    await navigator.clipboard.writeText(text);
    status.textContent = "Copied.";
  } catch (error) {
    // Without the clipboard (no permission, say), the text selected to copy by hand.
    const box = document.createElement("textarea");
    box.value = text;
    document.body.append(box);
    box.select();
    const copied = document.execCommand && document.execCommand("copy");
    box.remove();
    status.textContent = copied ? "Copied." : "Could not copy: " + error;
  }
}
