import assert from "node:assert/strict";
import { test } from "node:test";

import { requestJson } from "../Request.mjs";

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
