import assert from "node:assert/strict";
import { test } from "node:test";

import { methodCode, requestJson, requestOf } from "../Request.mjs";

test("a request goes to the core as named parts", async (t) => {
  const cases = [
    ["numbers_as_json", { kind: 1, f1: 4, p: 0.95, tail: -1 }, '{"kind":1,"f1":4,"p":0.95,"tail":-1}'],
    ["every_digit_kept", { p: 0.1 + 0.2 }, '{"p":0.30000000000000004}'],
    ["infinite_dofs", { f1: Infinity, f2: -Infinity }, '{"f1":"Infinity","f2":"-Infinity"}'],
    ["not_a_number", { p: NaN }, '{"p":"NaN"}'],
    ["texts_escaped", { dofList: 'a"b\\c\n' }, '{"dofList":"a\\"b\\\\c\\n"}'],
    ["flags", { ofStatistic: true }, '{"ofStatistic":true}'],
  ];
  for (const [name, parts, expected] of cases)
    await t.test(name, () => assert.equal(requestJson(parts), expected));
});

test("the settings go to the core as its check answers them", async (t) => {
  const cases = [
    ["exact_by_default", { kind: 0, f1: 10, f2: 1, probability: 0.95, tail: 0 }, false,
     { kind: 0, f1: 10, f2: 1, p: 0.95, x: 0, tail: 0, method: 0 }],
    ["search_ticked", { kind: 2, f1: 3, f2: 20, probability: 0.05, tail: 2, search: true }, false,
     { kind: 2, f1: 3, f2: 20, p: 0.05, x: 0, tail: 2, method: 2 }],
    ["search_for_the_whole_page", { kind: 1, f1: 4, probability: 0.5, tail: 1 }, true,
     { kind: 1, f1: 4, f2: undefined, p: 0.5, x: 0, tail: 1, method: 2 }],
    // No tail given is the test's own, which the core picks; x 0 is P of 0, not missing.
    ["own_tail_and_x_kept", { kind: 3, probability: 0.9, x: -0 }, false,
     { kind: 3, f1: undefined, f2: undefined, p: 0.9, x: -0, tail: -1, method: 0 }],
    // By level: the core turns alpha into the tail's P, keeping its digits.
    ["by_level", { kind: 0, f1: 10, probability: 0.95, alpha: 0.05, tail: 0 }, false,
     { kind: 0, f1: 10, f2: undefined, p: 0.95, x: 0, tail: 0, method: 0, alpha: 0.05 }],
  ];
  for (const [name, settings, searchAlone, expected] of cases)
    await t.test(name, () => assert.deepEqual(requestOf(settings, searchAlone), expected));
});

test("the method's code", () => {
  assert.equal(methodCode(false, false), 0);
  assert.equal(methodCode(true, false), 2);
  assert.equal(methodCode(false, true), 2);
});
