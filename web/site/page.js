// The page: a form for each vle command, answered on every change by vle
// itself (vle.js), and the boiling diagrams of diagrams.js. What the page
// shows of an answer is vle's own text; each number also carries the key and
// the digits that `vle --format json` gives it (data-key, data-value), and
// an unanswered question shows vle's explanation.
"use strict";

(() => {
  let run = null;
  const forms = new Map();  // form -> its calculator
  let linked = null;        // the form whose point the diagrams show
  let diagramPressure = null;
  let diagramsWait = true;   // until the first answer is out, the diagrams wait
  let pointPressure = null;  // the pressure of the point asked (kPa, as vle wrote it)

  // ---- loading ------------------------------------------------------------

  function loadScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`cannot load ${source}`));
      document.head.appendChild(script);
    });
  }

  // Served over HTTP the loader fetches vlekit.wasm; opened from a file it
  // may not, and the module comes from vlekit-wasm.js instead.
  async function loadModule() {
    const options = {};
    if (location.protocol === "file:") {
      await loadScript("vlekit-wasm.js");
      const text = atob(VLEKIT_WASM_BASE64);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      options.wasmBinary = bytes;
    }
    return Vle.load(createVlekit, options);
  }

  // ---- the forms ------------------------------------------------------------

  // The units each value takes, as `vle help COMMAND` lists them.
  function unitHints(command) {
    const { out } = run(["help", command]);
    const start = out.indexOf("Units, right after the number:");
    if (start < 0) return [];
    return out.slice(start).split("\n").slice(1)
      .filter((line) => /^ {2}\S/.test(line))
      .map((line) => line.trim().replace(/^\S+\s+/, ""));
  }

  // Each value's units under its input, once the first answers are shown.
  function showUnits(form, calculator) {
    unitHints(calculator.command).forEach((units, i) => {
      const value = calculator.values[i];
      const hint = value && form.querySelector(`#${calculator.command}-${value.name}-units`);
      if (hint) hint.textContent = `units: ${units}`;
    });
  }

  function makeForm(calculator) {
    const { command } = calculator;
    const form = document.createElement("form");
    form.dataset.command = command;
    form.id = `calculator-${command}`;
    form.setAttribute("aria-labelledby", `${form.id}-title`);
    form.noValidate = true;
    const title = document.createElement("h2");
    title.id = `${form.id}-title`;
    title.innerHTML = `${calculator.title} <code></code>`;
    title.querySelector("code").textContent = `vle ${command}`;
    form.appendChild(title);
    // The inputs together, the answer and its picture after them.
    const fields = document.createElement("div");
    fields.className = "fields";
    form.appendChild(fields);
    calculator.values.forEach((value) => {
      const id = `${command}-${value.name}`;
      const field = document.createElement("div");
      field.className = "field";
      field.innerHTML = `<label for="${id}"></label><input type="text" id="${id}" name="${value.name}"
        data-operand autocomplete="off" autocapitalize="off" spellcheck="false"
        aria-describedby="${id}-units"><small id="${id}-units"></small>`;
      field.querySelector("label").textContent = value.label;
      field.querySelector("input").value = value.example;
      fields.appendChild(field);
    });
    // An option with choices is a list; one without, a text input whose
    // value (when not empty) goes to vle as --name value.
    for (const option of calculator.options || []) {
      const id = `${command}-${option.name}`;
      const field = document.createElement("div");
      field.className = "field";
      if (option.choices) {
        field.innerHTML = `<label for="${id}"></label><select id="${id}" name="${option.name}"></select>`;
        const select = field.querySelector("select");
        for (const choice of option.choices) select.add(new Option(choice, choice));
      } else {
        field.innerHTML = `<label for="${id}"></label><input type="text" id="${id}" name="${option.name}"
          autocomplete="off" autocapitalize="off" spellcheck="false">`;
        field.querySelector("input").value = option.example || "";
      }
      field.querySelector("label").textContent = option.label;
      fields.appendChild(field);
    }
    const answer = document.createElement(calculator.tables ? "div" : "dl");
    answer.className = "answer";
    answer.dataset.answer = "";
    answer.setAttribute("aria-live", "polite");
    answer.setAttribute("aria-label", "answer");
    const explanation = document.createElement("p");
    explanation.className = "explanation";
    explanation.dataset.explanation = "";
    explanation.setAttribute("aria-live", "polite");
    if (calculator.diagram && calculator.diagram !== "txy") {
      const result = document.createElement("div");
      result.className = "result";
      const words = document.createElement("div");
      words.append(answer, explanation);
      const picture = document.createElement("figure");
      picture.className = "process-picture";
      picture.innerHTML = `<div class="chart" data-picture></div><figcaption></figcaption><p class="readout" aria-live="polite"></p>`;
      result.append(words, picture);
      form.appendChild(result);
      form.classList.add("wide");
    } else {
      form.append(answer, explanation);
    }
    form.addEventListener("input", () => {
      if (calculator.diagram === "txy") linked = form;
      calculate(form);
    });
    form.addEventListener("submit", (event) => { event.preventDefault(); calculate(form); });
    return form;
  }

  // vle's arguments for a form: the command, its options, then its values
  // after "--" (so that a value such as "-5C" stays a value).
  function argumentsOf(form, calculator) {
    const options = [];
    for (const option of calculator.options || []) {
      const value = form.elements[option.name].value.trim();
      if (value !== "") options.push(`--${option.name}`, value);
    }
    // Options the page always passes: the units its marks and pictures read.
    options.push(...(calculator.fixed || []));
    // An empty field at the end is a value left out, as at a terminal: no
    // pressure is one atmosphere, a column without distillate and bottoms is
    // rated. The first field always goes (vle without values would read its
    // questions from standard input), and so does an empty field before a
    // filled one: vle says what is missing.
    const values = calculator.values.map((value) => form.elements[value.name].value.trim());
    while (values.length > 1 && values[values.length - 1] === "") values.pop();
    return { options, values };
  }

  // The units of vle's text answers and the JSON key endings they belong to.
  const UNIT_KEYS = [["mol %", "_mol_percent"], ["mass %", "_mass_percent"], ["% vol", "_vol_percent"],
                     ["°C", "_C"], ["kPa", "_kPa"], ["L per litre of spirit", "_L"]];
  const VALUE = /(-?\d+(?:\.\d+)?) (mol %|mass %|% vol|°C|kPa|L per litre of spirit)/g;

  // vle's text answer as a list, each number marked with the JSON member
  // it shows: the next unused member whose key ends as the number's unit.
  function showAnswer(list, text, members) {
    list.textContent = "";
    const used = new Set();
    for (const line of text.split("\n").filter((l) => l.trim() !== "")) {
      const match = /^(\S(?:.*?\S)?)\s{2,}(.*)$/.exec(line);
      const row = document.createElement("div");
      const term = document.createElement("dt");
      const detail = document.createElement("dd");
      term.textContent = match ? match[1] : "";
      const values = match ? match[2] : line;
      let last = 0;
      for (const value of values.matchAll(VALUE)) {
        detail.append(values.slice(last, value.index));
        const ending = UNIT_KEYS.find(([unit]) => unit === value[2])[1];
        const index = members.findIndex(([key, number], i) =>
          !used.has(i) && key.endsWith(ending) && number !== "null");
        const span = document.createElement("span");
        span.textContent = value[0];
        if (index >= 0) {
          used.add(index);
          span.dataset.key = members[index][0];
          span.dataset.value = members[index][1];
        }
        detail.append(span);
        last = value.index + value[0].length;
      }
      detail.append(values.slice(last));
      row.append(term, detail);
      list.appendChild(row);
    }
  }

  // ---- the processes' answers ------------------------------------------------

  // Where each marked number of a process's text lies: [{start, end, key}],
  // from the calculator's patterns (the number is a pattern's first group).
  function marksIn(text, calculator) {
    const marks = [];
    for (const [pattern, key] of calculator.marks || []) {
      const match = new RegExp(pattern.source, pattern.flags + "d").exec(text);
      if (match && match.indices[1]) marks.push({ start: match.indices[1][0], end: match.indices[1][1], key });
    }
    return marks.sort((a, b) => a.start - b.start);
  }

  // A number as shown, marked with its JSON member when vle's JSON has it.
  function numberSpan(text, key, numbers) {
    const span = document.createElement("span");
    span.textContent = text;
    if (key && numbers.has(key)) {
      span.dataset.key = key;
      span.dataset.value = numbers.get(key);
    }
    return span;
  }

  // text[start, end) into `parent`, its marked numbers as spans.
  function appendMarked(parent, text, start, end, marks, numbers) {
    let last = start;
    for (const mark of marks) {
      if (mark.start < start || mark.end > end) continue;
      parent.append(text.slice(last, mark.start));
      parent.append(numberSpan(text.slice(mark.start, mark.end), mark.key, numbers));
      last = mark.end;
    }
    parent.append(text.slice(last, end));
  }

  // A table of vle's rows: its own headings, each number of a row in its
  // cell, marked as the member `list.ROW.key` of vle's JSON (rows from 0).
  function processTable(table, rows, numbers) {
    const element = document.createElement("table");
    const head = element.createTHead();
    if (table.groups) {
      const row = head.insertRow();
      for (const [label, span] of table.groups) {
        const cell = document.createElement("th");
        cell.textContent = label;
        cell.colSpan = span;
        row.appendChild(cell);
      }
    }
    const labels = head.insertRow();
    for (const [label] of table.columns) {
      const cell = document.createElement("th");
      cell.textContent = label;
      labels.appendChild(cell);
    }
    const body = element.createTBody();
    rows.forEach((line, r) => {
      const row = body.insertRow();
      line.trim().split(/\s+/).filter((t) => /^-?\d+(\.\d+)?$/.test(t)).forEach((token, j) => {
        const column = table.columns[j];
        row.insertCell().appendChild(numberSpan(token, column && column[1] && `${table.list}.${r}.${column[1]}`, numbers));
      });
    });
    const wrap = document.createElement("div");
    wrap.className = "table";
    wrap.tabIndex = 0;  // scrolled by the keyboard on a narrow screen
    wrap.setAttribute("role", "region");
    wrap.setAttribute("aria-label", table.list);
    wrap.appendChild(element);
    return wrap;
  }

  // A process's text answer: its "name  value" lines as a list, its tables,
  // its sentences as paragraphs; each number the JSON holds marked.
  function showProcess(container, text, numbers, calculator) {
    container.textContent = "";
    const marks = marksIn(text, calculator);
    const lines = text.split("\n");
    let offset = 0;
    let list = null, paragraph = null, detail = null;
    for (let i = 0; i < lines.length; ++i) {
      const line = lines[i];
      const start = offset;
      offset += line.length + 1;
      if (line.trim() === "") { list = paragraph = detail = null; continue; }
      const table = (calculator.tables || []).find((t) => t.heading.test(line));
      if (table) {
        const rows = [];
        for (let k = 1; k < (table.headingLines || 1); ++k) offset += lines[++i].length + 1;
        while (i + 1 < lines.length && lines[i + 1].trim() !== "") {
          rows.push(lines[++i]);
          offset += lines[i].length + 1;
        }
        container.appendChild(processTable(table, rows, numbers));
        list = paragraph = detail = null;
        continue;
      }
      const labelled = /^(\S(?:.*?\S)?)\s{2,}(\S.*)$/.exec(line);
      if (/^\s/.test(line) && detail) {  // a value's line continued
        detail.append(" ");
        appendMarked(detail, text, start + line.length - line.trimStart().length, start + line.length, marks, numbers);
      } else if (labelled && !paragraph) {
        if (!list) container.appendChild(list = document.createElement("dl"));
        const row = document.createElement("div");
        const term = document.createElement("dt");
        detail = document.createElement("dd");
        term.textContent = labelled[1];
        appendMarked(detail, text, start + line.indexOf(labelled[2], labelled[1].length), start + line.length, marks, numbers);
        row.append(term, detail);
        list.appendChild(row);
      } else {
        if (!paragraph) container.appendChild(paragraph = document.createElement("p"));
        else paragraph.append(" ");
        appendMarked(paragraph, text, start, start + line.length, marks, numbers);
        list = detail = null;
      }
    }
  }

  function calculate(form) {
    const calculator = forms.get(form);
    const { options, values } = argumentsOf(form, calculator);
    const command = calculator.command;
    const json = run([command, ...options, "--format", "json", "--", ...values]);
    const list = form.querySelector("[data-answer]");
    const explanation = form.querySelector("[data-explanation]");
    if (json.status !== 0) {
      list.textContent = "";
      explanation.textContent = Vle.explanation(json.err);
      form.dataset.status = json.status;
      if (Diagrams.DRAWINGS[command]) Diagrams.DRAWINGS[command](form, null, run);
      return;
    }
    const text = run([command, ...options, "--", ...values]);
    const members = Vle.jsonMembers(json.out.split("\n")[0]);
    if (calculator.tables) showProcess(list, text.out, new Map(Vle.jsonNumbers(json.out)), calculator);
    else showAnswer(list, text.out, members);
    explanation.textContent = Vle.explanation(json.err);
    form.dataset.status = 0;
    const numbers = Vle.jsonNumbers(json.out.split("\n")[0]);
    if (calculator.diagram === "txy" && form === linked) {
      showPoint(Object.fromEntries(numbers.filter(([key]) => !key.includes("."))));
    } else if (Diagrams.DRAWINGS[command]) {
      Diagrams.DRAWINGS[command](form, new Map(numbers), run, { options, values, curves: curvesAt });
    }
  }

  // ---- the diagrams -----------------------------------------------------------

  let curves = null;  // the rows and azeotrope at diagramPressure
  let point = null;

  // The boiling curves at a pressure (vle's text for it): one `vle bubble`
  // run over 201 liquids, and `vle azeotrope`.
  function computeCurves(pressure, data = "reference") {
    let input = "";
    for (let i = 0; i <= 200; ++i) input += `${i / 2} ${pressure}\n`;
    const bubble = run(["bubble", "--data", data, "--format", "csv"], input);
    const rows = Vle.csvRows(bubble.out)
      .filter((r) => r.temperature_C !== "")
      .map((r) => ({ x: Number(r.liquid_mol_percent), T: Number(r.temperature_C),
                     y: r.vapour_mol_percent === "" ? null : Number(r.vapour_mol_percent),
                     text: r }));
    const azeotrope = run(["azeotrope", "--data", data, "--format", "json", "--", pressure]);
    let mark = null;
    if (azeotrope.status === 0) {
      const m = Object.fromEntries(Vle.jsonMembers(azeotrope.out));
      mark = { x: Number(m.ethanol_mol_percent), T: Number(m.temperature_C),
               text: `azeotrope: ${m.temperature_C} °C, ${m.ethanol_mol_percent} mol %` };
    }
    return { rows, azeotrope: mark, explanation: rows.length ? "" : Vle.explanation(bubble.err.split("\n")[0]) };
  }

  const two = (text) => Number(text).toFixed(2);

  function readout(row) {
    const vapour = row.y === null ? "" : ` · vapour ${two(row.text.vapour_mol_percent)} mol %`;
    document.getElementById("diagram-readout").textContent =
      `${two(row.text.temperature_C)} °C · liquid ${two(row.text.liquid_mol_percent)} mol %${vapour}`;
  }

  // The curves at a pressure from a data set, the last few kept: the
  // diagrams and a column's picture ask the same ones again and again.
  const curveCache = new Map();
  function curvesAt(pressure, data = "reference") {
    const key = `${data} ${pressure}`;
    if (!curveCache.has(key)) {
      if (curveCache.size >= 8) curveCache.delete(curveCache.keys().next().value);
      curveCache.set(key, computeCurves(pressure, data));
    }
    return curveCache.get(key);
  }

  // The data set of the diagrams: the linked calculator's, where vle bubble
  // has it (the grids and the model of `vle equilibrium` it has not).
  function diagramData() {
    const select = linked && linked.elements.data;
    return select && PHASE_DATA.choices.includes(select.value) ? select.value : "reference";
  }

  function drawDiagrams(pressure) {
    const dataSet = diagramData();
    if (pressure !== diagramPressure || curves === null || curves.dataSet !== dataSet) {
      curves = { ...curvesAt(pressure, dataSet), dataSet };
      diagramPressure = pressure;
    }
    const data = { ...curves, point };
    Diagrams.txy(document.getElementById("txy"), data, readout);
    Diagrams.xy(document.getElementById("xy"), data, readout);
    document.getElementById("diagram-explanation").textContent = curves.explanation;
    document.getElementById("diagram-pressure-value").textContent = `${Number(pressure)} kPa`;
  }

  // The point a calculator answered, drawn at its pressure.
  function showPoint(m) {
    if (m.pressure_kPa === undefined) return;
    const x = m.liquid_mol_percent ?? m.ethanol_mol_percent;
    const y = m.vapour_mol_percent ?? m.ethanol_mol_percent;
    point = x === undefined || m.temperature_C === undefined ? null
      : { x: Number(x), T: Number(m.temperature_C), y: y === undefined || y === "null" ? null : Number(y),
          text: `asked: ${m.temperature_C} °C, liquid ${x} mol %` + (y && y !== "null" ? `, vapour ${y} mol %` : "") };
    const slider = document.getElementById("diagram-pressure");
    slider.value = m.pressure_kPa;
    pointPressure = String(Number(m.pressure_kPa));
    if (!diagramsWait) drawDiagrams(pointPressure);
  }

  // Moving the pressure asks the calculator shown again at that pressure,
  // once per frame however fast the control moves.
  let pressureFrame = 0;
  function pressureMoved(event) {
    if (pressureFrame) return;
    pressureFrame = requestAnimationFrame(() => {
      pressureFrame = 0;
      pressureChanged(event.target.value);
    });
  }

  function pressureChanged(pressure) {
    if (linked && linked.elements.pressure) {
      linked.elements.pressure.value = `${pressure}kPa`;
      calculate(linked);
    } else {
      point = null;
      drawDiagrams(pressure);
    }
  }

  // ---- start ----------------------------------------------------------------

  async function start() {
    const status = document.getElementById("loading");
    try {
      run = await loadModule();
      performance.mark("vlekit-module-ready");
    } catch (error) {
      status.textContent = `The calculators could not start: ${error.message}`;
      return;
    }
    const known = new Set(Vle.commands(run));
    const container = document.getElementById("calculators");
    for (const calculator of CALCULATORS) {
      if (!known.has(calculator.command)) continue;
      const form = makeForm(calculator);
      forms.set(form, calculator);
      container.appendChild(form);
    }
    // The boiling liquid's form first, then the diagrams of its point, then
    // each other form in a task of its own, so that the first answer shows
    // at once.
    const order = [...forms.keys()].sort((a, b) =>
      (b.dataset.command === "bubble") - (a.dataset.command === "bubble"));
    linked = document.querySelector('form[data-command="bubble"]');
    const tasks = order.map((form) => () => calculate(form));
    tasks.splice(1, 0, () => performance.mark("vlekit-first-answer"), () => {
      diagramsWait = false;
      drawDiagrams(pointPressure ?? document.getElementById("diagram-pressure").value);
    });
    for (const [form, calculator] of forms) tasks.push(() => showUnits(form, calculator));
    tasks.push(() => {
      document.getElementById("diagram-pressure").addEventListener("input", pressureMoved);
      status.textContent = "";
      document.body.dataset.ready = "true";
      document.getElementById("version").textContent = run(["--version"]).out.split("\n")[0];
    });
    const next = () => {
      tasks.shift()();
      if (tasks.length) setTimeout(next, 0);
    };
    next();
  }

  // For tools and the tests: a form's answer again, and the diagrams'
  // pressure set at once (as the control does at its next frame).
  window.vlekitPage = { calculate, setPressure: pressureChanged };
  start();
})();
