// Writes the WebAssembly module as a script that a page opened from a file
// can load (such a page may not fetch the .wasm): the module's bytes in
// base64, in the global VLEKIT_WASM_BASE64.
//   node embed_wasm.js <module.wasm> <script.js>
"use strict";
const fs = require("fs");
const [source, target] = process.argv.slice(2);
const base64 = fs.readFileSync(source).toString("base64");
fs.writeFileSync(target, `// vlekit.wasm for pages opened from a file; made by web/embed_wasm.js.\nvar VLEKIT_WASM_BASE64 = "${base64}";\n`);
