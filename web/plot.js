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
    this.shade = null;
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

  // The settings to draw, from the peak: { kind, f1, f2, probability }.
  show(settings) {
    this.shown = Object.assign({}, settings);
    this.shade = null;
    this.rescale(true, true, true);
  }

  // The area under the curve from 0 to value, after a value was computed for these settings.
  setShade(settings, value) {
    const s = this.shown;
    if (!s || s.kind !== settings.kind || s.f1 !== settings.f1 ||
        (this.api.hasSecondDof(s.kind) && s.f2 !== settings.f2))
      this.show(settings);
    this.shade = value >= 0 && isFinite(value) ? { value, probability: settings.probability } : null;
    this.paint();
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
      this.xRange *= 3.0;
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
    return s && s.f1 > 0 && (!this.api.hasSecondDof(s.kind) || s.f2 > 0) &&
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
      this.describe(kBadSettingsMessage);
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
    if (this.shade)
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
    const title = api.plotName(s.kind) + " criterion";
    const degrees = api.hasSecondDof(s.kind) ? `f1=${s.f1}, f2=${s.f2}` : `f=${s.f1}`;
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
    let words = `Density of the ${title}, ${degrees}: x from 0 to ${api.format("%g", this.xRange)}, ` +
        `density from 0 to ${api.format("%g", this.yRange)}.`;
    if (this.shade)
      words += ` Shaded: the area P=${api.format("%g", this.shade.probability)} from 0 to ` +
          `${api.format("%.3f", this.shade.value)}.`;
    this.describe(words);
  }

  paintShade(ctx, fill) {
    const end = this.leftMargin + Math.trunc(this.shade.value * this.xScale);
    const axisRow = this.height - this.lineHeight;
    ctx.fillStyle = fill;
    ctx.beginPath();
    ctx.moveTo(this.leftMargin, axisRow);
    for (let i = 0; i < this.samples.length && this.leftMargin + 2 * i <= end; ++i)
      ctx.lineTo(this.leftMargin + 2 * i, Math.max(0, this.densityRow(this.samples[i])));
    ctx.lineTo(Math.min(end, this.width), axisRow);
    ctx.closePath();
    ctx.fill();
    ctx.fillStyle = ctx.strokeStyle;
  }

  describe(words) {
    this.canvas.setAttribute("aria-label", words);
    this.text.textContent = words;
  }

  // Zoom steps, with the desktop plot's bounds.
  widenX() { if (this.xRange < 1000) { this.xRange += 1.0; this.rescale(false, true, true); } }
  narrowX() { if (this.xRange > 1.1) { this.xRange -= 1.0; this.rescale(false, true, true); } }
  raiseY() { if (this.yRange < 10) { this.yRange += 0.2; this.rescale(false, true, false); } }
  lowerY() { if (this.yRange > 0.25) { this.yRange -= 0.2; this.rescale(false, true, false); } }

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
