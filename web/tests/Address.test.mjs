import assert from "node:assert/strict";
import { test } from "node:test";

import { hashOfParts, hashReplacing, partsOfHash, partsWithPrefix, tailOfName } from "../Address.mjs";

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

test("a section's parts replace their own and keep the others'", async (t) => {
  const power = (key) => key.startsWith("power-");
  const cases = [
    ["added_at_the_end", "#test=fisher&f1=4", { "power-n": "10" }, "#test=fisher&f1=4&power-n=10"],
    ["in_place_of_their_own", "#power-n=1&power-effect=2&test=normal", { "power-n": "3" },
     "#power-n=3&test=normal"],
    ["others_kept_as_written", "#x=-1e%2B3&power-n=1", { "power-n": "" }, "#x=-1e%2B3&power-n="],
    ["values_escaped", "", { "power-effect": "0.5&n=2" }, "#power-effect=0.5%26n%3D2"],
    ["an_anchor_is_no_setting", "#tables", { "power-n": "4" }, "#power-n=4"],
    ["none_left", "#power-n=4", {}, ""],
  ];
  for (const [name, hash, parts, expected] of cases)
    await t.test(name, () => assert.equal(hashReplacing(hash, parts, power), expected));
  // The calculator's parts, written the same way, keep the section's.
  const calculator = (key) => !power(key);
  assert.equal(hashReplacing("#test=student&power-n=4", { test: "fisher", f1: "2" }, calculator),
               "#test=fisher&f1=2&power-n=4");
});

test("the parts of a prefix, by their names after it", () => {
  assert.deepEqual(partsWithPrefix("#test=t&power-n=4&power-effect=0.5%26&power-=1", "power-"),
                   { n: "4", effect: "0.5&", "": "1" });
});
