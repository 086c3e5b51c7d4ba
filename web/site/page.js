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

  // A calculator's fields from its declaration and `vle COMMAND --help`:
  // each value and option vle lists, named as vle names it, with the units
  // the help gives for it. Declared fields keep their labels and examples;
  // a declared field vle does not list is left out, and what vle lists that
  // is not declared follows, under "More options" (`more`). Each field:
  // {name, label, example (its first value), operand, kind: "text" |
  // "select" | "flag", choices: [[value, label]], none (the unit of an
  // answer without its unit option), hint (its units), replaces (the field
  // it stands for when filled: --altitude and --temperature "instead of a
  // pressure"), more}.
  // The field an option stands for, as vle's help says: "instead of a
  // pressure value", "instead of PROOF", "instead of --q".
  function insteadOf(option) {
    const match = option && /instead of (?:an? |--)?(\w+)/.exec(option.description);
    return match ? match[1].toLowerCase() : null;
  }

  function fieldsOf(calculator, help) {
    const listed = (name) => help.options.find((o) => o.name === name);
    // An option that chooses a unit of the answer shows where the answer
    // has that quantity (vle's help lists it under "Units of the answer").
    const offered = (o) => o && !OPTIONS_LEFT_OUT.includes(o.name) &&
      (o.placeholder !== "UNIT" || help.answerUnits.has(o.name));
    const sentence = (text) => text.charAt(0).toUpperCase() + text.slice(1);
    const field = (declared, option, operand, derived = false) => {
      const answer = help.answerUnits.get(declared.name);
      // A second lot's "quantity-2" has the units of its "quantity".
      const hint = help.units.get(declared.name) || help.units.get(declared.name.replace(/-\d+$/, ""));
      const made = {
        name: declared.name, operand, optional: Boolean(declared.optional), example: declared.example ?? "",
        more: declared.more ?? derived,
        label: declared.label || OPTION_LABELS[declared.name] || (option && sentence(option.description)) || sentence(declared.name),
        kind: "text", choices: null, none: declared.none ?? null, hint: hint || "",
        replaces: declared.replaces ?? insteadOf(option),
      };
      if (declared.choices || (option && option.choices)) {
        // The declared choices in their order (those vle still has), then
        // any other vle checks against (a scale added to --to).
        made.kind = "select";
        const pairs = (declared.choices || []).map((c) => (Array.isArray(c) ? c : [c, c]));
        const listed = option && option.choices;
        made.choices = [...pairs.filter(([c]) => !listed || listed.includes(c)),
                        ...(listed || []).filter((c) => !pairs.some(([d]) => d === c)).map((c) => [c, c])];
      } else if (answer) {
        // The unit without the option first, as vle's default: not passed.
        made.kind = "select";
        const unit = (u) => UNIT_SYMBOLS[u] || u;
        made.none = answer.choices.includes(answer.none) ? answer.none : null;
        made.choices = [["", unit(answer.none || "")], ...answer.choices.filter((c) => c !== made.none).map((c) => [c, unit(c)])];
      } else if (option && option.flag) {
        made.kind = "flag";
      }
      return made;
    };
    const declaredValues = new Map(calculator.values.map((v) => [v.name, v]));
    const operands = help.operands.length ? help.operands : calculator.values;
    const values = operands.map((o) => field({ ...(declaredValues.get(o.name) || { name: o.name }), optional: o.optional },
                                              null, true));
    const declared = (calculator.options || []).filter((d) => offered(listed(d.name)));
    const options = [...declared.map((d) => field(d, listed(d.name), false)),
                     ...help.options.filter((o) => offered(o) && !declared.some((d) => d.name === o.name))
                       // The units of the answer last.
                       .sort((a, b) => help.answerUnits.has(a.name) - help.answerUnits.has(b.name))
                       .map((o) => field({ name: o.name }, o, false, true))];
    return { ...calculator, values, options };
  }

  const allFields = (calculator) => [...calculator.values, ...calculator.options];

  // A field's value as vle is given it: "on" for a flag that is set.
  function valueOf(form, field) {
    const element = form.elements[field.name];
    if (field.kind === "flag") return element.checked ? "on" : "";
    return field.kind === "select" ? element.value : Decimals.toVle(element.value.trim());
  }

  function setValue(form, field, value) {
    const element = form.elements[field.name];
    if (field.kind === "flag") element.checked = value !== "";
    else element.value = field.kind === "select" ? value : Decimals.forInput(value);
  }

  // The fields set aside by a field that stands for them (a pressure, when
  // --altitude or --temperature is filled): shown disabled, not passed.
  function setAside(form, calculator) {
    const aside = new Set();
    for (const field of allFields(calculator))
      if (field.replaces && valueOf(form, field) !== "") aside.add(field.replaces);
    for (const field of allFields(calculator)) {
      const element = form.elements[field.name];
      const disabled = aside.has(field.name);
      if (element.disabled !== disabled) {
        element.disabled = disabled;
        element.closest(".field").classList.toggle("aside", disabled);
      }
    }
    return aside;
  }

  function makeField(form, field) {
    const id = `${form.dataset.command}-${field.name}`;
    const element = document.createElement("div");
    element.className = "field";
    if (field.kind === "select") {
      element.innerHTML = `<label for="${id}"></label><select id="${id}" name="${field.name}"></select>`;
      const select = element.querySelector("select");
      for (const [value, label] of field.choices) select.add(new Option(label, value));
      select.value = field.example || field.choices[0][0];
    } else if (field.kind === "flag") {
      element.classList.add("flag");
      element.innerHTML = `<input type="checkbox" id="${id}" name="${field.name}"><label for="${id}"></label>`;
      element.querySelector("input").checked = field.example !== "";
    } else {
      element.innerHTML = `<label for="${id}"></label><input type="text" id="${id}" name="${field.name}"
        autocomplete="off" autocapitalize="off" spellcheck="false">`;
      const input = element.querySelector("input");
      input.toggleAttribute("data-operand", field.operand);
      input.value = field.example;
    }
    element.querySelector("label").textContent = field.label;
    // Its units, as vle's help lists them.
    const hint = document.createElement("small");
    hint.id = `${id}-units`;
    if (field.hint) hint.textContent = `units: ${field.hint}`;
    element.appendChild(hint);
    element.querySelector("[name]").setAttribute("aria-describedby", hint.id);
    return element;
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
    // The inputs together, the answer and its picture after them; the
    // options the page has not declared under "More options".
    const fields = document.createElement("div");
    fields.className = "fields";
    const more = document.createElement("details");
    more.className = "more";
    more.innerHTML = "<summary>More options</summary><div class=\"more-fields\"></div>";
    form.appendChild(fields);
    for (const field of allFields(calculator))
      (field.more ? more.lastChild : fields).appendChild(makeField(form, field));
    if (more.lastChild.childElementCount) form.appendChild(more);
    const actions = document.createElement("div");
    actions.className = "actions";
    actions.innerHTML = `<button type="button" data-action="link">Link</button>
      <button type="button" data-action="print">Print</button><span class="action-status" role="status"></span>`;
    actions.querySelector('[data-action="link"]').title = "Copy a link that opens this calculator with these values";
    actions.querySelector('[data-action="print"]').title = "Print this question with its answer";
    form.appendChild(actions);
    const answer = document.createElement(calculator.tables || calculator.marks ? "div" : "dl");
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
    const changed = (event) => {
      if (calculator.diagram === "txy") linked = form;
      clearNotes(form, event.target);
      choose(form);
      calculate(form);
      rememberSoon(form);
    };
    form.addEventListener("input", changed);
    // A choice from a list: some browsers (and tools that drive them) say
    // "change" alone; answered once either way.
    form.addEventListener("change", (event) => {
      if (event.target.tagName === "SELECT" && asked.get(form) !== askedOf(form, calculator)) changed(event);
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
  // after "--" (so that a value such as "-5C" stays a value). A flag set is
  // passed alone, an empty option not at all, and neither is a field set
  // aside by the one that stands for it.
  function argumentsOf(form, calculator) {
    const aside = setAside(form, calculator);
    const options = [];
    for (const option of calculator.options) {
      const value = aside.has(option.name) ? "" : valueOf(form, option);
      if (value !== "") options.push(`--${option.name}`, ...(option.kind === "flag" ? [] : [value]));
    }
    // An empty field at the end is a value left out, as at a terminal: no
    // pressure is one atmosphere, a column without distillate and bottoms is
    // rated. The first field goes (vle without values would read its
    // questions from standard input), but where a field set aside stands
    // for it (`vle boiling --altitude 1500m`); and so does an empty field
    // before a filled one: vle says what is missing.
    // A value vle's usage shows in brackets is left out when empty wherever
    // it stands (the first lot's temperature of `vle blend 100lb 120 5gal
    // 80 60`), but for the first.
    const kept = calculator.values.filter((value) => !aside.has(value.name));
    const values = kept.map((value) => valueOf(form, value))
      .filter((text, i) => text !== "" || i === 0 || !kept[i].optional);
    const least = kept.length < calculator.values.length ? 0 : 1;
    while (values.length > least && values[values.length - 1] === "") values.pop();
    return { options, values };
  }

  // The units of an answer, of each kind its options choose (ANSWER_UNITS):
  // {temperature: {key: "F", symbol: "°F"}, ...}, the key as the JSON's
  // keys end, the symbol as vle's text writes it. Without a choice, the
  // unit vle's help names; where it names none (a still's volumes are the
  // charge's), the one the answer's keys hold.
  function unitsOf(form, calculator, numbers) {
    const units = {};
    for (const [kind, [name, fallback]] of Object.entries(ANSWER_UNITS)) {
      const field = calculator.options.find((o) => o.name === name);
      let key = field ? valueOf(form, field) || field.none : fallback;
      if (!key) {
        const templates = (calculator.marks || []).flatMap(([, k]) => [].concat(k))
          .concat(...(calculator.tables || []).map((t) => t.columns.map(([, k]) => k && `${t.list}.0.${k}`)))
          .filter((k) => k && k.includes(`{${kind}}`));
        key = field.choices.map(([value]) => value).find((unit) =>
          unit && templates.some((t) => numbers.has(t.replace(`{${kind}}`, unit)))) || fallback;
      }
      units[kind] = { key, symbol: UNIT_SYMBOLS[key] || key };
    }
    return units;
  }

  // A key, a label or a pattern with its units in: "pressure_{pressure}"
  // -> "pressure_psi", "boils at, {temperature}" -> "boils at, °F".
  const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  function withUnits(text, units, as = "key") {
    return text.replace(/\{(\w+)\}/g, (whole, kind) => {
      if (!units[kind]) return whole;
      if (as === "key") return units[kind].key;
      return as === "pattern" ? escaped(units[kind].symbol) : units[kind].symbol;
    });
  }
  const patternWithUnits = (pattern, units) => new RegExp(withUnits(pattern.source, units, "pattern"), pattern.flags);

  // The units of a point answer's text and the JSON key endings they belong
  // to: the scales, the enthalpies, the answer's temperature and pressure,
  // and the volumes of spirit (in the unit typed; the JSON's in litres).
  function answerUnitKeys(calculator, units) {
    const keys = [["mol %", "_mol_percent"], ["mass %", "_mass_percent"], ["% vol", "_vol_percent"],
                  ["L per litre of spirit", "_L"], ["kJ/mol", "_kJ_mol"], ["kJ/kg", "_kJ_kg"], ["proof", "_proof"],
                  [units.temperature.symbol, `_${units.temperature.key}`], [units.pressure.symbol, `_${units.pressure.key}`]];
    for (const value of calculator.values)
      if (/\bL when none\)/.test(value.hint))
        for (const unit of Vle.unitNames(value.hint)) keys.push([unit, "_L"]);
    keys.sort((a, b) => b[0].length - a[0].length);
    const pattern = new RegExp(`(-?\\d+(?:\\.\\d+)?) (${keys.map(([u]) => escaped(u)).join("|")})(?![\\w%/])`, "g");
    return { keys: new Map(keys), pattern };
  }

  // vle's text answer as a list, each number marked with the JSON member
  // it shows: the next unused member whose key ends as the number's unit.
  function showAnswer(list, text, members, unitKeys) {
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
      for (const value of values.matchAll(unitKeys.pattern)) {
        detail.append(values.slice(last, value.index));
        const ending = unitKeys.keys.get(value[2]);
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

  // A process's patterns and tables with the units of its answer in, kept
  // for the units last asked.
  const applied = new Map();
  function inUnits(calculator, units) {
    const signature = `${calculator.command} ${JSON.stringify(units)}`;
    if (!applied.has(signature)) {
      if (applied.size > 32) applied.clear();
      applied.set(signature, {
        marks: (calculator.marks || []).map(([pattern, key]) =>
          [patternWithUnits(pattern, units), [].concat(key).map((k) => withUnits(k, units))]),
        tables: (calculator.tables || []).map((table) => ({
          ...table, heading: patternWithUnits(table.heading, units),
          columns: table.columns.map(([label, key, optional]) =>
            [withUnits(label, units, "symbol"), key && withUnits(key, units), optional]) })),
      });
    }
    return applied.get(signature);
  }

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
  function numberSpan(text, keys, numbers) {
    const span = document.createElement("span");
    span.textContent = text;
    // Of a mark's keys the first the answer has ("spirits_wine_gallons" when
    // proofed down, else "wine_gallons").
    const key = [].concat(keys || []).find((k) => numbers.has(k));
    if (key) {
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
    // A column vle writes only for some questions (a still's times, with
    // --power) where the answer's first row has it.
    table = { ...table, columns: table.columns.filter(([, key, optional]) => !optional || numbers.has(`${table.list}.0.${key}`)) };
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

  // The question each form was last answered for.
  const asked = new WeakMap();
  function askedOf(form, calculator) {
    const { options, values } = argumentsOf(form, calculator);
    return JSON.stringify([options, values]);
  }

  function calculate(form) {
    const calculator = forms.get(form);
    const { options, values } = argumentsOf(form, calculator);
    asked.set(form, JSON.stringify([options, values]));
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
    // A process (its text marked by its patterns) answers one JSON object;
    // a question of the others a row of JSON lines.
    const process = Boolean(calculator.tables || calculator.marks);
    const numbers = Vle.jsonNumbers(process ? json.out : json.out.split("\n")[0]);
    const units = unitsOf(form, calculator, new Map(numbers));
    if (process) showProcess(list, text.out, new Map(numbers), inUnits(calculator, units));
    else showAnswer(list, text.out, Vle.jsonMembers(json.out.split("\n")[0]), answerUnitKeys(calculator, units));
    Decimals.showIn(list);
    explanation.textContent = Vle.explanation(json.err);
    form.dataset.status = 0;
    if (calculator.diagram === "txy" && form === linked) {
      showPoint(Object.fromEntries(pointNumbers(command, options, values, units, numbers)
        .filter(([key]) => !key.includes("."))));
    } else if (Diagrams.DRAWINGS[command]) {
      Diagrams.DRAWINGS[command](form, new Map(numbers), run, { options, values, curves: curvesAt, units });
    }
  }

  // The diagrams are in °C and kPa: an answer in other units is asked again
  // in those for its point.
  function pointNumbers(command, options, values, units, numbers) {
    if (units.temperature.key === "C" && units.pressure.key === "kPa") return numbers;
    const own = [];
    for (let i = 0; i < options.length; ++i) {
      if (options[i] === "--temperature-unit" || options[i] === "--pressure-unit") ++i;
      else own.push(options[i]);
    }
    const again = run([command, ...own, "--format", "json", "--", ...values]);
    return again.status === 0 ? Vle.jsonNumbers(again.out.split("\n")[0]) : [];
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
      // Asked at this pressure, not at a height or a temperature instead.
      for (const field of allFields(forms.get(linked)))
        if (field.replaces === "pressure") setValue(linked, field, "");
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

  const defaultOf = (field) => (field.kind === "select" ? field.example || field.choices[0][0] : field.example);

  // A form's fields for its link, as vle reads them: every field but an
  // empty one that is empty by default too (opening the link empties it).
  function linkFields(form, calculator) {
    const fields = [];
    for (const field of allFields(calculator)) {
      const value = valueOf(form, field);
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
    const form = formOf(link.command);
    if (!form) {
      note(pageNote, `This link asks the calculator “${link.command}”, which this page does not have; ` +
                     `its calculators are ${[...places.keys()].join(", ")}.`);
      return null;
    }
    const calculator = forms.get(form);
    clearNotes(form);
    for (const field of allFields(calculator)) setValue(form, field, defaultOf(field));
    const unknown = [];
    for (const [name, value] of link.fields) {
      const field = allFields(calculator).find((f) => f.name === name);
      const choices = field && field.choices && field.choices.map(([choice]) => choice);
      if (!field) {
        unknown.push(`“${name}=${value}”`);
      } else if (choices && value === field.none) {
        setValue(form, field, "");  // the unit the answer has without the option
      } else if (choices && !choices.includes(value)) {
        const shown = (choice) => field.choices.find(([c]) => c === choice)[1];
        fieldNote(form.elements[name], `The link asks for “${value}” here, which this page does not have ` +
                                       `(its choices: ${choices.map(shown).join(", ")}); answered with “${shown(form.elements[name].value)}”.`);
      } else {
        setValue(form, field, value);
      }
    }
    // A link that sets one of the "More options", or asks one for what the
    // page lacks, shows them.
    const more = form.querySelector("details.more");
    if (more) more.open = allFields(calculator).some((f) => f.more && valueOf(form, f) !== defaultOf(f)) ||
                          more.querySelector(".link-note") !== null;
    setAside(form, calculator);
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
    box.querySelector("p").textContent = allFields(calculator)
      .filter((field) => !form.elements[field.name].disabled && valueOf(form, field) !== "")
      .map((field) => (field.kind === "flag" ? field.label
        : `${field.label}: ${field.kind === "select" ? form.elements[field.name].selectedOptions[0].textContent
                                                      : form.elements[field.name].value.trim()}`))
      .join(" · ");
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

  // The calculators' places on the page, by command: each form made from
  // its declaration and `vle COMMAND --help` when first needed.
  const places = new Map();
  function formOf(command) {
    const entry = places.get(command);
    if (!entry) return null;
    if (!entry.form) {
      const calculator = fieldsOf(entry.declared, Vle.help(run([command, "--help"]).out));
      entry.form = makeForm(calculator);
      forms.set(entry.form, calculator);
      entry.place.replaceWith(entry.form);
    }
    return entry.form;
  }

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
    // A place for each calculator of a command this vle knows, in the
    // page's order; its form is made when first needed (formOf).
    const known = new Set(Vle.commands(run));
    const container = document.getElementById("calculators");
    for (const declared of CALCULATORS) {
      if (!known.has(declared.command)) continue;
      const place = document.createElement("div");
      place.hidden = true;
      container.appendChild(place);
      places.set(declared.command, { place, declared, form: null });
    }
    // The boiling liquid's form first (a link's calculator instead, scrolled
    // to), then the diagrams of its point, then each other form, made and
    // answered in a task of its own, so that the first answer shows at once.
    linked = formOf("bubble");
    if (linked) choose(linked);
    const opened = openLink(location.hash);
    const first = opened || linked;
    const order = [...places.keys()].sort((a, b) => (b === first.dataset.command) - (a === first.dataset.command));
    const tasks = order.map((command) => () => calculate(formOf(command)));
    const scroll = () => { if (opened) opened.scrollIntoView({ block: "start" }); };
    tasks.splice(1, 0, () => { performance.mark("vlekit-first-answer"); scroll(); }, () => {
      diagramsWait = false;
      drawDiagrams(pointPressure ?? document.getElementById("diagram-pressure").value);
    });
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

  // For tools and the tests: a form's answer again, the diagrams' pressure
  // set at once (as the control does at its next frame), a link opened.
  window.vlekitPage = {
    calculate, setPressure: pressureChanged,
    // A link opened at once, as following it does at the next event.
    open(hash) {
      const form = openLink(hash);
      if (form) calculate(form);
      return Boolean(form);
    },
  };
  start();
})();
