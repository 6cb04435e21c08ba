// Two fingers on a plot as zoom steps: each time the distance between them grows by a
// quarter, one step in; each time it shrinks by as much, one step out. Pure, so that Node
// tests it.

export const kPinchRatio = 1.25;

// The whole steps from the distance from to the distance to (in > 0, out < 0).
export function pinchSteps(from, to) {
  if (!(from > 0 && to > 0))
    return 0;
  // A hair under the ratio still counts, so that 1.25 exactly is one step.
  return Math.trunc(Math.log(to / from) / Math.log(kPinchRatio) * (1 + 1e-9));
}

// Follows the touch pointers on a plot; move() gives the steps a pinch has made since the
// last ones it gave.
export class PinchTracker {
  constructor() {
    this.points = new Map();
    this.base = 0;
  }

  distance() {
    const [a, b] = [...this.points.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  }

  down(id, x, y) {
    this.points.set(id, { x, y });
    this.base = this.points.size === 2 ? this.distance() : 0;
  }

  up(id) {
    this.points.delete(id);
    this.base = 0;
  }

  // The steps of a move (0 unless two fingers pinch).
  move(id, x, y) {
    if (!this.points.has(id))
      return 0;
    this.points.set(id, { x, y });
    if (this.points.size !== 2 || !this.base)
      return 0;
    const d = this.distance();
    const steps = pinchSteps(this.base, d);
    if (steps !== 0)
      this.base *= kPinchRatio ** steps;
    return steps;
  }

  pinching() {
    return this.points.size >= 2;
  }
}
