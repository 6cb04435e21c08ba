import assert from "node:assert/strict";
import { test } from "node:test";

import { chunkOf, firstUndone, tablePieces, withExtension } from "../TablePlan.mjs";

test("planned units go one by one, the longest first, ties in list order", () => {
  assert.deepEqual(tablePieces(5, [1, 4, 2, 4, 0], 10, 2), [[1, 2], [3, 4], [2, 3], [0, 1], [4, 5]]);
});

test("beyond the planned size, runs of units in list order, the last one short", () => {
  assert.deepEqual(tablePieces(7, null, 4, 3), [[0, 3], [3, 6], [6, 7]]);
});

test("every unit is handed out exactly once", async (t) => {
  for (const [name, units, planned, chunk] of [["planned", 40, 64, 1], ["runs", 1000, 64, 7],
                                                ["one_unit", 1, 0, 5]]) {
    await t.test(name, () => {
      const costs = Array.from({ length: units }, (_, u) => (u * 37) % 11);
      const seen = new Uint8Array(units);
      for (const [begin, end] of tablePieces(units, costs, planned, chunk)) {
        assert.ok(begin < end && end <= units);
        for (let u = begin; u < end; ++u)
          seen[u]++;
      }
      assert.ok(seen.every((n) => n === 1));
    });
  }
});

test("pieces are small enough that long rows do not hold up the end", () => {
  assert.equal(chunkOf(18, 4), 1);
  assert.equal(chunkOf(6400, 4), 100);
  assert.equal(chunkOf(6400, 0), 400); // the page itself, as one worker
});

test("progress names the first unit not done", () => {
  const done = Uint8Array.from([1, 1, 0, 1]);
  assert.equal(firstUndone(done, 0), 2);
  assert.equal(firstUndone(done, 3), 4);
});

// The formats as the core's registry gives them (registry.json), here only what the names use.
const kFormats = [
  { name: "html", extension: "html" }, { name: "html5", extension: "html" },
  { name: "latex", extension: "tex" }, { name: "csv", extension: "csv" },
  { name: "markdown", extension: "md" },
];
const formatNamed = (name) => kFormats.find((f) => f.name === name);

test("a format's extension replaces another format's, and nothing else", async (t) => {
  const cases = [
    ["html_to_csv", "default.html", "csv", "default.csv"],
    ["upper_case", "T.HTML", "markdown", "T.md"],
    ["tex", "a.b.tex", "html5", "a.b.html"],
    ["md_to_tex", "t.md", "latex", "t.tex"],
    ["csv_to_the_classic_page", "x.Csv", "html", "x.html"],
    ["other_extension_kept", "notes.txt", "csv", "notes.txt"],
    ["only_at_the_end", "html.csv.bak", "html", "html.csv.bak"],
    ["no_extension_kept", "table", "latex", "table"],
    ["a_name_that_is_an_extension", "csv", "markdown", "csv"],
  ];
  for (const [name, file, format, expected] of cases)
    await t.test(name, () => assert.equal(withExtension(file, kFormats, formatNamed(format)), expected));
});

test("a format the registry adds is an extension the page knows", () => {
  const formats = [...kFormats, { name: "json", extension: "json" }];
  assert.equal(withExtension("t.json", formats, formatNamed("csv")), "t.csv");
  assert.equal(withExtension("t.csv", formats, formats.at(-1)), "t.json");
  assert.equal(withExtension("t.json", kFormats, formatNamed("csv")), "t.json");
});
