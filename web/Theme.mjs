// The page's theme: the system's (prefers-color-scheme) unless the page's own switch picks
// light or dark, kept for the next visit. Whenever the colours change, document gets a
// "themechange" event: a canvas draws its colours itself, so it paints again.

const kStored = "zavrilon-theme";
const kChoices = ["", "light", "dark"];

// The stored choice; "" (the system's) where none is stored or storage is refused.
function storedChoice() {
  try {
    const value = localStorage.getItem(kStored) || "";
    return kChoices.includes(value) ? value : "";
  } catch (error) {
    return "";
  }
}

function apply(choice) {
  if (choice)
    document.documentElement.dataset.theme = choice;
  else
    delete document.documentElement.dataset.theme;
}

const changed = () => document.dispatchEvent(new Event("themechange"));

// select: the switch, its options valued "", "light" and "dark".
export function themeSwitch(select) {
  select.value = storedChoice();
  apply(select.value);
  select.addEventListener("change", () => {
    apply(select.value);
    try {
      if (select.value)
        localStorage.setItem(kStored, select.value);
      else
        localStorage.removeItem(kStored);
    } catch (error) {
      // Private windows may refuse storage: the choice then lasts for this visit.
    }
    changed();
  });
  matchMedia("(prefers-color-scheme: dark)").addEventListener("change", changed);
}
