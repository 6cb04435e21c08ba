import assert from "node:assert/strict";
import { test } from "node:test";

import { hashOfParts, partsOfHash, tailOfName } from "../Address.mjs";

test("a request's parts round-trip through the hash", async (t) => {
  const cases = [
    ["fisher", { test: "fisher", f1: "4", f2: "5", p: "0.95" }],
    ["bad_values_as_given", { test: "F", f1: "", p: "1,5", tail: "left" }],
    ["signs_and_spaces", { test: "student", f1: "4", p: "0.95 ", x: "-1e+3&y=2" }],
    ["search", { test: "chi-square", f1: "10", p: "0.95", search: "1" }],
  ];
  for (const [name, parts] of cases)
    await t.test(name, () => assert.deepEqual(partsOfHash(hashOfParts(parts)), parts));
});

test("a hash with no request gives none", () => {
  assert.equal(partsOfHash(""), null);
  assert.equal(partsOfHash("#calculator"), null);
  assert.equal(partsOfHash("#search=1"), null);
});

test("only the request's parts are read", () => {
  assert.deepEqual(partsOfHash("#test=normal&p=0.9&__proto__=1&other=2"),
                   { test: "normal", p: "0.9" });
});

test("a tail's name in a link gives its code", async (t) => {
  const tailOption = (code) => ["two-sided", "lower", "upper"][code];
  const cases = [["two_sided", "two-sided", 0], ["both", "both", 0], ["lower", "lower", 1],
                 ["upper", "upper", 2], ["unknown", "left", undefined], ["empty", "", undefined]];
  for (const [name, text, expected] of cases)
    await t.test(name, () => assert.equal(tailOfName(text, tailOption), expected));
});
