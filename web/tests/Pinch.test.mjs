import assert from "node:assert/strict";
import { test } from "node:test";

import { PinchTracker, pinchSteps } from "../Pinch.mjs";

test("a pinch's steps", async (t) => {
  const cases = [
    ["a quarter wider is one step in", 100, 125, 1],
    ["a hair short of it is none", 100, 124, 0],
    ["twice as wide is three steps", 100, 200, 3],
    ["a quarter closer is one step out", 125, 100, -1],
    ["half as wide is three steps out", 200, 100, -3],
    ["no distance is no step", 0, 100, 0],
    ["not a number is no step", 100, NaN, 0],
  ];
  for (const [name, from, to, steps] of cases)
    await t.test(name, () => assert.equal(pinchSteps(from, to), steps));
});

test("two fingers pinch; each step is given once", () => {
  const pinch = new PinchTracker();
  pinch.down(1, 100, 50);
  assert.equal(pinch.move(1, 90, 50), 0); // one finger pans, it does not zoom
  pinch.down(2, 190, 50); // 100 apart
  assert.ok(pinch.pinching());
  assert.equal(pinch.move(2, 215, 50), 1); // 125 apart
  assert.equal(pinch.move(2, 220, 50), 0); // 130: the next step is at 156.25
  assert.equal(pinch.move(1, 60, 50), 1); // 160 apart
  assert.equal(pinch.move(2, 160, 50), -2); // 100 apart: back out
  pinch.up(2);
  assert.ok(!pinch.pinching());
  assert.equal(pinch.move(1, 0, 0), 0);
  // A finger never seen down moves nothing.
  assert.equal(pinch.move(7, 5, 5), 0);
});
