// The calculators of the page, one per vle command: the values it takes
// (named as vle's help names them), the options, and a first example. A
// calculator shows only when the vle compiled into the page knows its
// command, and each of its fields only when vle's help (`vle COMMAND
// --help`) lists it. What the help lists and this file does not declare is
// on the form too, under "More options": a value or option of vle's, named
// as vle names it, labelled as OPTION_LABELS or vle's help says, a list where
// vle checks the value against one or lists the units of its answer, a
// checkbox for a flag. The units under each input, and the lists of units,
// are those of the help. So a new option of vle needs nothing here, and a new
// command no more than an entry (and a drawing in diagrams.js if it has a
// picture).
"use strict";

const PRESSURE = { name: "pressure", label: "Pressure", example: "1atm" };
// The data sets of --data for the commands that answer from a phase data set.
const PHASE_DATA = { name: "data", label: "Data set", choices: ["reference", "fine"] };

// How the gauging commands answer: the federal tables (`table`, vle's
// default, not passed), or the density formula.
const GAUGING_METHOD = { name: "method", label: "By", none: "table",
                         choices: [["", "the federal tables"], ["formula", "the density formula"]] };

// The labels of options that are not declared by a calculator, by their
// name; an option not named here is labelled by vle's own help line.
const OPTION_LABELS = {
  temperature: "Or at a temperature (the pressure the answer)",
  altitude: "Or the site's height (its standard pressure)",
  enthalpy: "With the enthalpies of the liquid and the vapour (kJ/mol, kJ/kg)",
  efficiency: "Murphree efficiency of the plates (with stages)",
  "temperature-unit": "Temperatures of the answer in",
  "pressure-unit": "Pressures of the answer in",
  "volume-unit": "Volumes of the answer in",
  "strength-unit": "Strengths also in",
  power: "Heat into the pot (kW): times, rates, duties",
  "heat-loss": "Heat lost to the room (with the power)",
  "charge-temperature": "Charge's temperature before the heat-up",
  "distillate-temperature": "Distillate leaving the condenser at",
  "coolant-rise": "Cooling water warmed by",
  "feed-temperature": "Or the feed's temperature (q from the enthalpies)",
  "feed-rate": "Feed rate: the flows and duties",
  "hydrometer-correction": "Hydrometer's certificate correction (proof)",
  "thermometer-correction": "Thermometer's certificate correction",
};

// Options of vle's that a form has no field for: the help, the format (the
// page asks for text and JSON itself), and files written beside the answer.
const OPTIONS_LEFT_OUT = ["help", "format", "plot"];

// The kinds of units an answer is written in, the option that chooses each,
// and the unit without it where vle's help does not name one. A calculator's
// patterns (marks, tables) write {temperature}, {pressure} and {volume} for
// the unit its answer is in: its key in the JSON ("F", "psi", "gal") and as
// vle's text shows it ("°F").
const ANSWER_UNITS = { temperature: ["temperature-unit", "C"], pressure: ["pressure-unit", "kPa"],
                       volume: ["volume-unit", "L"] };
const UNIT_SYMBOLS = { C: "°C", F: "°F" };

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
             { name: "target", label: "Strength wanted", example: "40" },
             { name: "volume", label: "Volume of spirit (empty: per litre)", example: "" }],
    options: [{ name: "temperature", label: "Temperature of spirit and water before mixing", example: "" }] },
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
              { name: "altitude" },
              { name: "reflux", label: "Reflux ratio L/D", example: "3" },
              { name: "reflux-factor", label: "Reflux factor (× the minimum)", example: "" },
              { name: "q", label: "q of the feed (1: boiling liquid)", example: "" },
              { name: "efficiency", label: "Murphree efficiency", example: "" },
              { name: "stages", label: "Rating: stages, the reboiler included", example: "" },
              { name: "feed-stage", label: "Rating: feed stage from the top", example: "" },
              { name: "distillate-rate", label: "Rating: distillate per feed, D/F", example: "" },
              PHASE_DATA,
              { name: "method", label: "Stepped by", more: true,
                choices: [["", "McCabe–Thiele"], ["mccabe-thiele", "McCabe–Thiele, with the duties"],
                          ["enthalpy", "the enthalpies (Ponchon–Savarit), with the duties"]] }],
    marks: [[/^pressure +(\S+) {pressure}/m, "pressure_{pressure}"], [/^feed +(\S+) mol %/m, "feed_mol_percent"],
            [/^feed condition +q = (\S+)/m, "q"],
            [/^distillate +(\S+) mol %/m, "distillate_mol_percent"],
            [/^bottoms +(\S+) mol %/m, "bottoms_mol_percent"],
            [/^distillate\/feed +(\S+)/m, "distillate_per_feed"],
            [/^minimum reflux +(\S+)/m, "minimum_reflux"],
            [/^pinch liquid +(\S+) mol %/m, "pinch_liquid_mol_percent"],
            [/^minimum stages +(\S+)/m, "minimum_stages"], [/^reflux +(\S+)/m, "reflux"],
            [/^efficiency +(\S+)/m, "efficiency"], [/^stages +(\S+)/m, "stages"],
            [/^stages +\S+ \(build (\d+)/m, "stages_whole"], [/^feed stage +(\S+)/m, "feed_stage"],
            // With --feed-rate, --feed-temperature or --method: the flows
            // (per mol of feed without a rate) and the duties.
            [/^feed condition .* at (\S+) {temperature}, by the enthalpies/m, "feed_temperature_{temperature}"],
            [/^feed rate +(\S+) mol\/s/m, "feed_rate_mol_s"],
            [/^distillate rate +(\S+)/m, "distillate_rate_mol_s"], [/^bottoms rate +(\S+)/m, "bottoms_rate_mol_s"],
            [/^reflux rate +(\S+)/m, "reflux_rate_mol_s"], [/^top vapour rate +(\S+)/m, "top_vapour_rate_mol_s"],
            [/^boil-up rate +(\S+)/m, "boilup_rate_mol_s"],
            [/^condenser duty +(\S+)/m, "condenser_kW"],
            [/^condenser duty .*\((\S+) kJ per kg/m, "condenser_kJ_per_kg_distillate"],
            [/^reboiler duty +(\S+)/m, "reboiler_kW"],
            [/^reboiler duty .*\((\S+) kJ per kg/m, "reboiler_kJ_per_kg_distillate"]],
    tables: [{ list: "profile", heading: /^stage +temperature/,
               columns: [["stage", "stage"], ["temperature, {temperature}", "temperature_{temperature}"],
                         ["liquid, mol %", "liquid_mol_percent"], ["vapour, mol %", "vapour_mol_percent"]] }],
    diagram: "column" },
  { command: "still", title: "A still run",
    values: [{ name: "charge", label: "Charge", example: "25L" },
             { name: "strength", label: "Strength", example: "10abv" }],
    options: [PRESSURE,
              { name: "altitude" },
              { name: "stages", label: "Stages above the pot", example: "" },
              { name: "reflux", label: "Reflux ratio L/D (with stages)", example: "" },
              { name: "efficiency" },
              { name: "until", label: "Until", example: "distillate=40abv" },
              { name: "step", label: "A row every (volume)", example: "" },
              { name: "jars", label: "Jars of", example: "1L" },
              { name: "power", label: "Heat into the pot: times, rates, duties", example: "" },
              PHASE_DATA,
              // Litres unless asked otherwise, whatever the charge's unit.
              { name: "volume-unit", example: "L", more: true }],
    marks: [[/^charge +(\S+) {volume}/m, "charge_{volume}"], [/^charge .* kg, (\S+) mol:/m, "charge_mol"],
            [/^charge .* mol: (\S+) % vol/m, "charge_vol_percent"],
            [/^still .* (\S+) {pressure}/m, "pressure_{pressure}"],
            [/^still +(\d+) (?:theoretical stage|plates? of)/m, "stages"],
            [/^still .* efficiency (\S+) above/m, "efficiency"],
            [/^still .* at reflux (\S+),/m, "reflux"],
            [/: (\S+) {volume} collected/, "end.collected_{volume}"],
            [/ {volume} collected at (\S+) % vol/, "end.collected_vol_percent"],
            [/, (\S+) % of the\s+ethanol/, "end.ethanol_recovered_percent"],
            [/pot holds (\S+) {volume}/, "end.pot_{volume}"],
            [/pot holds \S+ {volume} at (\S+) % vol/, "end.pot_vol_percent"],
            [/boiling at (\S+) {temperature}\./, "end.pot_temperature_{temperature}"],
            // With --power: the heat-up, the cooling, the run's time and heat.
            [/^heat +(\S+) kW into the pot/m, "power_kW"], [/^heat .*, (\S+) kW of it lost/m, "heat_loss_kW"],
            [/^ +from (\S+) {temperature} the charge/m, "charge_temperature_{temperature}"],
            [/the charge boils at \S+ {temperature} in (\S+) min/, "heat_up_min"],
            [/^cooling +the distillate to (\S+) {temperature}/m, "distillate_temperature_{temperature}"],
            [/the cooling water warmed by (\S+) /, "coolant_rise_K"],
            [/^The run lasts (\S+) min/m, "run_min"], [/: (\S+) kWh from/, "energy_kWh"],
            [/(\S+) {volume} of cooling water/, "coolant_{volume}"]],
    tables: [{ list: "rows", heading: /^collected, all as one mixture/, headingLines: 2,
               groups: [["collected, all as one mixture", 6], ["distillate now", 3], ["pot", 5],
                        ["head", 1], ["ethanol", 1]],
               columns: [["{volume}", "collected_{volume}"], ["kg", "collected_kg"], ["mol", "collected_mol"],
                         ["% vol", "collected_vol_percent"], ["mass %", null], ["mol %", null],
                         ["% vol", "distillate_vol_percent"], ["mass %", null],
                         ["mol %", "distillate_mol_percent"], ["{volume}", "pot_{volume}"],
                         ["% vol", "pot_vol_percent"], ["mass %", null], ["mol %", "pot_mol_percent"],
                         ["{temperature}", "pot_temperature_{temperature}"],
                         ["{temperature}", "head_temperature_{temperature}"],
                         ["recovered %", "ethanol_recovered_percent"]] },
             // With --power, the times and duties of the rows (a reflux
             // condenser's with a reflux), and the jars' times.
             { list: "rows", heading: /^collected +since boil/, headingLines: 2,
               columns: [["collected, {volume}", "collected_{volume}"], ["since boil, min", "time_min"],
                         ["distillate, {volume}/h", "distillate_{volume}_per_h"],
                         ["reflux condenser, kW", "reflux_condenser_kW", true], ["condenser, kW", "condenser_kW"],
                         ["cooling water, {volume}/min", "coolant_{volume}_per_min"]] },
             { list: "jars", heading: /^jar +volume {volume}/,
               columns: [["jar", "jar"], ["volume, {volume}", "volume_{volume}"], ["% vol", "vol_percent"],
                         ["ethanol, {volume}", "ethanol_{volume}"], ["minutes", "minutes", true],
                         ["full at, min", "time_min", true]] }],
    diagram: "still" },
  { command: "diagram", title: "The boiling curve at a pressure",
    values: [{ name: "pressure", label: "Pressure", example: "1atm" }],
    options: [PHASE_DATA, { name: "altitude" }],
    marks: [[/^pressure +(\S+) {pressure}/m, "pressure_{pressure}"], [/^azeotrope +(\S+) mol %/m, "azeotrope_mol_percent"]],
    tables: [{ list: "points", heading: /^liquid mol % +boils at/,
               columns: [["liquid, mol %", "liquid_mol_percent"], ["boils at, {temperature}", "temperature_{temperature}"],
                         ["vapour, mol %", "vapour_mol_percent"]] }],
    diagram: "txy" },
  // US federal gauging: proofs, wine and proof gallons, as a US distiller
  // writes them (temperatures in °F without a unit).
  { command: "proof", title: "True proof from a US hydrometer",
    values: [{ name: "reading", label: "Hydrometer reading (proof)", example: "122" },
             { name: "temperature", label: "Temperature of the spirits", example: "70" }],
    options: [GAUGING_METHOD],
    marks: [[/^hydrometer +(\S+) proof/m, "reading"], [/^hydrometer .* at (\S+) °F/m, "temperature_F"],
            [/^corrected +(\S+) proof/m, "corrected_reading"], [/^corrected .* at (\S+) °F/m, "corrected_temperature_F"],
            [/^true proof +(\S+) proof/m, "true_proof"],
            [/^true proof .*\((\S+) % vol/m, "true_proof_vol_percent"],
            [/^true proof .*\((\S+) mass %/m, "true_proof_mass_percent"],
            [/: (\S+), rounded to the tenth/m, "unrounded"]] },
  { command: "gauge", title: "Wine and proof gallons",
    values: [{ name: "quantity", label: "Quantity (by volume or weight)", example: "100gal" },
             { name: "proof", label: "True proof", example: "120" },
             { name: "temperature", label: "Temperature (by volume)", example: "70" }],
    options: [{ name: "to-proof", label: "Proof down to", example: "" },
              { name: "reading", label: "Or a hydrometer reading (proof)", example: "" },
              { name: "reading-temperature", label: "Temperature of the reading", example: "" },
              GAUGING_METHOD],
    marks: [[/^hydrometer +(\S+) proof/m, "reading"], [/^hydrometer .* at (\S+) °F/m, "reading_temperature_F"],
            [/^spirits +(?:\S+ \S+ \()?(\S+) gal/m, "gallons"], [/^spirits +(\S+) lb/m, "pounds"],
            [/^spirits .* at (\S+) °F/m, "temperature_F"], [/^spirits .*, (\S+) proof/m, "proof"],
            [/^spirits .*\((\S+) % vol/m, "proof_vol_percent"], [/^spirits .*\((\S+) mass %/m, "proof_mass_percent"],
            [/^volume factor +(\S+)/m, "volume_factor"],
            [/^per pound +(\S+) wine/m, "wine_gallons_per_pound"], [/^per pound .*, (\S+) proof gallons/m, "proof_gallons_per_pound"],
            [/^wine gallons +(\S+)/m, ["spirits_wine_gallons", "wine_gallons"]],
            [/^proof gallons +(\S+)/m, ["spirits_proof_gallons", "proof_gallons"]],
            [/^proofed down +to (\S+) proof/m, "to_proof"],
            [/^proofed down .*\((\S+) % vol/m, "to_proof_vol_percent"], [/^proofed down .*\((\S+) mass %/m, "to_proof_mass_percent"],
            [/^proofed down .* with (\S+) gal of water/m, "water_gal"], [/^proofed down .* with (\S+) lb of water/m, "water_lb"],
            [/^reduced +(\S+) lb/m, "reduced_pounds"], [/^reduced +(?:\S+ lb: )?(\S+) wine gallons/m, "wine_gallons"],
            [/^reduced .*, (\S+) proof gallons/m, "proof_gallons"]] },
  { command: "blend", title: "Two lots blended",
    values: [{ name: "quantity", label: "First lot", example: "10gal" },
             { name: "proof", label: "its proof", example: "120" },
             { name: "temperature", label: "its temperature (by volume)", example: "60" },
             { name: "quantity-2", label: "Second lot", example: "5gal" },
             { name: "proof-2", label: "its proof", example: "80" },
             { name: "temperature-2", label: "its temperature (by volume)", example: "60" }],
    marks: [[/^blend +(\S+) proof/m, "proof"], [/^blend .*\((\S+) % vol/m, "proof_vol_percent"],
            [/^blend .*\((\S+) mass %/m, "proof_mass_percent"], [/^pounds +(\S+)/m, "pounds"],
            [/^wine gallons +(\S+)/m, "wine_gallons"], [/^proof gallons +(\S+)/m, "proof_gallons"]] },
];

if (typeof module !== "undefined") module.exports = CALCULATORS;
