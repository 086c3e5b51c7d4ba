// The page's diagrams, drawn as SVG by these few lines rather than a chart
// library: a library would weigh more than all the page's own scripts, and
// the page must work offline from a file, with nothing fetched. Every number
// drawn comes from vle (see page.js); this file only places them.
"use strict";

const Diagrams = (() => {
  const SVG = "http://www.w3.org/2000/svg";
  // Numbers written the reader's way (decimals.js: the decimal comma).
  const local = (text) => (typeof Decimals === "undefined" ? text : Decimals.shown(text));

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
      element(svg, "text", { x: sx(x), y: height - margin.bottom + 14, "text-anchor": "middle" }, local(String(x)));
    }
    for (const y of ticks(yRange, 6)) {
      element(svg, "line", { class: "grid", x1: sx(xRange[0]), x2: sx(xRange[1]), y1: sy(y), y2: sy(y) });
      element(svg, "text", { x: margin.left - 4, y: sy(y) + 4, "text-anchor": "end" }, local(String(y)));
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

  // A key to the curves, in the frame's top (or bottom) right corner.
  function legend(f, entries, corner = "top") {
    const right = f.width - f.margin.right - 8;
    const first = corner === "top" ? f.margin.top + 14 : f.height - f.margin.bottom - 10 - 16 * (entries.length - 1);
    entries.forEach(([className, label], i) => {
      const y = first + 16 * i;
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

  // ---- the processes' pictures --------------------------------------------------

  const num = (numbers, key) => (numbers.has(key) ? Number(numbers.get(key)) : null);

  // The elements of a list member of the answer: [{key: number}, ...] for
  // list.0.key, list.1.key, ...
  function listOf(numbers, list) {
    const items = [];
    for (const [path, text] of numbers) {
      const parts = path.split(".");
      if (parts.length !== 3 || parts[0] !== list) continue;
      (items[Number(parts[1])] ||= {})[parts[2]] = Number(text);
    }
    return items.filter(Boolean);
  }

  function pictureOf(form) {
    return { container: form.querySelector("[data-picture]"),
             caption: form.querySelector(".process-picture figcaption"),
             readout: form.querySelector(".process-picture .readout") };
  }

  function clearPicture(picture) {
    picture.container.textContent = "";
    picture.caption.textContent = "";
    picture.readout.textContent = "";
  }

  // The two operating lines of a column at reflux R (constant molar
  // overflow): the rectifying line from (xD, xD), the stripping line to
  // (xB, xB), meeting on the q-line through (zF, zF). Returns their meeting.
  function operatingMeet(R, xD, zF, q) {
    const slope = R / (R + 1), crossing = xD / (R + 1);
    if (q === 1) return { x: zF, y: slope * zF + crossing };
    const m = q / (q - 1);
    const x = (zF - m * zF - crossing) / (slope - m);
    return { x, y: slope * x + crossing };
  }

  // The McCabe–Thiele diagram of `vle column`: the equilibrium curve at the
  // column's pressure (the diagrams' 201 liquids, from the same data set), the
  // diagonal, the q-line, the operating lines at the reflux asked and at the
  // minimum with its pinch, and the stages stepped as vle stepped them (its
  // profile: each stage's liquid and the vapour leaving it).
  function column(form, numbers, run, context) {
    const picture = pictureOf(form);
    if (numbers === null) return clearPicture(picture);
    const xD = num(numbers, "distillate_mol_percent"), xB = num(numbers, "bottoms_mol_percent");
    const zF = num(numbers, "feed_mol_percent"), q = num(numbers, "q");
    const minimum = num(numbers, "minimum_reflux"), reflux = num(numbers, "reflux");
    const pinch = num(numbers, "pinch_liquid_mol_percent");
    const curves = context.curves(numbers.get("pressure_kPa"), form.elements.data.value);
    const f = frame(picture.container, { width: 480, height: 480, xRange: [0, 100], yRange: [0, 100],
                                         xLabel: "liquid, ethanol mol %", yLabel: "vapour, ethanol mol %",
                                         title: "McCabe–Thiele diagram: the column's stages stepped between the equilibrium curve and the operating lines" });
    const entries = [["vapour", "equilibrium"], ["operating", "operating lines"], ["minimum", "at minimum reflux"]];
    if (reflux !== null) entries.push(["steps", "stages"]);
    legend(f, entries, "bottom");
    const clip = ([x, y]) => [x, Math.max(0, Math.min(100, y))];
    element(f.svg, "line", { class: "diagonal", x1: f.sx(0), y1: f.sy(0), x2: f.sx(100), y2: f.sy(100) });
    path(f, curves.rows.filter((r) => r.y !== null).map((r) => [r.x, r.y]), "vapour");
    const lines = (R, className) => {
      const meet = operatingMeet(R, xD, zF, q);
      path(f, [[xD, xD], [meet.x, meet.y], [xB, xB]].map(clip), className);
      return meet;
    };
    const low = lines(minimum, "minimum");
    const meet = reflux !== null ? lines(reflux, "operating") : low;
    path(f, [[zF, zF], [meet.x, meet.y]].map(clip), "qline");
    if (pinch !== null) {
      const y = pinch >= low.x ? low.y + ((xD - low.y) / (xD - low.x)) * (pinch - low.x)
        : xB + ((low.y - xB) / (low.x - xB)) * (pinch - xB);
      dot(f, pinch, y, "azeotrope", `pinch at minimum reflux ${numbers.get("minimum_reflux")}: liquid ${numbers.get("pinch_liquid_mol_percent")} mol %`);
    }
    for (const [x, label] of [[xD, "distillate"], [zF, "feed"], [xB, "bottoms"]])
      dot(f, x, x, "point", `${label} ${x} mol %`);
    const stages = listOf(numbers, "profile");
    if (stages.length) {
      const corners = [[xD, xD]];
      stages.forEach((s, i) => {
        corners.push([s.liquid_mol_percent, s.vapour_mol_percent]);
        const next = stages[i + 1];
        corners.push([s.liquid_mol_percent, next ? next.vapour_mol_percent : s.liquid_mol_percent]);
      });
      path(f, corners, "steps");
      const feed = stages[num(numbers, "feed_stage") - 1];
      if (feed) dot(f, feed.liquid_mol_percent, feed.vapour_mol_percent, "feedstage", `feed stage ${numbers.get("feed_stage")}`);
    }
    picture.caption.textContent = stages.length
      ? `${stages.length} stages stepped from the distillate (top right) down to the bottoms; the feed on stage ${numbers.get("feed_stage")}.`
      : "The minimum reflux and its pinch; give a reflux for the stages.";
    follow(f, stages, (s) => s.liquid_mol_percent, (s) => {
      picture.readout.textContent = local(`stage ${s.stage}: ${s.temperature_C.toFixed(2)} °C · liquid ${s.liquid_mol_percent.toFixed(2)} mol % · vapour ${s.vapour_mol_percent.toFixed(2)} mol %`);
    });
  }

  // The curves of `vle still`: the strengths of the distillate coming off,
  // of all collected and of the pot, and the temperatures of the pot and the
  // head, against the volume collected; from the run again with a row every
  // hundredth of it (the answer's own rows are a twentieth apart).
  function still(form, numbers, run, context) {
    const picture = pictureOf(form);
    if (numbers === null) return clearPicture(picture);
    let rows = listOf(numbers, "rows");
    const collected = num(numbers, "end.collected_L");
    const options = [];
    for (let i = 0; i < context.options.length; i += 2)
      if (context.options[i] !== "--jars" && context.options[i] !== "--step") options.push(context.options[i], context.options[i + 1]);
    if (collected > 0) {
      const finer = run(["still", ...options, "--step", `${(collected / 100).toPrecision(6)}L`,
                         "--format", "csv", "--", ...context.values]);
      if (finer.status === 0)
        rows = Vle.csvRows(finer.out).map((r) => Object.fromEntries(Object.entries(r).map(([k, v]) => [k, Number(v)])));
    }
    picture.container.textContent = "";
    const top = document.createElement("div"), bottom = document.createElement("div");
    picture.container.append(top, bottom);
    const end = Math.max(...rows.map((r) => r.collected_L)) || 1;
    const strengths = frame(top, { width: 480, height: 300, xRange: [0, end], yRange: [0, 100],
                                   xLabel: "collected, L", yLabel: "strength, % vol",
                                   title: "Strengths of the distillate, of all collected and of the pot against the volume collected" });
    legend(strengths, [["distillate", "distillate now"], ["collected", "all collected"], ["pot", "pot"]]);
    for (const [key, className] of [["distillate_vol_percent", "distillate"], ["collected_vol_percent", "collected"], ["pot_vol_percent", "pot"]])
      path(strengths, rows.map((r) => [r.collected_L, r[key]]), className);
    const temperatures = rows.flatMap((r) => [r.pot_temperature_C, r.head_temperature_C]);
    const low = Math.floor(Math.min(...temperatures) - 0.5), high = Math.ceil(Math.max(...temperatures) + 0.5);
    const heat = frame(bottom, { width: 480, height: 220, xRange: [0, end], yRange: [low, high],
                                 xLabel: "collected, L", yLabel: "°C",
                                 title: "Temperatures of the pot and the head against the volume collected" });
    legend(heat, [["head", "head"], ["potT", "pot"]]);
    path(heat, rows.map((r) => [r.collected_L, r.head_temperature_C]), "head");
    path(heat, rows.map((r) => [r.collected_L, r.pot_temperature_C]), "potT");
    picture.caption.textContent = "The run against the volume collected: strengths above, temperatures below.";
    const show = (r) => {
      picture.readout.textContent = local(`${r.collected_L.toFixed(3)} L collected: distillate ${r.distillate_vol_percent.toFixed(2)} % vol, ` +
        `all ${r.collected_vol_percent.toFixed(2)} % vol, pot ${r.pot_vol_percent.toFixed(2)} % vol at ${r.pot_temperature_C.toFixed(2)} °C, head ${r.head_temperature_C.toFixed(2)} °C`);
    };
    follow(strengths, rows, (r) => r.collected_L, show);
    follow(heat, rows, (r) => r.collected_L, show);
  }

  // Pictures of other commands' answers, by command: a function(form, the
  // answer's numbers by path (null when vle refused), run, context) drawing
  // into the form's [data-picture].
  const DRAWINGS = { column, still };

  return { txy, xy, DRAWINGS };
})();
