// The page's own links to its sections (#tables, the skip link) move there without putting
// the section's name in place of the address, which holds the settings.

export function keepAddressOnSectionLinks(root = document) {
  root.addEventListener("click", (event) => {
    const link = event.target.closest ? event.target.closest('a[href^="#"]') : null;
    if (!link || event.defaultPrevented || event.button !== 0 || event.ctrlKey ||
        event.metaKey || event.shiftKey || event.altKey)
      return;
    const id = link.getAttribute("href").slice(1);
    // A link of settings (#test=fisher&...) is an address of its own.
    if (id === "" || id.includes("="))
      return;
    const target = document.getElementById(id);
    if (!target)
      return;
    event.preventDefault();
    // The focus goes there too, as the browser's own move would take it.
    if (!target.hasAttribute("tabindex"))
      target.setAttribute("tabindex", "-1");
    target.focus({ preventScroll: true });
    target.scrollIntoView({ block: "start" });
  });
}
