"use strict";
// The density plot: the desktop plot's ranges, ticks, scales and samples, computed in the
// same order with the same doubles, drawn on a canvas. Painting only draws what Rescale
// stored.

// "Не правильно заданы параметры", the plot's message for settings it cannot draw.
const kBadSettingsMessage = "\u041d\u0435 \u043f\u0440\u0430\u0432\u0438\u043b\u044c\u043d\u043e " +
    "\u0437\u0430\u0434\u0430\u043d\u044b \u043f\u0430\u0440\u0430\u043c\u0435\u0442\u0440\u044b";
const kMaxTicks = 102;
const kTickLength = 3;
const kTitleInset = 5;
const kSampleCeiling = 1000.0;
// The zoom's bounds, tested before a step.
const kMaxXRange = 1000;
const kMinXRange = 1.1;
const kMaxYRange = 10;
const kMinYRange = 0.25;
// A value widened into view stands at five sixths of the width.
const kValueRoom = 1.2;
const kArrowLength = 10;
const kArrowHead = 4;
const kValueGap = 3;
const kTwoSided = 0;
const kLower = 1;
const kUpper = 2;
// The double nearest to 20/9: the x range over 4.5, before the cut to tenths.
const kXTickFactor = 2.2222222222222223;
const kLabelFont = "12px ui-monospace, monospace";
const kLabelHeight = 12;

class DensityPlot {
  // api: the core's functions (app.js); canvas: where to draw; text: the element that
  // says in words what the picture shows.
  constructor(api, canvas, text) {
    this.api = api;
    this.canvas = canvas;
    this.text = text;
    this.shown = null;
    // The computed value shown, { settings, value, failed }, while it belongs to the
    // settings shown.
    this.result = null;
    this.homeXRange = 0;
    this.homeYRange = 0;
    this.xRange = 2.2;
    this.yRange = 0.53;
    this.xTick = 1.0;
    this.yTick = 0.2;
    this.samples = [];
    this.xScale = 1;
    this.yScale = 1;
    this.leftMargin = 0;
    this.sampledXScale = NaN;
    this.measure();
    canvas.addEventListener("mousedown", (e) => this.onPress(e));
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("keydown", (e) => this.onKey(e));
    this.pendingRanges = false;
    this.onSize();
    new ResizeObserver(() => this.onSize()).observe(canvas);
  }

  measure() {
    const ctx = this.canvas.getContext("2d");
    ctx.font = kLabelFont;
    this.charWidth = Math.ceil(ctx.measureText("X").width);
    this.lineHeight = kLabelHeight + 4;
  }

  sameCurve(a, b) {
    return a && b && a.kind === b.kind && a.f1 === b.f1 &&
        (!this.api.hasSecondDof(a.kind) || a.f2 === b.f2);
  }

  // The settings to draw, from the peak: { kind, f1, f2, probability, tail }. The shading
  // stays only while it belongs to them.
  show(settings) {
    this.shown = Object.assign({}, settings);
    const r = this.result;
    if (r && !(this.sameCurve(r.settings, this.shown) &&
               r.settings.probability === this.shown.probability))
      this.result = null;
    this.rescale(true, true, true);
  }

  hasValue() {
    const r = this.result;
    return r && !r.failed && !Number.isNaN(r.value);
  }

  // Where the value's line stands: the two-sided area is symmetric, and only its right
  // half is drawn.
  valuePosition() {
    const r = this.result;
    return r.settings.tail === kTwoSided ? Math.abs(r.value) : r.value;
  }

  // The x range, widened where the value would lie beyond it and the zoom allows.
  rangeShowingResult(range) {
    if (!this.hasValue())
      return range;
    const x = this.valuePosition();
    if (x >= range && x < kMaxXRange)
      return Math.min(x * kValueRoom, kMaxXRange);
    return range;
  }

  // The picture for a computed value: its settings from the peak when they are not those
  // shown, then the area and the value.
  showResult(settings, value) {
    const same = this.sameCurve(settings, this.shown);
    this.shown = Object.assign({}, settings);
    this.result = { settings: this.shown, value, failed: !(value >= 0) };
    if (!same || !this.width) {
      this.rescale(true, true, true);
      return;
    }
    this.homeXRange = this.rangeShowingResult(this.homeXRange);
    const before = this.xRange;
    this.xRange = this.rangeShowingResult(this.xRange);
    this.rescale(false, true, this.xRange !== before);
  }

  onSize() {
    const w = Math.floor(this.canvas.clientWidth);
    const h = Math.floor(this.canvas.clientHeight);
    if (w <= 0 || h <= 0)
      return;
    const dpr = window.devicePixelRatio || 1;
    this.canvas.width = Math.round(w * dpr);
    this.canvas.height = Math.round(h * dpr);
    this.width = w;
    this.height = h;
    this.samples = new Array(Math.floor(w / 2)).fill(0);
    if (this.shown)
      this.rescale(this.pendingRanges, true, true);
  }

  rescale(recomputeRanges, redraw, resample) {
    const s = this.shown;
    // Without a size yet, the ranges wait for the first one.
    if (!this.width)
      this.pendingRanges = this.pendingRanges || recomputeRanges;
    if (!s || !this.width)
      return;
    const api = this.api;
    if (recomputeRanges || this.pendingRanges) {
      this.pendingRanges = false;
      const peak = api.peak(s.kind, s.f1, s.f2);
      this.yRange = peak.height;
      this.xRange = peak.x;
      // The mode at one third of the width; a mode at 0 gives the range 6.
      if (this.xRange === 0)
        this.xRange = 2.0;
      this.xRange = this.rangeShowingResult(this.xRange * 3.0);
      this.homeXRange = this.xRange;
      this.homeYRange = this.yRange;
    }
    this.yScale = (this.height - this.lineHeight) / this.yRange;
    // A quarter of the range cut to one significant digit.
    let yTick = 0;
    let m = 10;
    for (let i = 0; i < 400 && yTick === 0; ++i, m *= 10)
      yTick = Math.trunc(m * this.yRange * 0.25) / m;
    this.yTick = yTick;
    const firstLabel = api.format("%g", this.yTick);
    this.leftMargin = this.charWidth * firstLabel.length + 2;
    this.xScale = (this.width - this.leftMargin) / this.xRange;
    if (resample || this.xScale !== this.sampledXScale)
      this.resample();
    if (resample)
      this.xTick = Math.trunc(this.xRange * kXTickFactor) * 0.1;
    if (redraw)
      this.paint();
  }

  resample() {
    const s = this.shown;
    const api = this.api;
    this.sampledXScale = this.xScale;
    const norm = api.prepare(s.kind, s.f1, s.f2);
    const unbounded = api.mayBeUnboundedAtZero(s.kind);
    for (let i = 0; i < this.samples.length; ++i) {
      let d = api.density(s.kind, (2 * i) / this.xScale, s.f1, s.f2, norm);
      if (unbounded && d > kSampleCeiling)
        d = kSampleCeiling;
      this.samples[i] = d;
    }
  }

  usable() {
    const s = this.shown;
    return s && this.api.plotName(s.kind) !== "" && (s.f1 > 0 || !this.api.hasDofs(s.kind)) &&
        (!this.api.hasSecondDof(s.kind) || s.f2 > 0) &&
        s.probability >= 0 && s.probability <= 99.99;
  }

  densityRow(d) {
    if (Number.isNaN(d) || d === -Infinity)
      d = 0;
    else if (d === Infinity)
      d = this.yRange;
    const row = this.height - Math.trunc(d * this.yScale) - this.lineHeight;
    const band = 4 * this.height + 4;
    return Math.min(Math.max(row, -band), this.height + band);
  }

  // The row of the curve at a column, between the samples next to it.
  curveRow(column) {
    const n = this.samples.length;
    const at = Math.max(0, (column - this.leftMargin) / 2);
    const i = Math.min(Math.trunc(at), n - 1);
    const next = Math.min(i + 1, n - 1);
    const a = this.densityRow(this.samples[i]);
    const b = this.densityRow(this.samples[next]);
    return Math.trunc(a + (b - a) * (at - i));
  }

  paint() {
    const ctx = this.canvas.getContext("2d");
    const style = getComputedStyle(this.canvas);
    const colour = (name) => style.getPropertyValue(name).trim();
    const dpr = this.canvas.width / (this.width || 1);
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.fillStyle = colour("--bg") || "#ffffff";
    ctx.fillRect(0, 0, this.width, this.height);
    ctx.font = kLabelFont;
    ctx.textBaseline = "top";
    ctx.fillStyle = colour("--fg") || "#000000";
    ctx.strokeStyle = ctx.fillStyle;
    ctx.lineWidth = 1;
    if (!this.shown)
      return;
    if (!this.usable()) {
      const w = Math.trunc(ctx.measureText(kBadSettingsMessage).width);
      ctx.fillText(kBadSettingsMessage, Math.trunc((this.width - w) / 2),
                   Math.trunc((this.height - kLabelHeight) / 2));
      this.describe(this.api.tr("Plot", "No density: the settings are not valid"));
      return;
    }
    const s = this.shown;
    const api = this.api;
    const axisRow = this.height - this.lineHeight;
    const line = (x0, y0, x1, y1) => {
      ctx.beginPath();
      ctx.moveTo(x0 + 0.5, y0 + 0.5);
      ctx.lineTo(x1 + 0.5, y1 + 0.5);
      ctx.stroke();
    };
    if (this.result)
      this.paintShade(ctx, colour("--shade"));
    line(this.leftMargin, 0, this.leftMargin, axisRow);
    line(this.leftMargin, axisRow, this.width, axisRow);
    let v = this.xTick;
    for (let n = 0; n < kMaxTicks && v < this.xRange; ++n, v += this.xTick) {
      const px = this.leftMargin + Math.trunc(v * this.xScale);
      line(px, axisRow, px, axisRow - kTickLength);
      const label = api.format("%g", v);
      ctx.fillText(label, px - Math.trunc(ctx.measureText(label).width / 2), axisRow + 2);
    }
    v = this.yTick;
    for (let n = 0; n < kMaxTicks && v < this.yRange; ++n, v += this.yTick) {
      const py = this.height - Math.trunc(v * this.yScale) - this.lineHeight;
      line(this.leftMargin, py, this.leftMargin + kTickLength, py);
      ctx.fillText(api.format("%g", v), 0, py - Math.trunc(kLabelHeight / 2));
    }
    let title = api.fill(api.tr("Plot", "%1 criterion"), [api.tr("Plot", api.plotName(s.kind))]);
    // A tail other than the test's own is named, as the result text names it.
    if (s.tail !== undefined && s.tail !== api.tail(s.kind))
      title += ", " + api.tr("Result", api.tailName(s.tail));
    const degrees = !api.hasDofs(s.kind) ? ""
        : api.hasSecondDof(s.kind) ? api.fill(api.tr("Plot", "f1=%1, f2=%2"),
                                                                [api.dofText(s.f1), api.dofText(s.f2)])
                                   : api.fill(api.tr("Plot", "f=%1"), [api.dofText(s.f1)]);
    ctx.fillText(title, this.width - Math.trunc(ctx.measureText(title).width) - kTitleInset, 0);
    ctx.fillText(degrees, this.width - Math.trunc(ctx.measureText(degrees).width) - kTitleInset,
                 kLabelHeight + 2);
    if (this.samples.length > 0) {
      ctx.strokeStyle = colour("--curve") || "#0000ff";
      ctx.beginPath();
      ctx.moveTo(this.leftMargin + 0.5, this.densityRow(this.samples[0]) + 0.5);
      for (let i = 1; i < this.samples.length; ++i)
        ctx.lineTo(this.leftMargin + 2 * i + 0.5, this.densityRow(this.samples[i]) + 0.5);
      ctx.stroke();
    }
    if (this.result)
      this.paintValue(ctx, colour("--value") || "#000000", line);
    this.describe(this.description());
  }

  // What the picture shows, in words, as the desktop plot words it.
  description() {
    const s = this.shown;
    const api = this.api;
    const g = (v) => api.format("%g", v);
    const f3 = (v) => api.format("%.3f", v);
    const say = (pattern, ...args) => api.fill(api.tr("Plot", pattern), args);
    let text = say("%1 density", api.tr("Plot", api.reportName(s.kind)));
    if (api.hasSecondDof(s.kind))
      text += say(", f1 = %1, f2 = %2", api.dofText(s.f1), api.dofText(s.f2));
    else if (api.hasDofs(s.kind))
      text += say(", f = %1", api.dofText(s.f1));
    text += say("; x from 0 to %1, density from 0 to %2", g(this.xRange), g(this.yRange));
    const r = this.result;
    if (!r)
      return text;
    if (!this.hasValue())
      return text + say("; no critical value: the search gave %1", f3(r.value));
    const P = g(r.settings.probability);
    if (r.settings.tail === kTwoSided)
      text += say("; shaded: P = %1 between -%2 and %2", P, f3(Math.abs(r.value)));
    else
      text += say(r.settings.tail === kLower ? "; shaded: P = %1 below %2" : "; shaded: P = %1 above %2",
                  P, f3(r.value));
    const x = this.valuePosition();
    if (!(x >= 0 && x < this.xRange))
      text += say(x < 0 ? " (left of the drawn range)" : " (right of the drawn range)");
    return text;
  }

  paintShade(ctx, fill) {
    if (!this.hasValue() || this.samples.length === 0)
      return;
    const x = this.valuePosition();
    let from = 0;
    let to = this.xRange;
    if (this.result.settings.tail === kUpper)
      from = Math.max(from, x);
    else
      to = Math.min(to, x);
    if (!(to > from))
      return;
    const axisRow = this.height - this.lineHeight;
    const left = this.leftMargin + from * this.xScale;
    const right = Math.min(this.leftMargin + to * this.xScale, this.width);
    ctx.fillStyle = fill;
    ctx.beginPath();
    ctx.moveTo(Math.trunc(left), axisRow);
    ctx.lineTo(Math.trunc(left), this.curveRow(left));
    for (let i = 0; i < this.samples.length; ++i) {
      const column = this.leftMargin + 2 * i;
      if (column > left && column < right)
        ctx.lineTo(column, this.densityRow(this.samples[i]));
    }
    ctx.lineTo(Math.trunc(right), this.curveRow(right));
    ctx.lineTo(Math.trunc(right), axisRow);
    ctx.closePath();
    ctx.fill();
    ctx.fillStyle = ctx.strokeStyle;
  }

  // The value's line and number, or an arrow at the edge it lies beyond.
  paintValue(ctx, colour, line) {
    if (!this.hasValue())
      return;
    const text = this.api.format("%.3f", this.result.value);
    const width = Math.trunc(ctx.measureText(text).width);
    const top = 2 * kLabelHeight + 6;
    const axisRow = this.height - this.lineHeight;
    const middle = top + Math.trunc(kLabelHeight / 2);
    const keep = [ctx.strokeStyle, ctx.fillStyle];
    ctx.strokeStyle = ctx.fillStyle = colour;
    const x = this.valuePosition();
    const column = this.leftMargin + x * this.xScale;
    if (x >= 0 && column < this.width) {
      const c = Math.trunc(column);
      line(c, axisRow - 1, c, top - 1);
      const roomRight = c + kValueGap + width <= this.width;
      ctx.fillText(text, roomRight ? c + kValueGap : c - kValueGap - width, top);
    } else if (x >= 0) {
      const tip = this.width - 2;
      line(tip - kArrowLength, middle, tip, middle);
      line(tip - kArrowHead, middle - kArrowHead, tip, middle);
      line(tip - kArrowHead, middle + kArrowHead, tip, middle);
      ctx.fillText(text, tip - kArrowLength - kValueGap - width, top);
    } else {
      const tip = this.leftMargin + 2;
      line(tip + kArrowLength, middle, tip, middle);
      line(tip + kArrowHead, middle - kArrowHead, tip, middle);
      line(tip + kArrowHead, middle + kArrowHead, tip, middle);
      ctx.fillText(text, tip + kArrowLength + kValueGap, top);
    }
    [ctx.strokeStyle, ctx.fillStyle] = keep;
  }

  describe(words) {
    this.canvas.setAttribute("aria-label", words);
    this.text.textContent = words;
  }

  // Zoom steps, with the desktop plot's bounds.
  widenX() { if (this.xRange < kMaxXRange) { this.xRange += 1.0; this.rescale(false, true, true); } }
  narrowX() { if (this.xRange > kMinXRange) { this.xRange -= 1.0; this.rescale(false, true, true); } }
  raiseY() { if (this.yRange < kMaxYRange) { this.yRange += 0.2; this.rescale(false, true, false); } }
  lowerY() { if (this.yRange > kMinYRange) { this.yRange -= 0.2; this.rescale(false, true, false); } }

  onPress(e) {
    if (!this.shown)
      return;
    const box = this.canvas.getBoundingClientRect();
    const x = Math.floor(e.clientX - box.left - this.canvas.clientLeft);
    const y = Math.floor(e.clientY - box.top - this.canvas.clientTop);
    const axisRow = this.height - this.lineHeight;
    const narrow = e.button === 2 || e.shiftKey;
    if (e.button !== 0 && e.button !== 2)
      return;
    if (x >= this.leftMargin && x < this.width && y >= axisRow && y < this.height)
      narrow ? this.narrowX() : this.widenX();
    else if (x >= 0 && x < this.leftMargin && y >= 0 && y < axisRow)
      narrow ? this.lowerY() : this.raiseY();
  }

  onKey(e) {
    const steps = { ArrowRight: "widenX", ArrowLeft: "narrowX", ArrowUp: "raiseY", ArrowDown: "lowerY" };
    const step = steps[e.key];
    if (!step || !this.shown)
      return;
    e.preventDefault();
    this[step]();
  }
}
