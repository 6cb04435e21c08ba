// A request for the core as the JSON its calls read: named parts, so that no argument order
// is the contract. JSON has no number for an infinity or not-a-number (JSON.stringify would
// write null), so they go as the texts Infinity, -Infinity and NaN, which the core reads.
export function requestJson(parts) {
  return JSON.stringify(parts, (key, value) =>
    typeof value === "number" && !Number.isFinite(value) ? String(value) : value);
}

// The core's code of how values are found: 0 exact, 2 the search alone (its box ticked, or
// the whole page under ?method=search, for pages byte for byte as the search writes them).
export function methodCode(search, searchAlone) {
  return search || searchAlone ? 2 : 0;
}

// The request of the page's settings in the shape the core's check answers: tail 0
// two-sided, 1 below x, 2 above x, -1 (or one the test lacks) the test's own; alpha where
// the settings are asked by the level of the test, which the core turns into the tail's P;
// ncp where it is not 0 (none: the test itself).
export function requestOf(settings, searchAlone) {
  const request = { kind: settings.kind, f1: settings.f1, f2: settings.f2, p: settings.probability,
                    x: settings.x ?? 0, tail: settings.tail ?? -1,
                    method: methodCode(settings.search, searchAlone) };
  if (settings.alpha !== undefined)
    request.alpha = settings.alpha;
  if (settings.ncp)
    request.ncp = settings.ncp;
  return request;
}
