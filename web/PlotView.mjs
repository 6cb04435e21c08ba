// The density plot: the core's plot model (its ranges, areas, marks, ticks, labels and
// words) drawn on a canvas. This file decides nothing of the picture: it hands the core the
// canvas's size and the label font's widths, and draws the scene it gets back.

import { PinchTracker } from "./Pinch.mjs";

const kLabelFont = "12px ui-monospace, monospace";
const kLabelHeight = 12;
// The model's steps of the figure's zoom buttons: in narrows the x axis, out widens it,
// home shows the whole curve again.
const kZoomSteps = { in: 1, out: 0, home: 4 };

export class DensityPlot {
  // api: the core's functions (CoreApi.mjs); canvas: where to draw; text: the element that
  // says in words what the picture shows.
  constructor(api, canvas, text) {
    this.api = api;
    this.canvas = canvas;
    this.text = text;
    this.shown = null;
    this.width = 0;
    this.height = 0;
    this.scene = null;
    // The model measures its texts in the canvas's label font.
    const ctx = canvas.getContext("2d");
    api.plotMeasure((t) => {
      ctx.font = kLabelFont;
      return ctx.measureText(t).width;
    });
    canvas.addEventListener("mousedown", (e) => this.onPress(e));
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("keydown", (e) => this.onKey(e));
    // Its colours are the page's theme's, read when it paints.
    document.addEventListener("themechange", () => this.paint());
    // A touch screen has no right click: two fingers pinch the x axis, and the figure's
    // buttons step it.
    this.pinch = new PinchTracker();
    canvas.addEventListener("pointerdown", (e) => {
      if (e.pointerType === "touch")
        this.pinch.down(e.pointerId, e.clientX, e.clientY);
    });
    canvas.addEventListener("pointermove", (e) => {
      if (e.pointerType === "touch")
        this.zoom(this.pinch.move(e.pointerId, e.clientX, e.clientY));
    });
    for (const type of ["pointerup", "pointercancel", "pointerleave"])
      canvas.addEventListener(type, (e) => this.pinch.up(e.pointerId));
    const buttons = canvas.closest("figure")?.querySelectorAll(".zoom button[data-zoom]") ?? [];
    for (const button of buttons)
      button.addEventListener("click", () => this.step(kZoomSteps[button.dataset.zoom]));
    this.onSize();
    new ResizeObserver(() => this.onSize()).observe(canvas);
  }

  // The settings to draw, from their shape: { kind, f1, f2, probability, tail }.
  show(settings) {
    this.shown = Object.assign({}, settings);
    this.api.plotShow(this.shown);
    this.paint();
  }

  // A computed value of settings: its area and marks.
  showResult(settings, value) {
    this.shown = Object.assign({}, settings);
    this.api.plotResult(this.shown, value, false);
    this.paint();
  }

  // P of x: the statistic x and the tail's P of it, with its p-value's area.
  showStatistic(settings, x, probability) {
    this.shown = Object.assign({}, settings, { probability });
    this.api.plotResult(this.shown, x, true);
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
    this.api.plotSize(w, h, kLabelHeight + 2);
    this.paint();
  }

  paint() {
    if (!this.width)
      return;
    const scene = (this.scene = this.api.plotScene());
    const ctx = this.canvas.getContext("2d");
    const style = getComputedStyle(this.canvas);
    const colour = (name, fallback) => style.getPropertyValue(name).trim() || fallback;
    const dpr = this.canvas.width / this.width;
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.fillStyle = colour("--bg", "#ffffff");
    ctx.fillRect(0, 0, this.width, this.height);
    this.describe(scene.description);
    if (!this.shown || !scene.usable)
      return;
    const fg = colour("--fg", "#000000");
    const value = colour("--value", fg);
    const path = (points, close) => {
      ctx.beginPath();
      for (let i = 0; i + 1 < points.length; i += 2)
        i === 0 ? ctx.moveTo(points[i], points[i + 1]) : ctx.lineTo(points[i], points[i + 1]);
      if (close)
        ctx.closePath();
    };
    const [left, top, right, bottom] = scene.plotArea;
    // The curve and the areas stay inside the plot area, never over the texts.
    ctx.save();
    ctx.beginPath();
    ctx.rect(left, top, right - left, bottom - top);
    ctx.clip();
    // A power picture's alpha and beta in their own colours; any other area in the shade.
    const shade = colour("--shade", "#c2dcef");
    const areaColour = { alpha: colour("--alpha", "rgba(230, 159, 0, 0.45)"),
                         beta: colour("--beta", "rgba(86, 180, 233, 0.45)") };
    const kinds = scene.areaKinds || [];
    scene.areas.forEach((area, i) => {
      ctx.fillStyle = areaColour[kinds[i]] || shade;
      path(area, true);
      ctx.fill();
    });
    ctx.restore();
    ctx.lineWidth = 1;
    ctx.strokeStyle = fg;
    path(scene.axes, false);
    ctx.stroke();
    for (const tick of scene.ticks) {
      path(tick, false);
      ctx.stroke();
    }
    ctx.strokeStyle = value;
    for (const mark of scene.marks) {
      path(mark, false);
      ctx.stroke();
    }
    ctx.save();
    ctx.beginPath();
    ctx.rect(left, top, right - left, bottom - top);
    ctx.clip();
    const curve = colour("--curve", "#0000ff");
    const alternative = colour("--alternative", "#d55e00");
    ctx.strokeStyle = curve;
    ctx.lineJoin = "round";
    path(scene.curve, false);
    ctx.stroke();
    // A power picture's second density, dashed as well as coloured, as the window draws it.
    const dashed = (draw) => {
      ctx.save();
      ctx.strokeStyle = alternative;
      ctx.lineWidth = 1.5;
      ctx.setLineDash([6, 3]);
      draw();
      ctx.restore();
    };
    if (scene.alternative && scene.alternative.length > 0)
      dashed(() => { path(scene.alternative, false); ctx.stroke(); });
    ctx.restore();
    // The legend's keys: a line for each curve, a box of each area's colour.
    for (const key of scene.keys || []) {
      const [l, t, r, b] = key.box;
      const middle = (t + b) / 2;
      const line = () => { ctx.beginPath(); ctx.moveTo(l, middle); ctx.lineTo(r, middle); ctx.stroke(); };
      if (key.kind === "curve") {
        ctx.strokeStyle = curve;
        line();
      } else if (key.kind === "alternative") {
        dashed(line);
      } else {
        ctx.fillStyle = areaColour[key.kind] || shade;
        ctx.fillRect(l, t, r - l, b - t);
      }
    }
    ctx.font = kLabelFont;
    ctx.textBaseline = "top";
    for (const t of scene.texts) {
      if (t.boxed) {
        ctx.fillStyle = colour("--bg", "#ffffff");
        ctx.fillRect(t.x, t.y, ctx.measureText(t.text).width, kLabelHeight + 2);
      }
      ctx.fillStyle = t.value ? value : fg;
      ctx.fillText(t.text, t.x, t.y + 1);
    }
  }

  describe(words) {
    this.canvas.setAttribute("aria-label", words);
    this.text.textContent = words;
  }

  step(which) {
    if (this.shown && this.api.plotStep(which))
      this.paint();
  }

  // steps in (> 0) or out (< 0) on the x axis, painted once.
  zoom(steps) {
    if (!this.shown || steps === 0)
      return;
    let moved = false;
    for (let i = 0; i < Math.abs(steps); ++i)
      moved = this.api.plotStep(steps > 0 ? kZoomSteps.in : kZoomSteps.out) || moved;
    if (moved)
      this.paint();
  }

  onPress(e) {
    if (!this.shown || (e.button !== 0 && e.button !== 2))
      return;
    const box = this.canvas.getBoundingClientRect();
    const x = Math.floor(e.clientX - box.left - this.canvas.clientLeft);
    const y = Math.floor(e.clientY - box.top - this.canvas.clientTop);
    if (this.api.plotPress(x, y, e.button === 2 || e.shiftKey))
      this.paint();
  }

  onKey(e) {
    const steps = { ArrowRight: 0, ArrowLeft: 1, ArrowUp: 2, ArrowDown: 3, Home: 4 };
    if (!(e.key in steps) || !this.shown)
      return;
    e.preventDefault();
    this.step(steps[e.key]);
  }
}
