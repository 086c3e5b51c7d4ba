#include "help.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "data_identity.hpp"

// The accuracy figures below are those of docs/accuracy.md: deviations from
// three measured isobars (101.3, 101.325 and 33.33 kPa). Every example is run
// by the tests (tests/vle/help_examples.py), so it prints what it shows.

const char* const vle_description =
    "vle: ethanol-water mixtures at the boil, for people: the liquid and vapour that boil\n"
    "at a temperature and pressure, bubble and dew points, boiling points, the azeotrope,\n"
    "compositions on the mol, mass and volume scales, alcoholometer readings and\n"
    "dilution.";

const char* const vle_footer =
    "Values carry optional units right after the number: temperatures in °C (or C, °C, K, F,\n"
    "°F), pressures in kPa (or Pa, hPa, mbar, bar, atm, mmHg, torr, psi), compositions in\n"
    "mole percent (or mol%, mass%, wt%, %vol, vol%, abv). The decimal point is \".\".\n"
    "\n"
    "Without values, each line of standard input is one query (values separated by blanks,\n"
    "\"#\" starts a comment); every line is answered or explained, and the run goes on.\n"
    "A question without an answer is explained on standard error.\n"
    "\n"
    "Exit status: 0 when every query was answered, 1 when one had no answer or a value was\n"
    "out of range, 2 for a usage error (unknown command or option, a value that is not a\n"
    "number with a known unit).\n"
    "\n"
    "'vle help COMMAND' or 'vle COMMAND --help' tells what a command answers, from which\n"
    "data and how accurately. The small programs (vlemodel, vletab, boiltab, azeotab,\n"
    "bubblepoint, mol2mass, alcoholometer, ...) answer the same questions for scripts;\n"
    "'--format raw' prints what they print. 'vle help web' tells where the web page is\n"
    "that answers the same in a browser.\n";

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

constexpr CommandHelp help_texts[] = {
    {"equilibrium", "liquid and vapour of the mixture that boils at a temperature and pressure",
     "TEMPERATURE PRESSURE",
     "The liquid that boils at TEMPERATURE (°C) under PRESSURE (kPa, 1 to 120), and its\n"
     "vapour, on all three scales. Mixtures boil between the azeotrope's temperature and\n"
     "water's boiling point; the answer is the liquid on the water side of the azeotrope.\n"
     "\n"
     "Data (--data):\n"
     "  fine            vletab's grid: rows every 0.1 kPa, 43 liquids (the default)\n"
     "  compact         vletab-compact's coarser grid: 632 rows, 31 liquids\n"
     "  liquid          vletab-liquid's liquid-only grid (an independent data set, no vapour)\n"
     "  liquid-compact  vletab-liquid-compact's liquid-only grid\n"
     "  model           vlemodel's equations (Antoine, Van Laar); answers only above pure\n"
     "                  ethanol's boiling point, never near the azeotrope\n"
     "\n"
     "Accuracy (docs/accuracy.md, three measured isobars): at the measured liquid, the fine\n"
     "grid's temperature lies 0.15 K from the measurements on average (0.72 K at most), its\n"
     "vapour 0.5 mol % (1.4 at most); the model 0.14 to 0.34 K (0.65 at most), its vapour\n"
     "up to 2.6 mol % off; the compact grid runs up to 0.36 K hot on average; the liquid-only\n"
     "grids lie about twice as far in temperature. Asked at a temperature near the azeotrope,\n"
     "a few hundredths of a kelvin move the liquid by several mol %: there, ask 'vle bubble'\n"
     "with the liquid instead.\n"
     "\n"
     "Examples:\n"
     "  $ vle equilibrium 80 101.325\n"
     "  temperature    80.00 °C\n"
     "  pressure       101.325 kPa\n"
     "  liquid         47.39 mol %   69.73 mass %   76.71 % vol\n"
     "  vapour         64.72 mol %   82.43 mass %   87.45 % vol\n"
     "  $ vle equilibrium --data model --format raw 80 1atm\n"
     "  49.245499\n"
     "  65.509880\n"},
    {"bubble", "bubble temperature and vapour of a liquid at a pressure", "LIQUID PRESSURE",
     "The temperature at which a liquid of composition LIQUID (mole percent unless a unit says\n"
     "mass%, wt%, %vol, vol% or abv; 0 to 100) starts to boil under PRESSURE (kPa, 1 to 120),\n"
     "and the vapour that comes off, on both sides of the azeotrope.\n"
     "\n"
     "Data: vletab's fine grid read from the liquid's side, as bubblepoint reads it\n"
     "(docs/phase-points.md).\n"
     "Accuracy (docs/accuracy.md, three measured isobars): every measured liquid answered;\n"
     "bubble temperatures 0.12 to 0.15 K from the measurements on average (0.72 K at most),\n"
     "vapour 0.4 to 0.6 mol % (1.4 at most). The question to ask near the azeotrope, where a\n"
     "temperature hardly tells the liquid.\n"
     "\n"
     "Examples:\n"
     "  $ vle bubble 10 1atm\n"
     "  liquid         10.00 mol %   22.13 mass %   27.07 % vol\n"
     "  pressure       101.325 kPa\n"
     "  boils at       86.39 °C\n"
     "  vapour         44.41 mol %   67.14 mass %   74.38 % vol\n"
     "  $ vle bubble --format raw 40vol% 101.3\n"
     "  84.022361\n"
     "  50.891652\n"},
    {"dew", "dew temperature and liquid of a vapour at a pressure", "VAPOUR PRESSURE",
     "The temperature at which a vapour of composition VAPOUR (mole percent unless a unit\n"
     "says otherwise; 0 to 100) starts to condense under PRESSURE (kPa, 1 to 120), and the\n"
     "liquid that condenses.\n"
     "\n"
     "Data: vletab's fine grid read from the vapour's side, as dewpoint reads it\n"
     "(docs/phase-points.md).\n"
     "Accuracy (docs/accuracy.md): dew temperatures 0.07 to 0.17 K from the measured ones on\n"
     "average (0.62 K at most); the liquid 0.5 to 0.8 mol % (3.5 at most).\n"
     "\n"
     "Examples:\n"
     "  $ vle dew 95 101.3\n"
     "  vapour         95.00 mol %   97.98 mass %   98.75 % vol\n"
     "  pressure       101.300 kPa\n"
     "  condenses at   78.18 °C\n"
     "  liquid         95.31 mol %   98.11 mass %   98.83 % vol\n"
     "  $ vle dew --format csv 60 50kPa\n"
     "  vapour_mol_percent,vapour_mass_percent,vapour_vol_percent,pressure_kPa,temperature_C,liquid_mol_percent,liquid_mass_percent,liquid_vol_percent\n"
     "  60.000000,79.321014,84.931083,50.000000,64.124542,30.797451,53.228358,61.140360\n"},
    {"boiling", "boiling points of pure water and pure ethanol at a pressure", "PRESSURE",
     "The temperatures at which pure water and pure ethanol boil under PRESSURE (kPa, 1 to\n"
     "125).\n"
     "\n"
     "Data: boiltab's table, one row every 0.1 kPa computed from the Antoine equations,\n"
     "linear between rows (docs/ptables.md). Not compared with measurements in\n"
     "docs/accuracy.md; the grids of 'vle equilibrium' agree with it at pure water.\n"
     "\n"
     "Examples:\n"
     "  $ vle boiling 1atm\n"
     "  pressure       101.325 kPa\n"
     "  water boils    100.45 °C\n"
     "  ethanol boils  78.30 °C\n"
     "  $ vle boiling --format csv 20\n"
     "  pressure_kPa,water_C,ethanol_C\n"
     "  20.000000,59.807800,42.151001\n"},
    {"azeotrope", "temperature and composition of the azeotrope at a pressure", "PRESSURE",
     "The boiling temperature and composition of the ethanol-water azeotrope under\n"
     "PRESSURE (kPa, 4 to 125): the richest mixture distilling can reach.\n"
     "\n"
     "Data: azeotab's table, one row every 0.1 kPa, linear between rows (docs/ptables.md).\n"
     "Accuracy (docs/accuracy.md): within 0.03 K of both measured azeotropes at one\n"
     "atmosphere; about 0.2 mol % richer in ethanol than both.\n"
     "\n"
     "Examples:\n"
     "  $ vle azeotrope 101.325\n"
     "  pressure       101.325 kPa\n"
     "  boils at       78.15 °C\n"
     "  ethanol        89.66 mol %   95.68 mass %   97.25 % vol\n"
     "  $ vle azeotrope --format json 760mmHg\n"
     "  {\"pressure_kPa\":101.325014,\"temperature_C\":78.147858,\"ethanol_mol_percent\":89.659500,\"ethanol_mass_percent\":95.684615,\"ethanol_vol_percent\":97.254088}\n"},
    {"convert", "a composition on another scale: mol %, mass %, % vol", "COMPOSITION",
     "COMPOSITION (0 to 100, mole percent unless a unit says mass%, wt%, %vol, vol% or abv)\n"
     "on the scale --to names; the text answer shows all three scales.\n"
     "\n"
     "Data: mol and mass by the molar masses 46.069 and 18.01528 g/mol, exact arithmetic\n"
     "(mol2mass, mass2mol); mass and % vol at 20 °C by the International Alcoholometric\n"
     "Tables' density formula (mass2vol, vol2mass; docs/alcoholometry.md).\n"
     "\n"
     "Examples:\n"
     "  $ vle convert --to mass 50\n"
     "  ethanol        50.00 mol %   71.89 mass %   78.62 % vol\n"
     "  $ vle convert --to mass --format raw 40vol%\n"
     "  33.299643\n"},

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
    {"dilute", "water to add to bring a spirit to a lower strength", "STRENGTH TARGET",
     "The litres of water to add to one litre of spirit of STRENGTH to bring it to TARGET,\n"
     "and the litres of mixture that result (both % vol at 20 °C unless a unit says\n"
     "otherwise; 0 < TARGET < STRENGTH <= 100). Mixing contracts the volume: the mixture is\n"
     "less than the sum of both.\n"
     "\n"
     "Data: the density formula of the International Alcoholometric Tables, as dilute uses\n"
     "it (docs/alcoholometry.md).\n"
     "\n"
     "Examples:\n"
     "  $ vle dilute 96 40\n"
     "  spirit         85.62 mol %   93.84 mass %   96.00 % vol\n"
     "  target         16.33 mol %   33.30 mass %   40.00 % vol\n"
     "  add water      1.471 L per litre of spirit\n"
     "  to make        2.400 L per litre of spirit\n"
     "  $ vle dilute --format raw 60abv 40abv\n"
     "  0.513877\n"
     "  1.500000\n"},
};

}  // namespace

const CommandHelp* command_help(const char* name) {
    for (const CommandHelp& help : help_texts)
        if (std::strcmp(help.name, name) == 0) return &help;
    return nullptr;
}

void write_version(OutputBuffer& out) {
    output_text(out, "vle (vlekit) " VLEKIT_VERSION "\n");
    output_text(out, "Data compiled in (FNV-1a 64-bit hash of the values):\n");
    for (int i = 0; i < data_identity_count; ++i) {
        const DataIdentity identity = data_identity(i);
        char shape[48] = "";
        if (identity.columns > 0)
            std::snprintf(shape, sizeof shape, "%d x %d", identity.rows, identity.columns);
        else if (identity.rows > 0)
            std::snprintf(shape, sizeof shape, "%d rows", identity.rows);
        char line[160];
        const int length = std::snprintf(line, sizeof line, "  %016" PRIx64 "  %-11s %s\n",
                                         identity.hash, shape, identity.name);
        output_bytes(out, line, static_cast<std::size_t>(length));
    }
}
