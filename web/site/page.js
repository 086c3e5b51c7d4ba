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
  let chosen = null;        // the calculator a print shows: the one last asked
  let versionLine = "";     // vle --version's first line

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
    // What a link asked that this calculator does not have, and the
    // question as a print shows it (instead of the inputs).
    const linkNote = document.createElement("p");
    linkNote.className = "link-note";
    linkNote.dataset.linkNote = "";
    const question = document.createElement("div");
    question.className = "question";
    question.innerHTML = "<p></p><code></code>";
    form.append(linkNote, question);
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
    const actions = document.createElement("div");
    actions.className = "actions";
    actions.innerHTML = `<button type="button" data-action="link">Link</button>
      <button type="button" data-action="print">Print</button><span class="action-status" role="status"></span>`;
    actions.querySelector('[data-action="link"]').title = "Copy a link that opens this calculator with these values";
    actions.querySelector('[data-action="print"]').title = "Print this question with its answer";
    form.appendChild(actions);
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
    form.addEventListener("input", (event) => {
      if (calculator.diagram === "txy") linked = form;
      clearNotes(form, event.target);
      choose(form);
      calculate(form);
      rememberSoon(form);
    });
    actions.querySelector('[data-action="link"]').addEventListener("click", () => copyLink(form));
    actions.querySelector('[data-action="print"]').addEventListener("click", () => {
      remember(form);
      choose(form);
      window.print();
    });
    form.addEventListener("submit", (event) => { event.preventDefault(); calculate(form); });
    return form;
  }

  // vle's arguments for a form: the command, its options, then its values
  // after "--" (so that a value such as "-5C" stays a value).
  function argumentsOf(form, calculator) {
    const options = [];
    for (const option of calculator.options || []) {
      const value = Decimals.toVle(form.elements[option.name].value.trim());
      if (value !== "") options.push(`--${option.name}`, value);
    }
    // Options the page always passes: the units its marks and pictures read.
    options.push(...(calculator.fixed || []));
    // An empty field at the end is a value left out, as at a terminal: no
    // pressure is one atmosphere, a column without distillate and bottoms is
    // rated. The first field always goes (vle without values would read its
    // questions from standard input), and so does an empty field before a
    // filled one: vle says what is missing.
    const values = calculator.values.map((value) => Decimals.toVle(form.elements[value.name].value.trim()));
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
    showQuestion(form, calculator, options, values);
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
    Decimals.showIn(list);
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

  const two = (text) => Decimals.shown(Number(text).toFixed(2));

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
    document.getElementById("diagram-pressure-value").textContent = Decimals.shown(`${Number(pressure)} kPa`);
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
      linked.elements.pressure.value = Decimals.forInput(`${pressure}kPa`);
      clearNotes(linked, linked.elements.pressure);
      choose(linked);
      calculate(linked);
      rememberSoon(linked);
    } else {
      point = null;
      drawDiagrams(pressure);
    }
  }

  // ---- links: a calculator's question in the address ---------------------------

  const fieldsOf = (calculator) => [...calculator.values, ...(calculator.options || [])];
  const defaultOf = (field) => (field.choices ? field.choices[0] : field.example || "");

  // A form's fields for its link, as vle reads them: every field but an
  // empty one that is empty by default too (opening the link empties it).
  function linkFields(form, calculator) {
    const fields = [];
    for (const field of fieldsOf(calculator)) {
      const value = Decimals.toVle(form.elements[field.name].value.trim());
      if (value !== "" || defaultOf(field) !== "") fields.push([field.name, value]);
    }
    return fields;
  }

  // The address follows the calculator last changed, without a new entry in
  // the history for each keystroke, and at most five times a second.
  function remember(form) {
    const hash = Links.format(form.dataset.command, linkFields(form, forms.get(form)));
    if (location.hash !== hash) history.replaceState(history.state, "", hash);
    if (form === chosen) printNote();
  }
  let rememberTimer = 0, rememberedAt = -Infinity, remembering = null;
  function rememberSoon(form) {
    remembering = form;
    if (rememberTimer) return;
    rememberTimer = setTimeout(() => {
      rememberTimer = 0;
      rememberedAt = performance.now();
      remember(remembering);
    }, Math.max(0, rememberedAt + 200 - performance.now()));
  }

  const note = (element, text) => { if (element.textContent !== text) element.textContent = text; };

  // A link's notes go once its reader changes what they are about.
  function clearNotes(form, field) {
    if (field && field.closest) {
      const own = field.closest(".field");
      if (own) own.querySelectorAll(".link-note").forEach((n) => n.remove());
    } else {
      form.querySelectorAll(".field .link-note").forEach((n) => n.remove());
    }
    note(form.querySelector("[data-link-note]"), "");
    note(document.getElementById("link-note"), "");
  }

  function fieldNote(element, text) {
    const paragraph = document.createElement("p");
    paragraph.className = "link-note";
    paragraph.textContent = text;
    element.closest(".field").appendChild(paragraph);
  }

  // Fills the calculator a link names with its values; what this page does
  // not have (a calculator, a field, a choice) is said where it would be.
  // Returns the form, or null.
  function openLink(hash) {
    const link = Links.parse(hash);
    const pageNote = document.getElementById("link-note");
    note(pageNote, "");
    if (link === null) return null;
    const form = [...forms.keys()].find((f) => f.dataset.command === link.command);
    if (!form) {
      note(pageNote, `This link asks the calculator “${link.command}”, which this page does not have; ` +
                     `its calculators are ${[...forms.values()].map((c) => c.command).join(", ")}.`);
      return null;
    }
    const calculator = forms.get(form);
    clearNotes(form);
    for (const field of fieldsOf(calculator)) form.elements[field.name].value = defaultOf(field);
    const unknown = [];
    for (const [name, value] of link.fields) {
      const field = fieldsOf(calculator).find((f) => f.name === name);
      if (!field) {
        unknown.push(`“${name}=${value}”`);
      } else if (field.choices && !field.choices.includes(value)) {
        fieldNote(form.elements[name], `The link asks for “${value}” here, which this page does not have ` +
                                       `(its choices: ${field.choices.join(", ")}); answered with “${form.elements[name].value}”.`);
      } else {
        form.elements[name].value = field.choices ? value : Decimals.forInput(value);
      }
    }
    if (unknown.length)
      note(form.querySelector("[data-link-note]"),
           `The link's ${unknown.join(", ")} ${unknown.length > 1 ? "are not fields" : "is not a field"} of this calculator; left out.`);
    if (calculator.diagram === "txy") linked = form;
    choose(form);
    for (const other of forms.keys()) other.classList.toggle("opened", other === form);
    return form;
  }

  async function copyLink(form) {
    const status = form.querySelector(".action-status");
    remember(form);
    choose(form);
    const link = location.href;
    try {
      await navigator.clipboard.writeText(link);
      status.textContent = "Link copied.";
    } catch {
      // No clipboard for scripts here (a page from a file, an older
      // browser): the old way, and failing that the link to copy by hand.
      const area = document.createElement("textarea");
      area.value = link;
      area.setAttribute("readonly", "");
      area.style.position = "fixed";
      area.style.opacity = "0";
      document.body.appendChild(area);
      area.select();
      let copied = false;
      try { copied = document.execCommand("copy"); } catch { copied = false; }
      area.remove();
      status.textContent = copied ? "Link copied." : `Copy this link: ${link}`;
    }
  }

  // ---- print: the calculator last asked, on one page ---------------------------

  // The question as a print shows it: each field filled in, and the vle
  // command that asks the same at a terminal.
  function showQuestion(form, calculator, options, values) {
    const box = form.querySelector(".question");
    box.querySelector("p").textContent = fieldsOf(calculator)
      .map((field) => [field.label, form.elements[field.name].value.trim()])
      .filter(([, value]) => value !== "")
      .map(([label, value]) => `${label}: ${value}`).join(" · ");
    const quote = (a) => (/^[\w.,%=:/+@-]+$/.test(a) ? a : `'${a.replace(/'/g, "'\\''")}'`);
    box.querySelector("code").textContent = ["vle", calculator.command, ...options,
      ...(values.some((v) => v.startsWith("-")) ? ["--"] : []), ...values].map(quote).join(" ");
  }

  function choose(form) {
    if (form === chosen) return;
    if (chosen) chosen.classList.remove("chosen");
    chosen = form;
    form.classList.add("chosen");
    const calculator = forms.get(form);
    document.body.dataset.print = calculator.command;
    document.body.toggleAttribute("data-print-diagrams", calculator.diagram === "txy");
    printNote();
  }

  // Under the print: the kit's version, the data set and the day, and the
  // link that asks the same again.
  function printNote() {
    const parts = [versionLine || "vlekit"];
    const data = chosen && chosen.elements.data;
    if (data) parts.push(`data set ${data.value}`);
    const day = new Date();
    const two = (n) => String(n).padStart(2, "0");
    parts.push(`printed ${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}`);
    parts.push(location.href);
    document.getElementById("print-note").textContent = parts.join(" · ");
  }

  // ---- the decimal comma's setting -------------------------------------------

  function decimalSetting() {
    const select = document.getElementById("decimal-separator");
    const language = Decimals.browserLanguage();
    select.options[0].textContent = `as the language writes them (${language}: ${Decimals.languageComma(language) ? "40,5" : "40.5"})`;
    select.value = Decimals.setting;
    select.addEventListener("change", () => {
      Decimals.set(select.value);
      for (const form of forms.keys()) calculate(form);
      if (diagramPressure !== null) drawDiagrams(diagramPressure);
    });
  }

  // ---- offline: the service worker -------------------------------------------

  // Served over http(s), the page keeps its files for the times without a
  // network (sw.js). A new version, once its worker holds all its files,
  // is offered; taking it reloads the page (the question is in the address).
  function offline() {
    if (!/^https?:$/.test(location.protocol)) return;
    const status = document.getElementById("offline");
    if (!("serviceWorker" in navigator)) {
      if (!window.isSecureContext)
        status.textContent = "Served over plain http from another machine, this page cannot keep itself " +
                             "for use offline: browsers keep pages from https addresses only.";
      return;
    }
    const update = document.getElementById("update");
    const controlled = Boolean(navigator.serviceWorker.controller);
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (controlled) location.reload();
    });
    const watch = (worker) => {
      if (!worker) return;
      const check = () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller && update.hidden) {
          update.hidden = false;
          update.querySelector("button").addEventListener("click", () => worker.postMessage("take over"));
        }
      };
      worker.addEventListener("statechange", check);
      check();
    };
    navigator.serviceWorker.register("sw.js").then((registration) => {
      watch(registration.waiting);
      watch(registration.installing);
      registration.addEventListener("updatefound", () => watch(registration.installing));
      return navigator.serviceWorker.ready;
    }).then((registration) => {
      const ready = () => {
        status.textContent = "Works offline: this page keeps its files for the times without a network.";
        document.body.dataset.offline = "true";
      };
      const worker = registration.active;
      if (worker.state === "activated") ready();
      else worker.addEventListener("statechange", () => { if (worker.state === "activated") ready(); });
    }).catch((error) => {
      status.textContent = `Not kept for offline use: ${error.message}`;
    });
  }

  // ---- start ----------------------------------------------------------------

  async function start() {
    const status = document.getElementById("loading");
    try {
      const module = loadModule();
      // The reader's decimal separator while the module compiles: the first
      // use of Intl reads its locale data, some 15 ms.
      Decimals.load();
      Decimals.comma();
      run = await module;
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
    // The boiling liquid's form first (a link's calculator instead, scrolled
    // to), then the diagrams of its point, then each other form in a task of
    // its own, so that the first answer shows at once.
    linked = document.querySelector('form[data-command="bubble"]');
    if (linked) choose(linked);
    const opened = openLink(location.hash);
    const first = opened || linked;
    const order = [...forms.keys()].sort((a, b) => (b === first) - (a === first));
    const tasks = order.map((form) => () => calculate(form));
    const scroll = () => { if (opened) opened.scrollIntoView({ block: "start" }); };
    tasks.splice(1, 0, () => { performance.mark("vlekit-first-answer"); scroll(); }, () => {
      diagramsWait = false;
      drawDiagrams(pointPressure ?? document.getElementById("diagram-pressure").value);
    });
    for (const [form, calculator] of forms) tasks.push(() => showUnits(form, calculator));
    tasks.push(() => {
      document.getElementById("diagram-pressure").addEventListener("input", pressureMoved);
      status.textContent = "";
      versionLine = run(["--version"]).out.split("\n")[0];
      document.getElementById("version").textContent = versionLine;
      printNote();
      decimalSetting();
      window.addEventListener("hashchange", () => {
        const form = openLink(location.hash);
        if (form) {
          calculate(form);
          form.scrollIntoView({ block: "start" });
        }
      });
      window.addEventListener("beforeprint", printNote);
      scroll();
      document.body.dataset.ready = "true";
      offline();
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
