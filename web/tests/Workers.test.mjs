import assert from "node:assert/strict";
import { test } from "node:test";

import { workerCount } from "../Workers.mjs";

test("workers are at most the cores and 16", async (t) => {
  const cases = [
    ["not_asked", null, 8, { count: 8, refused: false }],
    ["not_asked_many_cores", null, 64, { count: 16, refused: false }],
    ["unknown_cores", null, undefined, { count: 1, refused: false }],
    ["asked_fewer", "3", 8, { count: 3, refused: false }],
    ["asked_none", "0", 8, { count: 0, refused: false }],
    ["asked_more_than_cores", "100000", 8, { count: 8, refused: false }],
    ["not_a_whole_number", "2.5", 8, { count: 8, refused: true }],
    ["a_word", "lots", 8, { count: 8, refused: true }],
    ["negative", "-1", 8, { count: 8, refused: true }],
    ["empty", "", 8, { count: 8, refused: true }],
  ];
  for (const [name, asked, cores, expected] of cases)
    await t.test(name, () => assert.deepEqual(workerCount(asked, cores), expected));
});
