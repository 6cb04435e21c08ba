// A request for the core as the JSON its calls read: named parts, so that no argument order
// is the contract. JSON has no number for an infinity or not-a-number (JSON.stringify would
// write null), so they go as the texts Infinity, -Infinity and NaN, which the core reads.
export function requestJson(parts) {
  return JSON.stringify(parts, (key, value) =>
    typeof value === "number" && !Number.isFinite(value) ? String(value) : value);
}
