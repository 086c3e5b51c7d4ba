// Answers questions through the WebAssembly module's C interface, for
// library_bits.py, which asks the native library the same and compares.
// Reads lines "<function> <input>..." (doubles as the 16 hex digits of their
// bits, the data set of vlekit_equilibrium as an integer) and writes for each
// "<status> <result>..." with the results' bits in hex. The line "identity"
// is answered with what `vle --version` prints (the hashes of every data
// set's values, computed as the module runs), as one JSON string, and a
// line "vle [arguments as JSON]" with that run's {status, out, err} as JSON.
//   node library_bits.js <site folder> < questions > answers
"use strict";
const fs = require("fs");
const path = require("path");

const site = process.argv[2];
const createVlekit = require(path.resolve(site, "vlekit.js"));
const Vle = require(path.resolve(site, "vle.js"));

// Each function: its leading integer inputs, double inputs and results.
const SHAPES = {
  equilibrium: [1, 2, 2], bubble: [0, 2, 2], dew: [0, 2, 2], boiling: [0, 1, 2],
  azeotrope: [0, 1, 2], mol_to_mass: [0, 1, 1], mass_to_mol: [0, 1, 1], mass_to_vol: [0, 1, 1],
  vol_to_mass: [0, 1, 1], alcoholometer: [0, 2, 1], dilute: [0, 2, 2],
  // A data set first (null: the default, the reference model).
  phase_bubble: [0, 2, 2, 1], phase_dew: [0, 2, 2, 1], phase_azeotrope: [0, 1, 2, 1],
  phase_liquid_enthalpy: [0, 2, 2, 1], phase_vapour_enthalpy: [0, 2, 2, 1],
  activity_coefficients: [0, 2, 2], excess_enthalpy: [0, 2, 1],
};

const bits = new DataView(new ArrayBuffer(8));
const fromHex = (hex) => { bits.setBigUint64(0, BigInt("0x" + hex)); return bits.getFloat64(0); };
const toHex = (value) => { bits.setFloat64(0, value); return bits.getBigUint64(0).toString(16).padStart(16, "0"); };

// Node is handed the module's bytes: its fetch cannot read a file path.
createVlekit({ wasmBinary: fs.readFileSync(path.resolve(site, "vlekit.wasm")) }).then(async (module) => {
  const run = await Vle.load(() => Promise.resolve(module));
  const results = module._malloc(16);
  const lines = fs.readFileSync(0, "utf8").split("\n").filter((line) => line !== "");
  const answers = lines.map((line) => {
    if (line === "identity") return JSON.stringify(run(["--version"]).out);
    // "vle <json array of arguments>": the whole run, as JSON.
    if (line.startsWith("vle ")) return JSON.stringify(run(JSON.parse(line.slice(4))));
    const [name, ...fields] = line.split(" ");
    const [integers, doubles, outputs, named] = SHAPES[name];
    const args = (named ? [0] : []).concat(fields.slice(0, integers).map(Number))
      .concat(fields.slice(integers, integers + doubles).map(fromHex));
    for (let k = 0; k < outputs; ++k) args.push(results + 8 * k);
    const status = module["_vlekit_" + name](...args);
    const values = [];
    for (let k = 0; k < outputs; ++k) values.push(toHex(module.HEAPF64[(results >> 3) + k]));
    return [status, ...values].join(" ");
  });
  process.stdout.write(answers.join("\n") + "\n");
});
