// The page's diagrams, drawn as SVG by these few lines rather than a chart
// library: a library would weigh more than all the page's own scripts, and
// the page must work offline from a file, with nothing fetched. Every number
// drawn comes from vle (see page.js); this file only places them.
"use strict";

const Diagrams = (() => {
  const SVG = "http://www.w3.org/2000/svg";

  function element(parent, name, attributes, text) {
    const node = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    if (text !== undefined) node.textContent = text;
    parent.appendChild(node);
    return node;
  }

  // A round step for about `count` ticks over [low, high].
  function tickStep(low, high, count) {
    const raw = (high - low) / count;
    const power = Math.pow(10, Math.floor(Math.log10(raw)));
    for (const factor of [1, 2, 5, 10]) if (factor * power >= raw) return factor * power;
    return 10 * power;
  }

  // A frame of width × height with axes over the ranges given; returns the
  // svg and the two scales.
  function frame(container, options) {
    const { width, height, xRange, yRange, xLabel, yLabel, title } = options;
    const margin = { left: 46, right: 12, top: 10, bottom: 38 };
    container.textContent = "";
    const svg = element(container, "svg", { viewBox: `0 0 ${width} ${height}`, role: "img",
                                            "aria-label": title });
    const sx = (x) => margin.left + ((x - xRange[0]) / (xRange[1] - xRange[0])) * (width - margin.left - margin.right);
    const sy = (y) => height - margin.bottom - ((y - yRange[0]) / (yRange[1] - yRange[0])) * (height - margin.top - margin.bottom);
    const ticks = (range, count) => {
      const step = tickStep(range[0], range[1], count);
      const list = [];
      for (let v = Math.ceil(range[0] / step) * step; v <= range[1] + 1e-9; v += step) list.push(+v.toFixed(6));
      return list;
    };
    for (const x of ticks(xRange, 5)) {
      element(svg, "line", { class: "grid", x1: sx(x), x2: sx(x), y1: sy(yRange[0]), y2: sy(yRange[1]) });
      element(svg, "text", { x: sx(x), y: height - margin.bottom + 14, "text-anchor": "middle" }, String(x));
    }
    for (const y of ticks(yRange, 6)) {
      element(svg, "line", { class: "grid", x1: sx(xRange[0]), x2: sx(xRange[1]), y1: sy(y), y2: sy(y) });
      element(svg, "text", { x: margin.left - 4, y: sy(y) + 4, "text-anchor": "end" }, String(y));
    }
    element(svg, "rect", { class: "axis", x: margin.left, y: margin.top,
                           width: width - margin.left - margin.right, height: height - margin.top - margin.bottom });
    element(svg, "text", { x: (margin.left + width - margin.right) / 2, y: height - 6, "text-anchor": "middle" }, xLabel);
    element(svg, "text", { x: 12, y: (margin.top + height - margin.bottom) / 2, "text-anchor": "middle",
                           transform: `rotate(-90 12 ${(margin.top + height - margin.bottom) / 2})` }, yLabel);
    return { svg, sx, sy, xRange, yRange, margin, width, height };
  }

  function path(f, points, className) {
    if (points.length === 0) return;
    const d = points.map(([x, y], i) => `${i ? "L" : "M"}${f.sx(x).toFixed(1)},${f.sy(y).toFixed(1)}`).join("");
    element(f.svg, "path", { class: className, d });
  }

  function dot(f, x, y, className, label) {
    const circle = element(f.svg, "circle", { class: className, cx: f.sx(x), cy: f.sy(y), r: 5 });
    if (label) element(circle, "title", {}, label);
  }

  // A key to the curves, in the frame's top right corner.
  function legend(f, entries) {
    const right = f.width - f.margin.right - 8;
    entries.forEach(([className, label], i) => {
      const y = f.margin.top + 14 + 16 * i;
      element(f.svg, "line", { class: className, x1: right - 110, x2: right - 90, y1: y - 4, y2: y - 4 });
      element(f.svg, "text", { x: right - 84, y }, label);
    });
  }

  // Pointer or touch over a frame: the nearest row by its liquid, reported
  // through `show(row)`, with a cursor line.
  function follow(f, rows, xOf, show) {
    const cursor = element(f.svg, "line", { class: "cursor", y1: f.sy(f.yRange[0]), y2: f.sy(f.yRange[1]),
                                            visibility: "hidden" });
    const move = (event) => {
      const box = f.svg.getBoundingClientRect();
      const px = ((event.clientX - box.left) / box.width) * f.width;
      let best = null;
      for (const row of rows) if (best === null || Math.abs(f.sx(xOf(row)) - px) < Math.abs(f.sx(xOf(best)) - px)) best = row;
      if (best === null) return;
      cursor.setAttribute("x1", f.sx(xOf(best)));
      cursor.setAttribute("x2", f.sx(xOf(best)));
      cursor.setAttribute("visibility", "visible");
      show(best);
    };
    f.svg.addEventListener("pointermove", move);
    f.svg.addEventListener("pointerdown", move);
  }

  // The T–x–y diagram. data: {rows: [{x, y, T, text}], azeotrope: {x, T} or
  // null, point: {x, y, T} or null}; x, y in mol %, T in °C.
  function txy(container, data, show) {
    const temperatures = data.rows.map((r) => r.T);
    let low = Math.min(...temperatures), high = Math.max(...temperatures);
    const pad = Math.max(0.5, (high - low) * 0.06);
    low = Math.floor(low - pad); high = Math.ceil(high + pad);
    const f = frame(container, { width: 480, height: 320, xRange: [0, 100], yRange: [low, high],
                                 xLabel: "ethanol, mol %", yLabel: "temperature, °C",
                                 title: "Boiling temperature of the liquid and dew temperature of the vapour against ethanol mole percent" });
    legend(f, [["liquid", "liquid (boiling)"], ["vapour", "vapour (dew)"]]);
    path(f, data.rows.map((r) => [r.x, r.T]), "liquid");
    path(f, data.rows.filter((r) => r.y !== null).map((r) => [r.y, r.T]).sort((a, b) => a[0] - b[0]), "vapour");
    if (data.azeotrope) dot(f, data.azeotrope.x, data.azeotrope.T, "azeotrope", data.azeotrope.text);
    if (data.point) {
      const p = data.point;
      if (p.y !== null) element(f.svg, "line", { class: "tie", x1: f.sx(p.x), x2: f.sx(p.y), y1: f.sy(p.T), y2: f.sy(p.T) });
      dot(f, p.x, p.T, "point", p.text);
      if (p.y !== null) dot(f, p.y, p.T, "point", p.text);
    }
    follow(f, data.rows, (r) => r.x, show);
  }

  // The x–y diagram, with the diagonal where the azeotrope meets it.
  function xy(container, data, show) {
    const f = frame(container, { width: 320, height: 320, xRange: [0, 100], yRange: [0, 100],
                                 xLabel: "liquid, ethanol mol %", yLabel: "vapour, ethanol mol %",
                                 title: "Vapour against liquid, ethanol mole percent" });
    element(f.svg, "line", { class: "diagonal", x1: f.sx(0), y1: f.sy(0), x2: f.sx(100), y2: f.sy(100) });
    path(f, data.rows.filter((r) => r.y !== null).map((r) => [r.x, r.y]), "vapour");
    if (data.azeotrope) dot(f, data.azeotrope.x, data.azeotrope.x, "azeotrope", data.azeotrope.text);
    if (data.point && data.point.y !== null) dot(f, data.point.x, data.point.y, "point", data.point.text);
    follow(f, data.rows, (r) => r.x, show);
  }

  // Pictures of other commands' answers, by command: a function(container,
  // answer members, run) drawing from what that command printed. The
  // McCabe–Thiele steps of `vle column` and the curves of `vle still` go
  // here when vle has those commands (see docs/web.md).
  const DRAWINGS = {};

  return { txy, xy, DRAWINGS };
})();
