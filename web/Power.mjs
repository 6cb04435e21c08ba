// The power section without the page: the boxes a design shows, the question's parts as the
// core's power parser names them (the batch tool's power options), and their place in the
// address beside the calculator's.

import { hashReplacing, partsWithPrefix } from "./Address.mjs";

// The four quantities: the one left empty is the unknown the core finds.
export const kQuantities = ["effect", "alpha", "power", "n"];
// What a design may take besides them.
export const kExtras = ["groups", "dof", "predictors", "ratio"];
export const kPowerParts = ["design", ...kQuantities, "tail", ...kExtras];
// The address names the section's parts so, apart from the calculator's (both have a tail).
export const kAddressPrefix = "power-";

// The design of the registry's list by its name, or undefined (a link's bad name).
export function designNamed(designs, name) {
  return designs.find((design) => design.option === name);
}

// The extras a design takes; a design not in the registry shows them all, with what a
// link gave.
export function shownExtras(design) {
  const shown = {};
  for (const extra of kExtras)
    shown[extra] = !design || design[extra] === true;
  return shown;
}

// The tails a design's test offers, as the core names them: t and z both sides and either
// tail, the others the upper tail alone.
export function offeredTails(design) {
  return design && !design.tails ? ["upper"] : ["two-sided", "upper", "lower"];
}

// The tail a design starts with.
export function designTail(design) {
  return offeredTails(design)[0];
}

// The question's parts from the form's texts (by part name): the design and the tail as
// given, each quantity as typed but an empty one (the unknown), the extras the design
// takes (the ratio only when typed). The core's parser says what is wrong with them.
export function powerParts(texts, design) {
  const parts = { design: texts.design ?? "" };
  for (const key of kQuantities) {
    if (texts[key] !== undefined && texts[key] !== "")
      parts[key] = texts[key];
  }
  if (texts.tail !== undefined && texts.tail !== "")
    parts.tail = texts.tail;
  const shown = shownExtras(design);
  for (const extra of kExtras) {
    if (shown[extra] && texts[extra] !== undefined && (extra !== "ratio" || texts[extra] !== ""))
      parts[extra] = texts[extra];
  }
  return parts;
}

// The section's texts a hash holds, by part name, or null when it holds none.
export function powerOfHash(hash) {
  const parts = partsWithPrefix(hash, kAddressPrefix);
  const known = {};
  for (const key of kPowerParts) {
    if (key in parts)
      known[key] = parts[key];
  }
  return Object.keys(known).length > 0 ? known : null;
}

// The hash with the section's parts (every box as it stands, an empty one too, so that
// the unknown is kept) in place of those it held; the calculator's kept as they are.
export function hashWithPower(hash, texts, design) {
  const parts = {};
  for (const key of kPowerParts) {
    const shown = !kExtras.includes(key) || shownExtras(design)[key];
    if (shown && texts[key] !== undefined)
      parts[kAddressPrefix + key] = texts[key];
  }
  return hashReplacing(hash, parts, (key) => key.startsWith(kAddressPrefix));
}
