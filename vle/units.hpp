// Values as people type them: a decimal number with an optional unit right
// after it ("80", "353.15K", "1atm", "40mass%", "80proof"), turned into the
// units the calculations take: °C, kPa, percent of ethanol on the scale
// given, metres and litres; and the units answers are written in
// (--temperature-unit, --pressure-unit).
#pragma once

#include <cstddef>
#include <limits>
#include <string>

enum class Quantity {
    temperature,  // °C by default
    rise,         // a temperature difference, K by default (a cooling water's warming)
    power,        // kW by default (a still's heating element)
    duration,     // minutes by default
    pressure,     // kPa by default
    composition,  // mole percent by default (liquid, vapour)
    strength,     // % vol at 20 °C by default (a spirit's strength)
    altitude,     // metres by default (a site's height, --altitude)
    volume,       // litres by default (a volume of spirit)
    amount,       // of mixture: litres at 20 °C, kilograms or moles (no default)
    number,       // a plain number without a unit (a reflux ratio, a count)
    rate,         // a flow of mixture: litres at 20 °C, kilograms or moles a second (no default)
};

// The three scales of a composition, all in percent of ethanol.
enum class Scale { mol, mass, vol };

// What an amount measures: litres at 20 °C (L, mL, hL, gal), kilograms or
// moles; none for a bare number.
enum class Basis { none, volume, mass, moles };

enum class ValueStatus {
    ok,
    empty,            // nothing at all
    not_number,       // no number at the start
    decimal_comma,    // "80,5"
    unit_alone,       // "kPa": a unit without its number
    unknown_unit,     // "1atmos", "12abc"
    ambiguous_percent // "40%" for a composition: which percent?
};

struct ValueRead {
    ValueStatus status;
    double value;  // °C, kPa, percent on `scale`, m or L
    Scale scale;   // compositions only
    Basis basis;   // amounts only: the value in L, kg or mol (rates: L/s, kg/s, mol/s)
    // Where the unit begins in the text (its length for a bare number).
    std::size_t unit_offset;
    // The number as typed, before its unit's conversion, and the unit as the
    // kit names it ("F", "atm"; null when none was typed): explanations
    // quote a value in the unit it was given in.
    double typed = 0.0;
    const char* unit = nullptr;
};

// Reads the whole of text[0 .. length) as one value of `quantity`. The number
// is converted by the kit's own reader, so a bare number reads as the small
// programs read it; a unit's conversion is one double operation or two, but
// for proof, which the density formula takes to % vol at 20 °C (a proof
// outside 0..200 becomes its % vol at 60 °F, outside 0..100, for the range
// checks to refuse).
ValueRead read_value(const char* text, std::size_t length, Quantity quantity);

// A composition given in US proof (twice the % vol at 60 °F; `value` then
// holds its % vol at 20 °C): the proof as typed; NaN for any other unit.
double typed_proof(const ValueRead& read);

// The units known for a quantity, for messages and help: "C, °C, K, F, °F".
const char* unit_list(Quantity quantity);

// The units of litres at 20 °C an amount of mixture takes (--step, --jars,
// --volume-unit of a still), for help: "L, mL, hL, gal".
std::string litre_unit_list();

// The units answers can be written in, for help: the temperatures' ("C, K,
// F (C when none)", as --temperature-unit names them) and the pressures'.
std::string answer_unit_list(Quantity quantity);

// Whether text[0 .. length) names a unit of `quantity` ("C" of a temperature).
bool is_unit_of(Quantity quantity, const char* text, std::size_t length);

// The name and factor of a known unit of a volume as typed ("gal"), for
// writing an answer in the unit its volume was given in.
struct VolumeUnit {
    const char* name;
    double litres_per_unit;
};
VolumeUnit volume_unit(const char* text, std::size_t length);

// A unit of litres at 20 °C as an amount of mixture takes it (L, mL, hL,
// gal; either case), its name as the kit writes it; false for any other.
bool find_volume_unit(const char* text, std::size_t length, VolumeUnit& unit);

// ---- Units of the answers ----

enum class TemperatureUnit { celsius, fahrenheit, kelvin };

struct PressureUnit {
    const char* name;     // as shown and as the key's suffix: "kPa", "inHg"
    double kpa_per_unit;
    int decimals;         // shown to people: about 1 Pa
};

struct OutputUnits {
    TemperatureUnit temperature;
    const PressureUnit* pressure;
    // Compositions also in US proof (--strength-unit proof), beside mol %,
    // mass % and % vol.
    bool proof = false;
};

// kPa and °C: the answers' units unless asked otherwise.
OutputUnits default_output_units();

// From the name given to --temperature-unit (C, F, K, °C, °F) or
// --pressure-unit (any pressure unit vle reads); false or null when unknown.
bool find_temperature_unit(const char* name, TemperatureUnit& unit);
const PressureUnit* find_pressure_unit(const char* name);

double temperature_in(TemperatureUnit unit, double celsius);
double pressure_in(const PressureUnit& unit, double kpa);
const char* temperature_symbol(TemperatureUnit unit);  // "°C", "°F", "K"
const char* temperature_key(TemperatureUnit unit);     // "C", "F", "K"
