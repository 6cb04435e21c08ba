// How a table's units are handed to workers, and the table formats' files. Pure, so that
// Node tests it.

// name with format's extension in place of the extension of any of formats (the core's
// registry) it ends in, in any case; another extension is the user's and stays.
export function withExtension(name, formats, format) {
  const dot = name.lastIndexOf(".");
  const ending = name.slice(dot + 1).toLowerCase();
  if (dot < 0 || !formats.some((f) => f.extension === ending))
    return name;
  return name.slice(0, dot + 1) + format.extension;
}

// Units per piece: small, so that long rows do not hold up the end.
export function chunkOf(units, workers) {
  return Math.max(1, Math.floor(units / (Math.max(1, workers) * 16)));
}

// The pieces [begin, end) in the order they are handed out. Up to planned units (where
// planning pays), single units, the longest first by the core's costs (ties in list
// order), as the batch tool's job plans them; beyond it, runs of chunk units in list order.
export function tablePieces(units, costs, planned, chunk) {
  const pieces = [];
  if (units <= planned) {
    const order = Array.from({ length: units }, (_, u) => u);
    order.sort((a, b) => costs[b] - costs[a] || a - b);
    for (const u of order)
      pieces.push([u, u + 1]);
  } else {
    for (let u = 0; u < units; u += chunk)
      pieces.push([u, Math.min(units, u + chunk)]);
  }
  return pieces;
}

// The first unit not yet done, from first on (done: a flag per unit).
export function firstUndone(done, first) {
  while (first < done.length && done[first])
    ++first;
  return first;
}
