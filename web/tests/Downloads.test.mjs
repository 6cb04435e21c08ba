import assert from "node:assert/strict";
import { test } from "node:test";

import { savedName } from "../Downloads.mjs";

test("the browser saves under the name alone", async (t) => {
  const cases = [
    ["plain", "t.html", "t.html"],
    ["folders_dropped", "dir/sub/t.csv", "t.csv"],
    ["windows_folders", "C:\\tables\\t.md", "t.md"],
    ["spaces_trimmed", "  t.tex ", "t.tex"],
    ["only_a_folder", "dir/", "table"],
  ];
  for (const [name, typed, expected] of cases)
    await t.test(name, () => assert.equal(savedName(typed), expected));
});
