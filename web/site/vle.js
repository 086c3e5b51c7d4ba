// The kit in the page: runs vle inside the WebAssembly module (vlekit.js)
// and parses what it printed. The page reads no number of its own: values
// typed go to vle as typed, and answers come back as vle wrote them.
"use strict";

const Vle = (() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();

  // run(["bubble", "10abv", "1atm", "--format", "json"], input) ->
  // {status, out, err}, as vle's exit status, standard output and error.
  function runner(module) {
    const text = (pointer, length) =>
      decoder.decode(module.HEAPU8.subarray(pointer, pointer + length));
    return function run(args, input = "") {
      // An argument ends at its NUL byte; a typed NUL cannot reach vle.
      const packed = encoder.encode(args.map((a) => String(a).replace(/\0/g, "")).join("\0") + "\0");
      const bytes = encoder.encode(input);
      const memory = module._malloc(packed.length + bytes.length + 1);
      module.HEAPU8.set(packed, memory);
      module.HEAPU8.set(bytes, memory + packed.length);
      const status = module._vle_web_run(args.length, memory, memory + packed.length, bytes.length);
      module._free(memory);
      return {
        status,
        out: text(module._vle_web_output(), module._vle_web_output_length()),
        err: text(module._vle_web_errors(), module._vle_web_errors_length()),
      };
    };
  }

  // vle's explanation without its "vle: " (and "line N: ") prefix.
  function explanation(err) {
    return err
      .split("\n")
      .filter((line) => line !== "")
      .map((line) => line.replace(/^vle: (line \d+: )?/, ""))
      .join("\n");
  }

  // The members of one line of `--format json`, each value as the text vle
  // printed (a number's digits are kept, not read by JavaScript): [[key, text], ...].
  function jsonMembers(line) {
    const members = [];
    const member = /"([^"\\]*)"\s*:\s*("(?:[^"\\]|\\.)*"|[^,{}\s]+)/g;
    let match;
    while ((match = member.exec(line)) !== null) members.push([match[1], match[2]]);
    return members;
  }

  // Every number of a `--format json` answer, nested ones too, by its path
  // (a member's key; "profile.3.temperature_C" for a member of the fourth
  // element of a list), each as the text vle printed: [[path, text], ...].
  // Strings and nulls are left out; numbers are not read by JavaScript.
  function jsonNumbers(text) {
    const numbers = [];
    let at = 0;
    const space = () => { while (/\s/.test(text[at] || "")) ++at; };
    const string = () => {
      const match = /^"((?:[^"\\]|\\.)*)"/.exec(text.slice(at));
      at += match[0].length;
      return match[1];
    };
    const value = (path) => {
      space();
      if (text[at] === "{") {
        ++at; space();
        while (text[at] !== "}") {
          space();
          const key = string();
          space(); ++at;  // ':'
          value(path ? `${path}.${key}` : key);
          space();
          if (text[at] === ",") ++at;
          space();
        }
        ++at;
      } else if (text[at] === "[") {
        ++at; space();
        for (let i = 0; text[at] !== "]"; ++i) {
          value(`${path}.${i}`);
          space();
          if (text[at] === ",") ++at;
          space();
        }
        ++at;
      } else if (text[at] === '"') {
        string();
      } else {
        const match = /^[^,\]}\s]+/.exec(text.slice(at));
        at += match[0].length;
        if (match[0] !== "null" && match[0] !== "true" && match[0] !== "false") numbers.push([path, match[0]]);
      }
    };
    if (text.trim() !== "") value("");
    return numbers;
  }

  // The rows of `--format csv`: objects from the header's names to the texts.
  function csvRows(out) {
    const lines = out.split("\n").filter((line) => line !== "");
    if (lines.length === 0) return [];
    const names = lines[0].split(",");
    return lines.slice(1).map((line) => {
      const cells = line.split(",");
      const row = {};
      names.forEach((name, i) => (row[name] = cells[i] === undefined ? "" : cells[i]));
      return row;
    });
  }

  // The commands this vle knows, from its own message on an unknown one.
  function commands(run) {
    const { err } = run(["\u0001"]);
    const match = /the commands are:([^\n]*)/.exec(err);
    return match ? match[1].trim().split(/\s+/) : [];
  }

  // Loads the module; resolves to the run function. `wasmBinary` is for
  // node, which is handed the module's bytes.
  function load(factory, options = {}) {
    return factory(options).then(runner);
  }

  return { load, explanation, jsonMembers, jsonNumbers, csvRows, commands };
})();

if (typeof module !== "undefined") module.exports = Vle;
