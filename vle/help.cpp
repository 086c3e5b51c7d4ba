/*
 * Keeps the help texts of the vle program as string constants and serves two requests: the help of
 * one command by name, and the version text. command_help looks the name up in a constant table;
 * on a hit it passes the entry's long text through with_facts, which writes the molar masses over
 * their mark, and keeps the result in static arrays for later calls. A name the table lacks goes
 * to find_command_unit, whose unit supplies its own help. write_version uses none of this: it
 * writes the version and one line per data identity into the caller's OutputBuffer.
 */
#include "help.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "command_unit.hpp"
#include "data_identity.hpp"
#include "physical_constants.hpp"

// The accuracy figures below are those of docs/accuracy.md: deviations from
// three measured isobars (101.3, 101.325 and 33.33 kPa). Every example is run
// by the tests (tests/vle/help_examples.py), so it prints what it shows.

const char* const vle_description =
    "vle: ethanol-water mixtures at the boil, for people: the liquid and vapour that boil\n"
    "at a temperature and pressure, bubble and dew points, boiling points, the azeotrope,\n"
    "compositions on the mol, mass and volume scales, alcoholometer readings and\n"
    "dilution.";

// The text contains bare percent signs ("mol%, mass%"), so it has to be output as plain text and
// never as a printf format. It does not pass through with_facts either: a mark such as the one in
// the convert entry would show up here as typed. The exit statuses promised below, 0, 1 and 2, are
// the same three that gauging_values.hpp defines as gauging_answered, gauging_unanswered and
// gauging_usage, so a change to one side has to be made on the other. The last line ends with a
// newline, while vle_description ends without one.
const char* const vle_footer =
    "Values carry optional units right after the number: temperatures in °C (or C, °C, K, F,\n"
    "°F), pressures in kPa (or Pa, hPa, mbar, bar, atm, mmHg, torr, psi, inHg), compositions\n"
    "in mole percent (or mol%, mass%, wt%, %vol, vol%, abv). The decimal point is \".\".\n"
    "A pressure left out is one standard atmosphere (101.325 kPa), or with --altitude\n"
    "HEIGHT (1500m, 4900ft) that of the standard atmosphere at that height (ISO 2533; the\n"
    "weather moves the real pressure by a few kPa); the answer's pressure line says which.\n"
    "--temperature-unit C|F|K and --pressure-unit UNIT choose the units of the answer.\n"
    "Options go after the command; those given before it are moved there.\n"
    "\n"
    "Without values, each line of standard input is one query (values separated by blanks,\n"
    "\"#\" starts a comment); every line is answered or explained, and the run goes on.\n"
    "A question without an answer is explained on standard error. With --format csv or\n"
    "json every query line gets a row: its line number, its status (answered, no answer,\n"
    "out of range, usage), the answer's fields (empty or null without an answer) and the\n"
    "explanation. --format raw writes the answered queries' lines only.\n"
    "'vle column' and 'vle diagram' answer one question from their operands instead.\n"
    "\n"
    "Exit status: 0 when every query was answered, 1 when one had no answer or a value was\n"
    "out of range (inf and 1e400 are numbers out of range), 2 for a usage error (unknown\n"
    "command or option, a value that is not a number with a known unit).\n"
    "\n"
    "'vle help COMMAND' or 'vle COMMAND --help' tells what a command answers, from which\n"
    "data and how accurately. The small programs (vlemodel, vletab, boiltab, azeotab,\n"
    "bubblepoint, mol2mass, alcoholometer, ...) answer the same questions for scripts;\n"
    "'--format raw' prints what they print, for the answered queries. 'vle help web'\n"
    "tells where the web page is that answers the same in a browser.\n";

// The footer sends readers here with 'vle help web', but help_texts has no entry named "web", so
// the table search in command_help does not lead to this string; it is a constant of its own. The
// install path, the build commands and the pressure range are typed by hand, with nothing in the
// code to fill them in, and need editing when any of them changes.
const char* const vle_web_help =
    "The kit's web page answers every question of vle in a browser, with the same code\n"
    "compiled to WebAssembly: the same digits and explanations, with boiling diagrams\n"
    "at any pressure from 1 to 120 kPa. It needs no server: open index.html from the\n"
    "folder, or serve the folder with any static web server.\n"
    "\n"
    "The Debian package installs it, when the page was built, into\n"
    "  /usr/share/vlekit/web/index.html\n"
    "('cmake --install' into <prefix>/share/vlekit/web). To build it from the source:\n"
    "  cmake --preset web && cmake --build --preset web\n"
    "which makes build/web/site (docs/web.md).\n";

namespace {

// Each entry is initialised by position: name, one-line summary, operands, long text, so the order
// has to follow the members of CommandHelp. Names must differ, since command_help stops at the
// first match. An entry can be added without touching a count, because the static arrays there
// take their size from this one. The examples share results: 40 % vol is 16.33 mol % in convert,
// dilute and still, and water at 20 kPa boils at 60.056933 °C in both boiling and diagram. A
// change in the model's numbers therefore touches several entries at once.
constexpr CommandHelp help_texts[] = {
    {"equilibrium", "liquid and vapour of the mixture that boils at a temperature and pressure",
     "TEMPERATURE [PRESSURE]",
     "The liquid that boils at TEMPERATURE (°C) under PRESSURE (kPa, 1 to 500, the grids 1\n"
     "to 120; one atmosphere when left out), and its vapour, on all three scales. Mixtures boil\n"
     "between the azeotrope's temperature and water's boiling point; the answer is the\n"
     "liquid on the water side of the azeotrope. Ask it for \"my still head reads 85 °C\".\n"
     "\n"
     "Data (--data):\n"
     "  reference       the kit's own model (the default): IAPWS water, a Wagner equation\n"
     "                  for ethanol, NRTL fitted to the measured isobars and heat of\n"
     "                  mixing, solved exactly, 1 to 500 kPa; where two liquids boil, the\n"
     "                  one on the water side\n"
     "  fine            vletab's grid: rows every 0.1 kPa, 43 liquids (vletab's numbers)\n"
     "  compact         vletab-compact's coarser grid: 632 rows, 31 liquids\n"
     "  liquid          vletab-liquid's liquid-only grid (an independent data set, no vapour)\n"
     "  liquid-compact  vletab-liquid-compact's liquid-only grid\n"
     "  model           vlemodel's equations (Antoine, Van Laar); answers only above pure\n"
     "                  ethanol's boiling point, never near the azeotrope\n"
     "\n"
     "Accuracy (docs/accuracy.md): at the measured liquid, the reference model lies 0.07 K\n"
     "from Kamihama et al.'s modern isobar on average (its vapour 0.3 mol %), 0.14 to 0.16 K\n"
     "from the vacuum isobars of Voutsas et al., with pure water and ethanol exactly where\n"
     "their equations boil; the fine grid 0.15 K from three older isobars on average (0.72 K\n"
     "at most), its vapour 0.5 mol % (1.4 at most), and its water boils 0.48 K hot at one\n"
     "atmosphere; the model 0.14 to 0.34 K (0.65 at most), its vapour up to 2.6 mol % off;\n"
     "the compact grid runs up to 0.36 K hot on average; the liquid-only grids lie about\n"
     "twice as far in temperature. Asked at a temperature near the azeotrope,\n"
     "a few hundredths of a kelvin move the liquid by several mol %: there, ask 'vle bubble'\n"
     "with the liquid instead.\n"
     "--enthalpy: the enthalpies of the liquid and its vapour, as for 'vle bubble'.\n"
     "\n"
     "Examples:\n"
     "  $ vle equilibrium 80 101.325\n"
     "  temperature    80.00 °C\n"
     "  pressure       101.325 kPa\n"
     "  liquid         46.19 mol %   68.70 mass %   75.79 % vol\n"
     "  vapour         64.20 mol %   82.10 mass %   87.19 % vol\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"
     "  $ vle equilibrium --data model --format raw 80 1atm\n"
     "  49.245499\n"
     "  65.509880\n"},
    {"bubble", "bubble temperature and vapour of a liquid at a pressure", "LIQUID [PRESSURE]",
     "The temperature at which a liquid of composition LIQUID (mole percent unless a unit says\n"
     "mass%, wt%, %vol, vol% or abv; 0 to 100) starts to boil under PRESSURE (kPa, 1 to 500;\n"
     "1 to 120 with --data fine), and the vapour that comes off, on both sides of the\n"
     "azeotrope.\n"
     "\n"
     "Data: the kit's own model, solved exactly (the default, --data reference); --data\n"
     "fine: vletab's fine grid read from the liquid's side, as bubblepoint reads it\n"
     "(docs/phase-points.md).\n"
     "Accuracy (docs/accuracy.md): every measured liquid answered; the reference model's\n"
     "bubble temperatures lie 0.07 K from Kamihama et al.'s modern isobar on average (0.29 K\n"
     "at most, vapour 0.3 mol %) and 0.14 to 0.16 K from Voutsas et al.'s vacuum isobars;\n"
     "the fine grid's 0.12 to 0.15 K from three older isobars (0.72 K at most), vapour 0.4\n"
     "to 0.6 mol %. The question to ask near the azeotrope, where a temperature hardly\n"
     "tells the liquid.\n"
     "\n"
     "At a temperature (--temperature T; C, F or K) the question turns round, as under\n"
     "vacuum or in a rotary evaporator: the pressure at which the liquid starts to boil at\n"
     "T, and its vapour (raw lines: the pressure, the vapour).\n"
     "\n"
     "--enthalpy adds the enthalpies of the liquid and its vapour at their temperature, in\n"
     "kJ/mol and kJ/kg from the pure liquids at 0 °C: IAPWS water, Perry's ethanol, the\n"
     "reference model's heat of mixing, an ideal vapour (docs/energy.md); csv and json keys\n"
     "liquid_enthalpy_kJ_mol, liquid_enthalpy_kJ_kg, vapour_enthalpy_kJ_mol and\n"
     "vapour_enthalpy_kJ_kg; raw keeps its two lines. From 0 to 160 °C.\n"
     "\n"
     "Examples:\n"
     "  $ vle bubble 10 1atm\n"
     "  liquid         10.00 mol %   22.13 mass %   27.07 % vol\n"
     "  pressure       101.325 kPa\n"
     "  boils at       86.25 °C\n"
     "  vapour         44.58 mol %   67.29 mass %   74.52 % vol\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"
     "  $ vle bubble --format raw 40vol% 101.3\n"
     "  83.734293\n"
     "  51.499503\n"
     "  $ vle bubble 10abv --temperature 40\n"
     "  liquid         3.30 mol %   8.01 mass %   10.00 % vol\n"
     "  temperature    40.00 °C\n"
     "  boils at       9.625 kPa\n"
     "  vapour         25.60 mol %   46.80 mass %   54.60 % vol\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"
     "  $ vle bubble --enthalpy 10 1atm\n"
     "  liquid         10.00 mol %   22.13 mass %   27.07 % vol\n"
     "  pressure       101.325 kPa\n"
     "  boils at       86.25 °C\n"
     "  vapour         44.58 mol %   67.29 mass %   74.52 % vol\n"
     "  h of liquid    6.909 kJ/mol   331.82 kJ/kg\n"
     "  H of vapour    48.073 kJ/mol   1575.00 kJ/kg\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"},
    {"dew", "dew temperature and liquid of a vapour at a pressure", "VAPOUR [PRESSURE]",
     "The temperature at which a vapour of composition VAPOUR (mole percent unless a unit\n"
     "says otherwise; 0 to 100) starts to condense under PRESSURE (kPa, 1 to 500; 1 to 120\n"
     "with --data fine), and the liquid that condenses.\n"
     "\n"
     "Data: the kit's own model, solved exactly (the default, --data reference); --data\n"
     "fine: vletab's fine grid read from the vapour's side, as dewpoint reads it\n"
     "(docs/phase-points.md).\n"
     "Accuracy (docs/accuracy.md): the reference model's dew temperatures lie 0.06 K from\n"
     "Kamihama et al.'s on average (its liquid 0.3 mol %); the fine grid's 0.07 to 0.17 K\n"
     "from three isobars (0.62 K at most), its liquid 0.5 to 0.8 mol % (3.5 at most).\n"
     "\n"
     "At a temperature (--temperature T): the pressure at which the vapour starts to\n"
     "condense at T, and the liquid (raw lines: the pressure, the liquid).\n"
     "--enthalpy: the enthalpies of the vapour and its liquid, as for 'vle bubble'.\n"
     "\n"
     "Examples:\n"
     "  $ vle dew 95 101.3\n"
     "  vapour         95.00 mol %   97.98 mass %   98.75 % vol\n"
     "  pressure       101.300 kPa\n"
     "  condenses at   78.17 °C\n"
     "  liquid         95.30 mol %   98.11 mass %   98.83 % vol\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"
     "  $ vle dew --format csv 60 50kPa\n"
     "  line,status,vapour_mol_percent,vapour_mass_percent,vapour_vol_percent,pressure_kPa,temperature_C,liquid_mol_percent,liquid_mass_percent,liquid_vol_percent,explanation\n"
     "  ,answered,60.000000,79.321014,84.931083,50.000000,64.187944,31.886593,54.486192,62.389067,\n"
     "  $ vle dew 60 --temperature 40 --format raw\n"
     "  15.334011\n"
     "  28.864205\n"},
    {"boiling", "boiling points of pure water and pure ethanol at a pressure", "[PRESSURE]",
     "The temperatures at which pure water and pure ethanol boil under PRESSURE (kPa, 1 to\n"
     "500; 1 to 125 with --data fine).\n"
     "\n"
     "Data: the IAPWS equation for water and a Wagner equation for ethanol, solved exactly\n"
     "(the default, --data reference; water boils at 99.97 °C at one atmosphere, as IAPWS\n"
     "gives it); --data fine: boiltab's table, one row every 0.1 kPa computed from the\n"
     "Antoine equations, linear between rows (docs/ptables.md), whose water boils at\n"
     "100.45 °C at one atmosphere, the Antoine equation's error at the top of its range.\n"
     "\n"
     "At a temperature (--temperature T): the pressures at which pure water and pure\n"
     "ethanol boil at T, their vapour pressures.\n"
     "\n"
     "Examples:\n"
     "  $ vle boiling 1atm\n"
     "  pressure       101.325 kPa\n"
     "  water boils    99.97 °C\n"
     "  ethanol boils  78.29 °C\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"
     "  $ vle boiling --format csv 20\n"
     "  line,status,pressure_kPa,water_C,ethanol_C,explanation\n"
     "  ,answered,20.000000,60.056933,42.155713,\n"
     "  $ vle boiling --altitude 1500m\n"
     "  pressure       84.560 kPa (standard atmosphere at 1500 m)\n"
     "  water boils    94.98 °C\n"
     "  ethanol boils  73.78 °C\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"
     "  $ vle boiling --temperature 40\n"
     "  temperature    40.00 °C\n"
     "  water boils    7.385 kPa\n"
     "  ethanol boils  17.904 kPa\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"},
    {"azeotrope", "temperature and composition of the azeotrope at a pressure", "[PRESSURE]",
     "The boiling temperature and composition of the ethanol-water azeotrope under\n"
     "PRESSURE (kPa, 1 to 500; 4 to 125 with --data fine): the richest mixture distilling\n"
     "can reach.\n"
     "\n"
     "Data: the kit's own model, where its vapour equals its liquid (the default, --data\n"
     "reference; the azeotrope reaches pure ethanol at 2.78 kPa, below which there is\n"
     "none: docs/accuracy.md tells what the measurements say); --data fine: azeotab's\n"
     "table, one row every 0.1 kPa, linear between rows (docs/ptables.md).\n"
     "Accuracy (docs/accuracy.md): both within 0.03 K of the measured azeotropes at one\n"
     "atmosphere; the model 0.15 to 0.18 mol % richer in ethanol, the table about 0.2.\n"
     "\n"
     "At a temperature (--temperature T): the pressure at which the azeotrope boils at T,\n"
     "and its composition (raw lines: the pressure, the composition); none below the\n"
     "temperature at which it reaches pure ethanol.\n"
     "\n"
     "Examples:\n"
     "  $ vle azeotrope 101.325\n"
     "  pressure       101.325 kPa\n"
     "  boils at       78.13 °C\n"
     "  ethanol        89.61 mol %   95.66 mass %   97.24 % vol\n"
     "  data           the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"
     "  $ vle azeotrope --format json 760mmHg\n"
     "  {\"line\":null,\"status\":\"answered\",\"pressure_kPa\":101.325014,\"temperature_C\":78.134624,\"ethanol_mol_percent\":89.606551,\"ethanol_mass_percent\":95.661025,\"ethanol_vol_percent\":97.238337,\"explanation\":null}\n"
     "  $ vle azeotrope --temperature 40 --format raw\n"
     "  17.962989\n"
     "  92.779410\n"},
    {"convert", "a composition on another scale: mol %, mass %, % vol", "COMPOSITION",
     "COMPOSITION (0 to 100, mole percent unless a unit says mass%, wt%, %vol, vol% or abv)\n"
     "on the scale --to names, or on all three (mol, mass, % vol) without --to; the text\n"
     "answer shows all three scales.\n"
     "\n"
     "Data: mol and mass by the molar masses @MOLAR_MASSES@ g/mol, exact arithmetic\n"
     "(mol2mass, mass2mol); mass and % vol at 20 °C by the International Alcoholometric\n"
     "Tables' density formula (mass2vol, vol2mass; docs/alcoholometry.md).\n"
     "\n"
     "Examples:\n"
     "  $ vle convert --to mass 50\n"
     "  ethanol        50.00 mol %   71.89 mass %   78.62 % vol\n"
     "  $ vle convert --to mass --format raw 40vol%\n"
     "  33.299643\n"
     "  $ vle convert --format raw 40vol%\n"
     "  16.334003\n"
     "  33.299643\n"
     "  40.000000\n"},

    {"alcoholometer", "real strength at 20 °C of a glass alcoholometer's reading",
     "READING TEMPERATURE",
     "The real strength (% vol at 20 °C) of a spirit whose glass alcoholometer reads READING\n"
     "(% vol; 0 to 100) at TEMPERATURE (°C, -20 to 40): the reading corrected for the\n"
     "liquid's and the glass's expansion.\n"
     "\n"
     "Data: the density formula of the International Alcoholometric Tables (OIML R 22), as\n"
     "alcoholometer uses it (docs/alcoholometry.md); it reproduces every checked value of\n"
     "the printed tables to their printed digits.\n"
     "\n"
     "Examples:\n"
     "  $ vle alcoholometer 50 10\n"
     "  reading        22.37 mol %   42.43 mass %   50.00 % vol\n"
     "  read at        10.00 °C\n"
     "  real strength  24.92 mol %   45.90 mass %   53.67 % vol\n"
     "  $ vle alcoholometer --format raw 68 32F\n"
     "  74.349918\n"},
    {"dilute", "water to add to bring a spirit to a lower strength", "STRENGTH TARGET [VOLUME]",
     "The litres of water to add to one litre of spirit of STRENGTH to bring it to TARGET,\n"
     "and the litres of mixture that result (both % vol at 20 °C unless a unit says\n"
     "otherwise; 0 < TARGET < STRENGTH <= 100). Mixing contracts the volume: the mixture is\n"
     "less than the sum of both. With VOLUME (L, mL or gal: US gallons), also the water to\n"
     "add to that volume of spirit and the volume after, in the unit VOLUME was given in.\n"
     "\n"
     "Mixing also warms: the temperature the mixture reaches when spirit and water, both at\n"
     "--temperature T (20 °C by default; 0 to 40 °C), are mixed without heat loss (json key\n"
     "temperature_after_C). A beaker or a jug loses some of it while it is stirred.\n"
     "\n"
     "Data: the density formula of the International Alcoholometric Tables, as dilute uses\n"
     "it (docs/alcoholometry.md); the heat of mixing from the enthalpy model, with the\n"
     "reference model's excess enthalpy (docs/energy.md).\n"
     "\n"
     "Examples:\n"
     "  $ vle dilute 96 40\n"
     "  spirit         85.62 mol %   93.84 mass %   96.00 % vol\n"
     "  target         16.33 mol %   33.30 mass %   40.00 % vol\n"
     "  add water      1.471 L per litre of spirit\n"
     "  to make        2.400 L per litre of spirit\n"
     "  both at        20.00 °C\n"
     "  after mixing   26.53 °C\n"
     "  $ vle dilute 96 40 5gal\n"
     "  spirit         85.62 mol %   93.84 mass %   96.00 % vol\n"
     "  target         16.33 mol %   33.30 mass %   40.00 % vol\n"
     "  add water      1.471 L per litre of spirit\n"
     "  to make        2.400 L per litre of spirit\n"
     "  spirit volume  5.000 gal\n"
     "  water to add   7.353 gal\n"
     "  volume after   12.000 gal\n"
     "  both at        20.00 °C\n"
     "  after mixing   26.53 °C\n"
     "  $ vle dilute --format raw 60abv 40abv\n"
     "  0.513877\n"
     "  1.500000\n"},
    {"still", "a batch distillation from charge to cut: pot still or plated column", "CHARGE STRENGTH",
     "A batch distillation from charge to cut, one run per invocation from its operands\n"
     "(it reads no standard input): CHARGE of mixture (L, mL, hL or gal, litres at 20 °C;\n"
     "kg; mol) at STRENGTH, which needs its unit: 10abv (% vol, as distillers write it),\n"
     "10mol% (as textbooks do) or 10mass%.\n"
     "\n"
     "The still: a pot still by default; --stages N theoretical stages above the pot (0 to\n"
     "200) at a constant reflux ratio --reflux R (L/D, 0 by default). The pot is an\n"
     "equilibrium stage; constant molar overflow; the column's holdup is neglected, and so\n"
     "are heat loss and partial condensation in the helmet (a real helmet and real plates\n"
     "enrich a little more or less: docs/still.md). --pressure P (101.325 kPa by default);\n"
     "--data NAME, the equilibrium stepped on: reference (the kit's own model, the\n"
     "default; 1 to 500 kPa) or fine (vletab's grid).\n"
     "\n"
     "Where the run ends (--until): pot=STRENGTH (the pot's strength falls to it),\n"
     "distillate=STRENGTH (what comes off now falls to it), collected=VOLUME, or\n"
     "temperature=T (the pot boils at T); strengths in % vol, volumes in L and temperatures\n"
     "in °C when no unit is given. By default distillate=1abv, where all but the last\n"
     "hundredths of the ethanol have come over.\n"
     "\n"
     "Rows every --step V collected (a twentieth of the run by default) from the start to\n"
     "the end: all collected so far as one mixture (litres at 20 °C, mixing's contraction\n"
     "counted; kg; mol; strength), the distillate coming off then, the pot (litres,\n"
     "strength, boiling temperature), the head (the dew point of the vapour leaving the\n"
     "top), and the share of the charge's ethanol recovered. --jars V cuts the run into\n"
     "jars of V each, each its own volume, the last one partial. CSV and raw give the jars\n"
     "alone when --jars is asked; JSON holds rows, jars and the end. --plot FILE.svg also\n"
     "draws the run: the strengths of the distillate, of all collected and of the pot, and\n"
     "the head's temperature, against the volume collected, each jar's span shaded.\n"
     "\n"
     "Method: Rayleigh's equation, d ln W / d x_W = 1 / (x_D - x_W), integrated in ln x by\n"
     "adaptive Gauss-Kronrod (7-15 points) between the corners of the curve, to 1e-12 in\n"
     "ln W per unit of ln x; accuracy as the data's bubble and dew points (docs/still.md).\n"
     "\n"
     "Examples:\n"
     "  $ vle still 25L 10abv --until distillate=40abv --step 5L --format raw\n"
     "  0.000000 0.000000 0.000000 54.933432 54.933432 25.841328 25.000000 10.000000 3.295062 92.616840 92.616840 0.000000\n"
     "  2.705717 2.526686 105.540162 48.089581 40.000000 16.334003 22.301753 5.375505 1.719728 95.500822 95.500822 52.046723\n"
     "  $ vle still 25L 10abv --stages 4 --reflux 3 --until distillate=40abv --jars 1L --format csv\n"
     "  jar,volume_L,vol_percent,ethanol_L\n"
     "  1,1.000000,90.761269,0.907613\n"
     "  2,1.000000,81.916494,0.819165\n"
     "  3,0.886463,56.809498,0.503595\n"},

    {"column", "a distillation column: minimum reflux, stages, feed stage, rating",
     "FEED DISTILLATE BOTTOMS",
     "A column that separates FEED into DISTILLATE and BOTTOMS (compositions, mole percent\n"
     "unless a unit says mass%, wt%, %vol, vol% or abv), stepped on the equilibrium curve\n"
     "(McCabe-Thiele) at --pressure (101.325 kPa by default): the minimum reflux and where\n"
     "the lines pinch, the minimum stages and, with --reflux R (L/D) or --reflux-factor F\n"
     "(R = F x the minimum), the stages, the feed stage and the stage-by-stage profile.\n"
     "One question per invocation, from the operands: no queries are read from standard\n"
     "input. Rating: 'vle column FEED --stages N --feed-stage F --reflux R\n"
     "--distillate-rate D' answers the distillate and bottoms such a column makes.\n"
     "\n"
     "Conventions: constant molar overflow; a total condenser (not a stage); stages counted\n"
     "from the top, the partial reboiler the last stage and an equilibrium stage (the\n"
     "Murphree vapour --efficiency, 0 < E <= 1, applies to the others); --q is the liquid\n"
     "the feed adds per unit of feed (1 saturated liquid, 0 saturated vapour, above 1\n"
     "subcooled, below 0 superheated; -1 to 1.5). 'stages' is fractional (the last step counted as\n"
     "the fraction of it needed to reach the bottoms), 'stages_whole' the number to build,\n"
     "'feed_stage' the first stage whose liquid is at or below the operating lines'\n"
     "intersection. The minimum reflux is the least at which the lines touch but do not\n"
     "cross the curve: a 'feed' pinch (where the q-line meets the curve) or a 'tangent'\n"
     "pinch (ethanol-water bends towards the diagonal below the azeotrope), in either\n"
     "section; the minimum stages are stepped at total reflux. No column passes the\n"
     "azeotrope; more than 1000 stages are refused.\n"
     "\n"
     "Data (--data): reference, the kit's own model, whose curve is smooth (the default),\n"
     "or fine, vletab's grid read as 'vle bubble --data fine' and 'vle dew --data fine'\n"
     "read it (its curve's azeotrope, 89.75 mol % at 101.325 kPa, lies 0.09 mol % from\n"
     "azeotab's table). --plot FILE.svg draws the McCabe-Thiele diagram, below an\n"
     "efficiency of 1 with the pseudo-equilibrium curve the steps touch, steps too narrow to\n"
     "read magnified in an inset (SVG only: 'rsvg-convert -o out.png out.svg' makes a PNG;\n"
     "docs/column.md).\n"
     "\n"
     "Examples:\n"
     "  $ vle column 12 85 1 --reflux 3 --format raw\n"
     "  1.909769\n"
     "  10.066303\n"
     "  21.159624\n"
     "  22.000000\n"
     "  20.000000\n"
     "  $ vle column 12 --stages 12 --feed-stage 9 --reflux 2 --distillate-rate 0.15 --format raw\n"
     "  79.333607\n"
     "  0.117599\n"
     "  0.927741\n"
     "  6.947362\n"
     "  12.000000\n"
     "  12.000000\n"
     "  9.000000\n"},
    {"diagram", "T-x-y and x-y diagrams of the equilibrium at a pressure", "PRESSURE",
     "The equilibrium curve at PRESSURE (kPa unless a unit says otherwise): the liquid's\n"
     "bubble temperature and its vapour at every 10 mol % and at the curve's azeotrope,\n"
     "where its vapour equals its liquid; --plot FILE.svg draws the T-x-y and x-y diagrams on both\n"
     "sides of the azeotrope, which is marked. One question per invocation.\n"
     "\n"
     "Data (--data): reference, the kit's own model solved exactly (the default), or fine,\n"
     "vletab's grid as 'vle bubble --data fine' reads it.\n"
     "\n"
     "Examples:\n"
     "  $ vle diagram 1atm\n"
     "  pressure           101.325 kPa, the reference model (IAPWS water, Wagner ethanol, fitted NRTL)\n"
     "  azeotrope          89.61 mol % (where the curve's vapour equals its liquid)\n"
     "  \n"
     "  liquid mol %   boils at   vapour mol %\n"
     "          0.00   99.97 °C          0.00\n"
     "         10.00   86.25 °C         44.58\n"
     "         20.00   82.88 °C         53.94\n"
     "         30.00   81.42 °C         58.42\n"
     "         40.00   80.48 °C         61.96\n"
     "         50.00   79.73 °C         65.67\n"
     "         60.00   79.09 °C         70.03\n"
     "         70.00   78.58 °C         75.34\n"
     "         80.00   78.25 °C         81.88\n"
     "         89.61   78.13 °C         89.61\n"
     "         90.00   78.13 °C         89.96\n"
     "        100.00   78.29 °C        100.00\n"
     "  $ vle diagram --format csv 20\n"
     "  liquid_mol_percent,temperature_C,vapour_mol_percent\n"
     "  0.000000,60.056933,0.000000\n"
     "  10.000000,49.177888,45.344659\n"
     "  20.000000,46.300824,55.373196\n"
     "  30.000000,45.009241,60.236655\n"
     "  40.000000,44.193382,63.879548\n"
     "  50.000000,43.553238,67.488208\n"
     "  60.000000,43.011906,71.594117\n"
     "  70.000000,42.567809,76.540693\n"
     "  80.000000,42.248087,82.646019\n"
     "  90.000000,42.093585,90.291131\n"
     "  92.499210,42.086551,92.499210\n"
     "  100.000000,42.155713,100.000000\n"},
};

// A help text with the kit's facts written in where it names them: the
// molar masses as physical_constants.hpp holds them.
std::string with_facts(const char* text) {
    // Works on a copy, because the text passed in is a string literal of the constant table and
    // cannot be written to. The result is returned by value, so the caller has to store it for as
    // long as it needs a pointer into it.
    std::string filled = text;
    // Has to be spelled exactly as in the help text. In the table the convert entry alone carries
    // it, in the sentence on molar masses; if the two spellings drift apart, the search finds
    // nothing and users see the raw mark in 'vle help convert'. The text around it already
    // supplies "g/mol", so the replacement holds the numbers without a unit.
    const std::string mark = "@MOLAR_MASSES@";
    // Finds the first occurrence only, and the code does not search again after replacing it. A
    // help text can therefore name the molar masses once; a second mark in the same text would
    // stay as typed.
    const std::size_t at = filled.find(mark);
    // The usual way out: a text without the mark comes back as an unchanged copy. That lets
    // command_help send every table entry through here without knowing which of them need filling.
    if (at == std::string::npos) return filled;
    // Roomy enough for the two numbers: %.10g gives at most 17 characters for a double with a
    // three-digit exponent (sign, ten digits, point, "e-308"), so two of them with " and " between
    // make 39, plus the terminating null.
    char masses[64];
    // %.10g shows up to ten significant digits and drops trailing zeros, so a mass of 46.5 would
    // appear as "46.5" and not as "46.50000000". Taking the values from physical_constants.hpp
    // keeps the help in step with them when they are edited. Ethanol comes first and water second;
    // the help sentence does not say which is which, so the order matters to its readers.
    std::snprintf(masses, sizeof masses, "%.10g and %.10g", molar_mass_ethanol, molar_mass_water);
    // Swaps the 14 characters of the mark for the numbers, whatever their length; the string grows
    // or shrinks to suit, and the line breaks typed in the help text stay where they are, so that
    // line's width depends on the digits printed.
    return filled.replace(at, mark.size(), masses);
}

}  // namespace

// Returns the help of the command called `name`, or null when neither the table nor
// find_command_unit knows it, so the caller has to test the result before reading it. `name` must
// be a null-terminated string, as it goes straight to strcmp. For a table command the pointer
// leads to static storage: it stays valid after the call, a second request for the same name gives
// the same pointer, and the caller must not free it. The table is searched first, so a command
// listed there is answered from it even if a unit has the same name.
const CommandHelp* command_help(const char* name) {
    // Owns the filled-in long texts, one slot per table entry under the same index. The array has
    // a fixed size and a slot is written once, so the strings neither move nor change, and the
    // c_str() pointers stored in `filled` keep pointing at live text. A container that relocates
    // its strings as it grows could leave those pointers dangling, above all for short strings
    // stored inside the object.
    static std::string details[std::size(help_texts)];
    // Copies of the table entries whose long text points into the array above. Separate copies are
    // needed because help_texts is constexpr and its entries cannot be redirected. Static storage
    // starts out zeroed, so a slot not yet used has a null name, which is the sign tested below.
    static CommandHelp filled[std::size(help_texts)];
    // A plain walk through the table is enough for so few entries. The index matters more than the
    // entry itself, because it also picks the slots in `details` and `filled`; "convert", for
    // example, stands sixth and uses slot 5 in all three arrays.
    for (std::size_t i = 0; i < std::size(help_texts); ++i) {
        // An exact comparison, upper and lower case distinct: "bubble" matches, while "Bubble" or
        // the shortened "bub" passes by every entry and goes on to the lookup after the loop.
        if (std::strcmp(help_texts[i].name, name) != 0) continue;
        // The work is done on the first request for a command and skipped afterwards, so only the
        // help that was asked for gets built. Besides saving work, this keeps pointers from
        // earlier calls valid: assigning to details[i] again could move its characters while a
        // caller still holds the old address.
        if (filled[i].name == nullptr) {
            // Must come before c_str() is taken below, since the assignment may replace the
            // string's buffer. The source is the table's own text and not the copy in `filled`,
            // whose long text is still null at this point.
            details[i] = with_facts(help_texts[i].details);
            // Copies the whole entry, which also sets the name and thereby marks the slot as
            // filled. The other strings go on pointing at the literals of the table; those live as
            // long as the program and need no copy.
            filled[i] = help_texts[i];
            // Has to follow the copy above, which has just put the table's own text into this
            // member. In the opposite order the copy would overwrite the filled text, and the mark
            // would be shown to the user.
            filled[i].details = details[i].c_str();
        }
        // Hands out the address of the cached slot, not of the table entry, so the caller gets the
        // text with the numbers in it. Returning here also ends the search at the first match.
        return &filled[i];
    }
    // A command that keeps its help beside its answer.
    const CommandUnit* unit = find_command_unit(name);
    // Reached when the table has no such name. The commands proof, gauge and blend, whose shared
    // values gauging_values.hpp declares, have no entry in help_texts and take this way: their
    // lookup depends on find_command_unit. A null unit is turned into a null result here, since
    // calling help() through it would be undefined. Help found this way is returned as the unit
    // gives it, without passing through with_facts, so a @MOLAR_MASSES@ mark in it is not replaced
    // by this function.
    return unit != nullptr ? unit->help() : nullptr;
}

// Writes the whole answer into `out` and returns nothing. After two fixed lines comes one line for
// each data identity, made of hash, shape and name, so two builds can be compared by their text:
// where a data set's values differ, its hash is expected to differ too.
void write_version(OutputBuffer& out) {
    // VLEKIT_VERSION has to be a macro that expands to a string literal: the compiler joins it
    // with the literals on both sides into one string. A number or a variable in its place would
    // not compile.
    output_text(out, "vle (vlekit) " VLEKIT_VERSION "\n");
    // Stands once above the list and explains the hexadecimal column. It names the hash method, so
    // it has to change together with the code that computes the hashes.
    output_text(out, "Data compiled in (FNV-1a 64-bit hash of the values):\n");
    // Lines come out in the order in which data_identity numbers the sets, from 0 to the count
    // less one; nothing is sorted here. With a count of zero the two lines above would be the
    // whole output.
    for (int i = 0; i < data_identity_count; ++i) {
        const DataIdentity identity = data_identity(i);
        // Starts as an empty string for sets that have neither rows nor columns, because neither
        // branch below writes to it then and the line still prints it. The size leaves room to
        // spare: two 32-bit integers take at most 11 characters each, and " x " adds three.
        char shape[48] = "";
        // Columns are tested first, because a grid has rows as well and would otherwise be
        // described by its rows alone. With 632 rows and 5 columns the shape reads "632 x 5"; with
        // 632 rows and no columns it reads "632 rows"; with both at zero it stays empty.
        if (identity.columns > 0)
            std::snprintf(shape, sizeof shape, "%d x %d", identity.rows, identity.columns);
        else if (identity.rows > 0)
            std::snprintf(shape, sizeof shape, "%d rows", identity.rows);
        // Formatted on the stack and built afresh for each set, so nothing carries over from one
        // turn of the loop to the next.
        char line[160];
        // The hash is padded with zeros to 16 digits, so a value of 0xab prints as
        // 00000000000000ab and the column keeps its width. PRIx64 supplies the length modifier
        // that suits a 64-bit integer on the platform at hand. The shape is padded on the right to
        // 11 characters: "632 rows" gets three blanks, and an empty shape becomes 11 blanks, so
        // names line up after 32 characters. A longer shape is not cut but pushes its name to the
        // right.
        const int length = std::snprintf(line, sizeof line, "  %016" PRIx64 "  %-11s %s\n",
                                         identity.hash, shape, identity.name);
        // Passes on the length snprintf returned, which leaves out the terminating null, so the
        // bytes sent end with the newline and no null byte gets into the output. The cast is there
        // because snprintf counts in int, while the length is passed as a std::size_t.
        output_bytes(out, line, static_cast<std::size_t>(length));
    }
}
