// The calculators of the page, one per vle command: the values it takes
// (named as vle's help names them; their units come from `vle help`), the
// options, and a first example. A calculator shows only when the vle
// compiled into the page knows its command, so a new command of vle needs no
// more than an entry here (and a drawing in diagrams.js if it has a picture).
"use strict";

const PRESSURE = { name: "pressure", label: "Pressure", example: "1atm" };
// The data sets of --data for the commands that answer from a phase data set.
const PHASE_DATA = { name: "data", label: "Data set", choices: ["reference", "fine"] };

const CALCULATORS = [
  { command: "equilibrium", title: "Boiling liquid and vapour at a temperature",
    values: [{ name: "temperature", label: "Temperature", example: "80C" }, PRESSURE],
    options: [{ name: "data", label: "Data set",
                choices: ["reference", "fine", "compact", "liquid", "liquid-compact", "model"] }],
    diagram: "txy" },
  { command: "bubble", title: "Boiling point of a liquid",
    values: [{ name: "liquid", label: "Liquid", example: "10abv" }, PRESSURE],
    options: [PHASE_DATA], diagram: "txy" },
  { command: "dew", title: "Dew point of a vapour",
    values: [{ name: "vapour", label: "Vapour", example: "80" }, PRESSURE],
    options: [PHASE_DATA], diagram: "txy" },
  { command: "boiling", title: "Boiling points of water and ethanol",
    values: [PRESSURE], options: [PHASE_DATA] },
  { command: "azeotrope", title: "The azeotrope",
    values: [PRESSURE], options: [PHASE_DATA], diagram: "txy" },
  { command: "convert", title: "A composition on every scale",
    values: [{ name: "composition", label: "Composition", example: "40abv" }],
    options: [{ name: "to", label: "Scale asked for", choices: ["mol", "mass", "vol"] }] },
  { command: "alcoholometer", title: "Alcoholometer reading to real strength",
    values: [{ name: "reading", label: "Reading", example: "40" },
             { name: "temperature", label: "Temperature of the spirit", example: "25C" }] },
  { command: "dilute", title: "Diluting a spirit",
    values: [{ name: "strength", label: "Strength of the spirit", example: "96" },
             { name: "target", label: "Strength wanted", example: "40" }] },
  // The processes: one question from the values and options, answered with
  // lines, tables and sentences. `marks` says which number of vle's text
  // shows which member of its JSON (the number is the pattern's first
  // group); `tables` name the JSON list each table's rows come from, its
  // columns (the key of each number in a row; null for a number the JSON does
  // not hold) and the line that heads it in vle's text.
  { command: "column", title: "A distillation column",
    values: [{ name: "feed", label: "Feed", example: "12" },
             { name: "distillate", label: "Distillate (empty to rate a column)", example: "85" },
             { name: "bottoms", label: "Bottoms (empty to rate a column)", example: "1" }],
    options: [PRESSURE,
              { name: "reflux", label: "Reflux ratio L/D", example: "3" },
              { name: "reflux-factor", label: "Reflux factor (× the minimum)", example: "" },
              { name: "q", label: "q of the feed (1: boiling liquid)", example: "" },
              { name: "efficiency", label: "Murphree efficiency", example: "" },
              { name: "stages", label: "Rating: stages, the reboiler included", example: "" },
              { name: "feed-stage", label: "Rating: feed stage from the top", example: "" },
              { name: "distillate-rate", label: "Rating: distillate per feed, D/F", example: "" },
              PHASE_DATA],
    marks: [[/^pressure +(\S+) kPa/m, "pressure_kPa"], [/^feed +(\S+) mol %/m, "feed_mol_percent"],
            [/^feed condition +q = (\S+)/m, "q"],
            [/^distillate +(\S+) mol %/m, "distillate_mol_percent"],
            [/^bottoms +(\S+) mol %/m, "bottoms_mol_percent"],
            [/^distillate\/feed +(\S+)/m, "distillate_per_feed"],
            [/^minimum reflux +(\S+)/m, "minimum_reflux"],
            [/^pinch liquid +(\S+) mol %/m, "pinch_liquid_mol_percent"],
            [/^minimum stages +(\S+)/m, "minimum_stages"], [/^reflux +(\S+)/m, "reflux"],
            [/^efficiency +(\S+)/m, "efficiency"], [/^stages +(\S+)/m, "stages"],
            [/^stages +\S+ \(build (\d+)/m, "stages_whole"], [/^feed stage +(\S+)/m, "feed_stage"]],
    tables: [{ list: "profile", heading: /^stage +temperature/,
               columns: [["stage", "stage"], ["temperature, °C", "temperature_C"],
                         ["liquid, mol %", "liquid_mol_percent"], ["vapour, mol %", "vapour_mol_percent"]] }],
    diagram: "column" },
  { command: "still", title: "A still run",
    values: [{ name: "charge", label: "Charge", example: "25L" },
             { name: "strength", label: "Strength", example: "10abv" }],
    options: [PRESSURE,
              { name: "stages", label: "Stages above the pot", example: "" },
              { name: "reflux", label: "Reflux ratio L/D", example: "" },
              { name: "until", label: "Until", example: "distillate=40abv" },
              { name: "step", label: "A row every (volume)", example: "" },
              { name: "jars", label: "Jars of", example: "1L" },
              PHASE_DATA],
    // The page shows a run in litres, whatever the charge's unit: its marks
    // and its picture read the litres' keys (collected_L).
    fixed: ["--volume-unit", "L"],
    marks: [[/^charge +(\S+) L/m, "charge_L"], [/^charge .* kg, (\S+) mol:/m, "charge_mol"],
            [/^charge .* mol: (\S+) % vol/m, "charge_vol_percent"],
            [/^still .* (\S+) kPa/m, "pressure_kPa"], [/^still +(\d+) theoretical stage/m, "stages"],
            [/^still .* at reflux (\S+),/m, "reflux"],
            [/: (\S+) L collected/, "end.collected_L"], [/ L collected at (\S+) % vol/, "end.collected_vol_percent"],
            [/, (\S+) % of the\s+ethanol/, "end.ethanol_recovered_percent"],
            [/pot holds (\S+) L/, "end.pot_L"], [/pot holds \S+ L at (\S+) % vol/, "end.pot_vol_percent"],
            [/boiling at (\S+) °C\./, "end.pot_temperature_C"]],
    tables: [{ list: "rows", heading: /^collected, all as one mixture/, headingLines: 2,
               groups: [["collected, all as one mixture", 6], ["distillate now", 3], ["pot", 5],
                        ["head", 1], ["ethanol", 1]],
               columns: [["L", "collected_L"], ["kg", "collected_kg"], ["mol", "collected_mol"],
                         ["% vol", "collected_vol_percent"], ["mass %", null], ["mol %", null],
                         ["% vol", "distillate_vol_percent"], ["mass %", null],
                         ["mol %", "distillate_mol_percent"], ["L", "pot_L"],
                         ["% vol", "pot_vol_percent"], ["mass %", null], ["mol %", "pot_mol_percent"],
                         ["°C", "pot_temperature_C"], ["°C", "head_temperature_C"],
                         ["recovered %", "ethanol_recovered_percent"]] },
             { list: "jars", heading: /^jar +volume L/,
               columns: [["jar", "jar"], ["volume, L", "volume_L"], ["% vol", "vol_percent"],
                         ["ethanol, L", "ethanol_L"]] }],
    diagram: "still" },
  { command: "diagram", title: "The boiling curve at a pressure",
    values: [{ name: "pressure", label: "Pressure", example: "1atm" }],
    options: [PHASE_DATA],
    marks: [[/^pressure +(\S+) kPa/m, "pressure_kPa"], [/^azeotrope +(\S+) mol %/m, "azeotrope_mol_percent"]],
    tables: [{ list: "points", heading: /^liquid mol % +boils at/,
               columns: [["liquid, mol %", "liquid_mol_percent"], ["boils at, °C", "temperature_C"],
                         ["vapour, mol %", "vapour_mol_percent"]] }],
    diagram: "txy" },
];

if (typeof module !== "undefined") module.exports = CALCULATORS;
