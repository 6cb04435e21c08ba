// The page's address: a request's parts after the #, as the core's parser names them
// (#test=fisher&f1=4&f2=5&p=0.95), so that a calculation is a link.

export const kLinkedParts = ["test", "f1", "f2", "ncp", "p", "alpha", "x", "tail", "search"];

// The hash of parts, in their order, each value as it is (a bad one too).
export function hashOfParts(parts) {
  return "#" + Object.entries(parts).map(([k, v]) => k + "=" + encodeURIComponent(v)).join("&");
}

// The parts a hash gives, by name, or null when it holds no request.
export function partsOfHash(hash) {
  const params = new URLSearchParams(String(hash).replace(/^#/, ""));
  if (!["test", "f1", "f2", "p", "alpha", "x"].some((key) => params.has(key)))
    return null;
  const parts = {};
  for (const key of kLinkedParts) {
    if (params.has(key))
      parts[key] = params.get(key);
  }
  return parts;
}

// A tail's code (0 two-sided, 1 lower, 2 upper) of its name in a link, as tailOption(code)
// names it (both too, for two-sided); undefined for another name.
export function tailOfName(name, tailOption) {
  return [0, 1, 2].find((t) => tailOption(t) === name || (t === 0 && name === "both"));
}

// The hash with parts in place of the entries isOwn(key) picks, where the first of them
// stood (at the end when there was none); every other entry kept as it was written, so that
// the page's sections keep each other's settings. A section's anchor (#tables) is no setting.
export function hashReplacing(hash, parts, isOwn) {
  const entries = String(hash).replace(/^#/, "").split("&").filter((e) => e.includes("="));
  const keyOf = (entry) => {
    try {
      return decodeURIComponent(entry.split("=")[0]);
    } catch (error) {
      return entry.split("=")[0];
    }
  };
  const mine = Object.entries(parts).map(([k, v]) => k + "=" + encodeURIComponent(v));
  const out = [];
  let placed = false;
  for (const entry of entries) {
    if (!isOwn(keyOf(entry))) {
      out.push(entry);
    } else if (!placed) {
      out.push(...mine);
      placed = true;
    }
  }
  if (!placed)
    out.push(...mine);
  return out.length > 0 ? "#" + out.join("&") : "";
}

// The entries of a hash whose names begin with prefix, by the name after it.
export function partsWithPrefix(hash, prefix) {
  const params = new URLSearchParams(String(hash).replace(/^#/, ""));
  const parts = {};
  for (const [key, value] of params) {
    if (key.startsWith(prefix))
      parts[key.slice(prefix.length)] = value;
  }
  return parts;
}
