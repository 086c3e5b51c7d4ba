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
  // Their values and options follow their help on their branches; what
  // their answers look like (rows of stages, of a run) and their pictures
  // (Diagrams.DRAWINGS.column, .still in diagrams.js) are still to be made.
  { command: "column", title: "A distillation column",
    values: [{ name: "feed", label: "Feed", example: "12" },
             { name: "distillate", label: "Distillate", example: "85" },
             { name: "bottoms", label: "Bottoms", example: "1" }],
    options: [{ name: "pressure", label: "Pressure", example: "1atm" },
              { name: "reflux", label: "Reflux ratio L/D", example: "3" }],
    diagram: "column" },
  { command: "still", title: "A still run",
    values: [{ name: "charge", label: "Charge", example: "25L" },
             { name: "strength", label: "Strength", example: "10abv" }],
    options: [{ name: "pressure", label: "Pressure", example: "1atm" },
              { name: "stages", label: "Stages above the pot", example: "" },
              { name: "reflux", label: "Reflux ratio L/D", example: "" },
              { name: "until", label: "Until", example: "distillate=40abv" }],
    diagram: "still" },
];

if (typeof module !== "undefined") module.exports = CALCULATORS;
