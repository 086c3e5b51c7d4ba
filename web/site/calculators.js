// The calculators of the page, one per vle command: the values it takes
// (named as vle's help names them; their units come from `vle help`), the
// options, and a first example. A calculator shows only when the vle
// compiled into the page knows its command, so a new command of vle needs no
// more than an entry here (and a drawing in diagrams.js if it has a picture).
"use strict";

const PRESSURE = { name: "pressure", label: "Pressure", example: "1atm" };

const CALCULATORS = [
  { command: "equilibrium", title: "Boiling liquid and vapour at a temperature",
    values: [{ name: "temperature", label: "Temperature", example: "80C" }, PRESSURE],
    options: [{ name: "data", label: "Data set",
                choices: ["fine", "compact", "liquid", "liquid-compact", "model"] }],
    diagram: "txy" },
  { command: "bubble", title: "Boiling point of a liquid",
    values: [{ name: "liquid", label: "Liquid", example: "10abv" }, PRESSURE],
    diagram: "txy" },
  { command: "dew", title: "Dew point of a vapour",
    values: [{ name: "vapour", label: "Vapour", example: "80" }, PRESSURE],
    diagram: "txy" },
  { command: "boiling", title: "Boiling points of water and ethanol",
    values: [PRESSURE] },
  { command: "azeotrope", title: "The azeotrope",
    values: [PRESSURE], diagram: "txy" },
  { command: "convert", title: "A composition on every scale",
    values: [{ name: "composition", label: "Composition", example: "40abv" }],
    options: [{ name: "to", label: "Scale asked for", choices: ["mol", "mass", "vol"] }] },
  { command: "alcoholometer", title: "Alcoholometer reading to real strength",
    values: [{ name: "reading", label: "Reading", example: "40" },
             { name: "temperature", label: "Temperature of the spirit", example: "25C" }] },
  { command: "dilute", title: "Diluting a spirit",
    values: [{ name: "strength", label: "Strength of the spirit", example: "96" },
             { name: "target", label: "Strength wanted", example: "40" }] },
  // Commands that come with later versions of vle: shown once vle knows them.
  // Their values and examples are placeholders until then, to be set as
  // their help names them; their pictures go in diagrams.js
  // (Diagrams.DRAWINGS.column, Diagrams.DRAWINGS.still).
  { command: "column", title: "A column's stages",
    values: [{ name: "feed", label: "Feed", example: "10abv" },
             { name: "distillate", label: "Distillate", example: "80" },
             PRESSURE],
    diagram: "column" },
  { command: "still", title: "A still run",
    values: [{ name: "charge", label: "Charge", example: "10abv" }, PRESSURE],
    diagram: "still" },
];

if (typeof module !== "undefined") module.exports = CALCULATORS;
