// P of x: the statistic's P in the window's lines, and its p-value's area in the picture.

// api: CoreApi; calc: the Calculator; plot: the DensityPlot.
export function probabilityOfX(api, calc, plot) {
  const output = document.getElementById("p-result");
  const meaning = document.getElementById("p-meaning");
  function compute() {
    const s = calc.readSettings("probability");
    if (!s)
      return;
    // The window's lines: the settings with x in place of P, then P; the plot shades the
    // p-value's area beyond x.
    output.textContent = api.probabilityText(s);
    const P = api.number();
    // What P means, its p-value and how others ask it, as the batch tool explains it.
    const said = api.probabilityMeaning(s);
    meaning.textContent = said;
    meaning.hidden = said === "";
    plot.showStatistic(s, s.x, P);
  }
  document.getElementById("x-form").addEventListener("submit", (e) => {
    e.preventDefault();
    compute();
  });
  return compute;
}
