// Draws the page's icon, the kit's own boiling diagram at one atmosphere:
// the boiling liquid and its vapour (vle bubble, 0 to 100 mol %) closing
// on the azeotrope (vle azeotrope), in the page's colours. Writes it as SVG
// (icon.svg) and, for the web app manifest and a phone's home screen, as
// PNG images of the same shapes: icon-192.png, icon-512.png (a rounded
// square), icon-maskable-512.png and apple-touch-icon.png (180 px; the whole
// square filled, the drawing inside the circle a phone may cut out).
//   node make_icons.js <site folder>
// The numbers come from the module in the site folder (vlekit.js, .wasm).
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const site = path.resolve(process.argv[2]);
const createVlekit = require(path.join(site, "vlekit.js"));
const Vle = require(path.join(site, "vle.js"));

// The page's light colours (style.css).
const COLOURS = { back: "#fbfbf8", line: "#c9ced4", muted: "#555e68", liquid: "#1f5fa8",
                  vapour: "#b3261e", accent: "#8a4b08" };
const SIZE = 512;  // the drawing's own units

// The shapes of the icon in a 512 square; `inset` shrinks the drawing
// towards the centre (for a maskable icon's safe circle).
function shapes(curve, azeotrope, { rounded, inset }) {
  const box = { left: 104, right: 408, top: 112, bottom: 400 };
  const low = 78, high = 100;  // °C
  const scale = (1 - inset);
  const at = (x, y) => [SIZE / 2 + (x - SIZE / 2) * scale, SIZE / 2 + (y - SIZE / 2) * scale];
  const px = (x, T) => at(box.left + (x / 100) * (box.right - box.left),
                          box.bottom - ((T - low) / (high - low)) * (box.bottom - box.top));
  const list = [{ type: "rect", x: 0, y: 0, w: SIZE, h: SIZE, r: rounded ? 104 : 0, fill: COLOURS.back }];
  const frame = [at(box.left - 32, box.top - 40), at(box.left - 32, box.bottom + 32), at(box.right + 32, box.bottom + 32)];
  list.push({ type: "line", points: frame, width: 14 * scale, stroke: COLOURS.line });
  list.push({ type: "line", points: curve.map((r) => px(r.y, r.T)), width: 26 * scale, stroke: COLOURS.vapour });
  list.push({ type: "line", points: curve.map((r) => px(r.x, r.T)), width: 26 * scale, stroke: COLOURS.liquid });
  const [cx, cy] = px(azeotrope.x, azeotrope.T);
  list.push({ type: "circle", cx, cy, r: 34 * scale, fill: COLOURS.back });
  list.push({ type: "circle", cx, cy, r: 24 * scale, fill: COLOURS.accent });
  return list;
}

const f1 = (v) => Number(v.toFixed(1));

function svgOf(list) {
  const parts = [`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${SIZE} ${SIZE}">`,
                 "<title>vlekit: the boiling liquid and its vapour at one atmosphere</title>"];
  for (const s of list) {
    if (s.type === "rect")
      parts.push(`<rect width="${s.w}" height="${s.h}" rx="${s.r}" fill="${s.fill}"/>`);
    else if (s.type === "circle")
      parts.push(`<circle cx="${f1(s.cx)}" cy="${f1(s.cy)}" r="${f1(s.r)}" fill="${s.fill}"/>`);
    else
      parts.push(`<path d="${s.points.map(([x, y], i) => `${i ? "L" : "M"}${f1(x)} ${f1(y)}`).join("")}" fill="none" ` +
                 `stroke="${s.stroke}" stroke-width="${f1(s.width)}" stroke-linecap="round" stroke-linejoin="round"/>`);
  }
  parts.push("</svg>");
  return parts.join("\n") + "\n";
}

// The shapes as pixels: 4 × 4 samples a pixel, each shape's coverage as the
// share of samples inside it, laid over the ones before (a stroke is every
// point within half its width of the line, so its caps and joins are round).
const SAMPLES = 4;
function pixels(list, size) {
  const k = size / SIZE;
  const rgba = new Float64Array(size * size * 4);  // premultiplied, 0..1
  const sample = (i) => (i + 0.5) / SAMPLES;
  for (const s of list) {
    const mask = new Uint16Array(size * size);  // a bit per sample
    const cover = (x0, y0, x1, y1, inside) => {
      for (let py = Math.max(0, Math.floor(y0)); py < Math.min(size, Math.ceil(y1)); ++py)
        for (let px = Math.max(0, Math.floor(x0)); px < Math.min(size, Math.ceil(x1)); ++px)
          for (let j = 0; j < SAMPLES; ++j)
            for (let i = 0; i < SAMPLES; ++i)
              if (inside(px + sample(i), py + sample(j))) mask[py * size + px] |= 1 << (j * SAMPLES + i);
    };
    if (s.type === "rect") {
      const r = s.r * k, w = s.w * k, h = s.h * k;
      cover(0, 0, w, h, (x, y) => {
        const dx = Math.max(r - x, 0, x - (w - r)), dy = Math.max(r - y, 0, y - (h - r));
        return dx * dx + dy * dy <= r * r;
      });
    } else if (s.type === "circle") {
      const cx = s.cx * k, cy = s.cy * k, r = s.r * k;
      cover(cx - r, cy - r, cx + r, cy + r, (x, y) => (x - cx) ** 2 + (y - cy) ** 2 <= r * r);
    } else {
      const half = (s.width * k) / 2;
      for (let n = 1; n < s.points.length; ++n) {
        const [ax, ay] = s.points[n - 1].map((v) => v * k), [bx, by] = s.points[n].map((v) => v * k);
        const dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
        cover(Math.min(ax, bx) - half, Math.min(ay, by) - half, Math.max(ax, bx) + half, Math.max(ay, by) + half,
              (x, y) => {
                const t = length2 === 0 ? 0 : Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / length2));
                return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half;
              });
      }
    }
    const colour = (s.fill || s.stroke).match(/[0-9a-f]{2}/g).map((h) => parseInt(h, 16) / 255);
    for (let p = 0; p < size * size; ++p) {
      if (!mask[p]) continue;
      let bits = mask[p], count = 0;
      while (bits) { bits &= bits - 1; ++count; }
      const a = count / (SAMPLES * SAMPLES);
      for (let c = 0; c < 3; ++c) rgba[p * 4 + c] = colour[c] * a + rgba[p * 4 + c] * (1 - a);
      rgba[p * 4 + 3] = a + rgba[p * 4 + 3] * (1 - a);
    }
  }
  return rgba;
}

const CRC = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function png(rgba, size) {
  const raw = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y) {
    raw[y * (size * 4 + 1)] = 0;  // no filter
    for (let x = 0; x < size; ++x) {
      const p = (y * size + x) * 4, a = rgba[p + 3];
      const out = y * (size * 4 + 1) + 1 + x * 4;
      for (let c = 0; c < 3; ++c) raw[out + c] = a > 0 ? Math.round((rgba[p + c] / a) * 255) : 0;
      raw[out + 3] = Math.round(a * 255);
    }
  }
  const chunk = (type, data) => {
    const length = Buffer.alloc(4), crc = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk("IHDR", header),
                        chunk("IDAT", zlib.deflateSync(raw, { level: 9 })), chunk("IEND", Buffer.alloc(0))]);
}

createVlekit({ wasmBinary: fs.readFileSync(path.join(site, "vlekit.wasm")) }).then(async (module) => {
  const run = await Vle.load(() => Promise.resolve(module));
  let input = "";
  for (let i = 0; i <= 100; ++i) input += `${i} 1atm\n`;
  const curve = Vle.csvRows(run(["bubble", "--format", "csv"], input).out)
    .map((r) => ({ x: Number(r.liquid_mol_percent), y: Number(r.vapour_mol_percent), T: Number(r.temperature_C) }));
  const m = Object.fromEntries(Vle.jsonMembers(run(["azeotrope", "--format", "json", "--", "1atm"]).out));
  const azeotrope = { x: Number(m.ethanol_mol_percent), T: Number(m.temperature_C) };
  if (curve.length !== 101 || !Number.isFinite(azeotrope.x)) throw new Error("vle gave no boiling curve for the icon");
  const rounded = shapes(curve, azeotrope, { rounded: true, inset: 0 });
  const full = shapes(curve, azeotrope, { rounded: false, inset: 0.2 });
  fs.writeFileSync(path.join(site, "icon.svg"), svgOf(rounded));
  for (const [name, list, size] of [["icon-192.png", rounded, 192], ["icon-512.png", rounded, 512],
                                    ["icon-maskable-512.png", full, 512], ["apple-touch-icon.png", full, 180]])
    fs.writeFileSync(path.join(site, name), png(pixels(list, size), size));
});
