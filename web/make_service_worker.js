// Writes the page's service worker for one build: web/site/sw.js with its
// BUILD filled in, the kit's version and the hashes of the data compiled in
// (what `vle --version` prints, asked of the module itself) and the SHA-256
// of every file it keeps. Its cache is named by the kit's version, the data
// and the files, so that any change to any of them is a new cache.
//   node make_service_worker.js <sw.js template> <site folder> <file>...
// writes <site folder>/sw.js.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");

const [template, siteArgument, ...names] = process.argv.slice(2);
const site = path.resolve(siteArgument);
const createVlekit = require(path.join(site, "vlekit.js"));
const Vle = require(path.join(site, "vle.js"));
const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");

createVlekit({ wasmBinary: fs.readFileSync(path.join(site, "vlekit.wasm")) }).then(async (module) => {
  const run = await Vle.load(() => Promise.resolve(module));
  const lines = run(["--version"]).out.split("\n");
  const version = /\(vlekit\) (\S+)/.exec(lines[0]);
  const data = lines.slice(1).map((line) => /^\s+([0-9a-f]{16})\s/.exec(line)).filter(Boolean).map((m) => m[1]);
  if (!version || data.length === 0) throw new Error(`vle --version said: ${lines.join("\n")}`);
  const files = Object.fromEntries(names.map((name) => [name, sha256(fs.readFileSync(path.join(site, name)))]));
  const filesId = sha256(Object.entries(files).map(([name, digest]) => `${digest}  ${name}\n`).join(""));
  const build = {
    version: lines[0],
    data,
    cache: `vlekit-${version[1]}-data-${sha256(data.join("\n")).slice(0, 16)}-files-${filesId.slice(0, 16)}`,
    files,
  };
  const source = fs.readFileSync(template, "utf8");
  if (!source.includes("/* BUILD */ null")) throw new Error(`${template} has no BUILD to fill in`);
  fs.writeFileSync(path.join(site, "sw.js"), source.replace("/* BUILD */ null", JSON.stringify(build, null, 2)));
});
