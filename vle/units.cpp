/*
 * Turns a typed number with an optional unit into the unit the calculations use, and turns results
 * back into the unit chosen for the answer. Both directions draw on constant tables with one row
 * per spelling, searched by find_unit. On the way in, read_value splits the text with
 * number_length, converts the digits with convert_number, finds the rest through find_unit_of and
 * applies that row's conversion; a failure is reported in the returned status. On the way out, a
 * unit name is resolved first, then temperature_in or pressure_in converts. No state is kept
 * besides the tables, so the functions may be called in any order.
 */
#include "units.hpp"

#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "numio.hpp"
#include "physical_constants.hpp"
#include "us_gauging.hpp"

namespace {

// The factors into kPa, metres and litres, 0 °C in kelvin and the Fahrenheit
// scale, with their sources, are in physical_constants.hpp.

enum class Unit { none, celsius, kelvin, fahrenheit, factor, mol, mass, vol, percent, litres, kilograms, moles, proof };

// A row's `unit` picks the case in read_value that converts the number. `name` is also the
// spelling handed back to callers, whatever letter case was typed.
struct UnitName {
    const char* name;
    Unit unit;
    // The litres, kilograms and moles rows use it too. Temperature and composition rows hold 0.0
    // because their cases in read_value do not multiply by it.
    double factor;  // Unit::factor only: the quantity's own unit per this one
    int decimals;   // pressures only: shown to people, about 1 Pa
};

// Order matters: the first row is named as the default in answer_unit_list, and the first spelling
// of each scale is the one listed there.
constexpr UnitName temperature_units[] = {
    {"C", Unit::celsius, 0.0, 0},  {"°C", Unit::celsius, 0.0, 0},    {"K", Unit::kelvin, 0.0, 0},
    {"F", Unit::fahrenheit, 0.0, 0}, {"°F", Unit::fahrenheit, 0.0, 0},
};
// A difference of temperature: a kelvin is a degree Celsius, 1.8 °F.
constexpr UnitName rise_units[] = {
    {"K", Unit::factor, 1.0, 0},
    {"C", Unit::factor, 1.0, 0},
    {"°C", Unit::factor, 1.0, 0},
    {"F", Unit::factor, 1.0 / fahrenheit_per_kelvin, 0},
    {"°F", Unit::factor, 1.0 / fahrenheit_per_kelvin, 0},
};
constexpr UnitName power_units[] = {
    {"kW", Unit::factor, 1.0, 0},
    {"W", Unit::factor, 1.0 / watts_per_kilowatt, 0},
};
// Converted to minutes: "2h" is 2 * 3600 / 60 = 120, and "90s" is 1.5.
constexpr UnitName duration_units[] = {
    {"min", Unit::factor, 1.0, 0},
    {"h", Unit::factor, seconds_per_hour / seconds_per_minute, 0},
    {"s", Unit::factor, 1.0 / seconds_per_minute, 0},
};
// The first row is the default for answers, and output_pressure_units repeats the rows in this
// order, index for index. The decimals follow the size of the unit: 0.001 kPa and 0.00001 bar are
// both 1 Pa.
constexpr UnitName pressure_units[] = {
    {"kPa", Unit::factor, 1.0, 3},
    {"Pa", Unit::factor, kpa_per_pa, 0},
    {"hPa", Unit::factor, kpa_per_hpa, 2},
    {"mbar", Unit::factor, kpa_per_mbar, 2},
    {"bar", Unit::factor, kpa_per_bar, 5},
    {"atm", Unit::factor, kpa_per_atm, 5},
    {"mmHg", Unit::factor, kpa_per_mmhg, 2},
    {"torr", Unit::factor, kpa_per_torr, 2},
    {"psi", Unit::factor, kpa_per_psi, 4},
    {"inHg", Unit::factor, kpa_per_inhg, 3},
};
// Serves both composition and strength. The two differ only in read_value, in the scale of a bare
// number and in whether "%" is accepted.
constexpr UnitName composition_units[] = {
    {"mol%", Unit::mol, 0.0, 0},  {"mass%", Unit::mass, 0.0, 0}, {"wt%", Unit::mass, 0.0, 0},
    {"%vol", Unit::vol, 0.0, 0},  {"vol%", Unit::vol, 0.0, 0},   {"abv", Unit::vol, 0.0, 0},
    {"%", Unit::percent, 0.0, 0}, {"proof", Unit::proof, 0.0, 0},
};
constexpr UnitName altitude_units[] = {
    {"m", Unit::factor, 1.0, 0},
    {"ft", Unit::factor, metres_per_foot, 0},
};
constexpr UnitName volume_units[] = {
    {"L", Unit::factor, 1.0, 0},
    {"mL", Unit::factor, litres_per_millilitre, 0},
    {"gal", Unit::factor, litres_per_us_gallon, 0},
};

// Litres at 20 °C, kilograms and moles of a mixture (factors into L, kg, mol).
constexpr UnitName amount_units[] = {
    {"L", Unit::litres, 1.0, 0},
    {"mL", Unit::litres, litres_per_millilitre, 0},
    {"hL", Unit::litres, 100.0, 0},
    {"gal", Unit::litres, litres_per_us_gallon, 0},
    {"kg", Unit::kilograms, 1.0, 0},
    {"mol", Unit::moles, 1.0, 0},
};

// Flows of a mixture: litres at 20 °C, kilograms and moles a second
// (factors into L/s, kg/s, mol/s).
constexpr UnitName rate_units[] = {
    {"mol/s", Unit::moles, 1.0, 0},
    {"mol/min", Unit::moles, 1.0 / seconds_per_minute, 0},
    {"mol/h", Unit::moles, 1.0 / seconds_per_hour, 0},
    {"kmol/h", Unit::moles, 1000.0 / seconds_per_hour, 0},
    {"kg/s", Unit::kilograms, 1.0, 0},
    {"kg/min", Unit::kilograms, 1.0 / seconds_per_minute, 0},
    {"kg/h", Unit::kilograms, 1.0 / seconds_per_hour, 0},
    {"t/h", Unit::kilograms, 1000.0 / seconds_per_hour, 0},
    {"L/s", Unit::litres, 1.0, 0},
    {"L/min", Unit::litres, 1.0 / seconds_per_minute, 0},
    {"L/h", Unit::litres, 1.0 / seconds_per_hour, 0},
    {"mL/min", Unit::litres, litres_per_millilitre / seconds_per_minute, 0},
    {"gal/min", Unit::litres, litres_per_us_gallon / seconds_per_minute, 0},
    {"gal/h", Unit::litres, litres_per_us_gallon / seconds_per_hour, 0},
};

// The table's size is deduced from the array, so a new row is searched without a count to update.
// Letter case is ignored, so two names in one table must not differ by case alone: the earlier row
// would hide the later one.
template <std::size_t n>
constexpr const UnitName* find_unit(const UnitName (&units)[n], const char* text,
                                    std::size_t length) {
    for (const UnitName& unit : units) {
        const std::size_t name_length = std::strlen(unit.name);
        // The whole text must be the name, so "m" does not match "min". Equal lengths also keep
        // the loop below inside both strings; `text` need not end in a NUL.
        if (name_length != length) continue;
        bool same = true;
        // ASCII letters in either case: "KPA" and "kpa" are kPa too.
        for (std::size_t i = 0; i < length && same; ++i) {
            char a = text[i];
            char b = unit.name[i];
            // Only A to Z are folded. The bytes of "°" lie outside that range and must match
            // exactly.
            if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
            same = a == b;
        }
        if (same) return &unit;
    }
    return nullptr;
}

const UnitName* find_unit_of(Quantity quantity, const char* text, std::size_t length) {
    switch (quantity) {
    case Quantity::temperature: return find_unit(temperature_units, text, length);
    case Quantity::rise: return find_unit(rise_units, text, length);
    case Quantity::power: return find_unit(power_units, text, length);
    case Quantity::duration: return find_unit(duration_units, text, length);
    case Quantity::pressure: return find_unit(pressure_units, text, length);
    case Quantity::composition:
    case Quantity::strength: return find_unit(composition_units, text, length);
    case Quantity::altitude: return find_unit(altitude_units, text, length);
    case Quantity::volume: return find_unit(volume_units, text, length);
    case Quantity::amount: return find_unit(amount_units, text, length);
    case Quantity::rate: return find_unit(rate_units, text, length);
    // A plain number has no table, so no text is ever a unit of it.
    case Quantity::number: break;
    }
    return nullptr;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether text[0 .. length) starts with `word` in either case.
bool starts_with_word(const char* text, std::size_t length, const char* word) {
    const std::size_t word_length = std::strlen(word);
    if (length < word_length) return false;
    for (std::size_t i = 0; i < word_length; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// Length of an infinity after the sign ("inf", "infinity", any case), 0 when
// there is none: it is read as a number too large for any range, as "1e400"
// is.
std::size_t infinity_length(const char* text, std::size_t length) {
    // The longer word has to be tried first: "infinity" also starts with "inf", and stopping there
    // would leave "inity" to be read as a unit.
    if (starts_with_word(text, length, "infinity")) return 8;
    if (starts_with_word(text, length, "inf")) return 3;
    return 0;
}

// Length of the decimal number at the start of text[0 .. length): a sign,
// digits with at most one point (at least one digit), and an exponent only
// where digits follow the "e"; or a sign and an infinity. 0 when there is
// none.
std::size_t number_length(const char* text, std::size_t length) {
    std::size_t i = 0;
    if (i < length && (text[i] == '+' || text[i] == '-')) ++i;
    if (const std::size_t infinity = infinity_length(text + i, length - i); infinity > 0)
        return i + infinity;
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers while
    // "." or a lone sign is not.
    std::size_t digits = 0;
    while (i < length && is_digit(text[i])) ++i, ++digits;
    if (i < length && text[i] == '.') {
        ++i;
        while (i < length && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        // `j` looks ahead and `i` moves only once a digit is found. "1e5Pa" gives length 3 and the
        // unit "Pa"; "12e" gives 2 and leaves "e" as the unit text.
        std::size_t j = i + 1;
        if (j < length && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < length && is_digit(text[j])) {
            while (j < length && is_digit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// The number's text alone, NUL-terminated for the kit's reader, which
// converts exactly the digits given, however many: what follows the number
// (a unit, or the rest of a line) must not reach the reader.
double convert_number(const char* text, std::size_t length) {
    // An infinity is answered here and does not go to the reader; the sign has to be stepped over
    // first because infinity_length expects the word itself.
    const bool negative = length > 0 && text[0] == '-';
    const std::size_t sign = length > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (infinity_length(text + sign, length - sign) > 0)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    const std::string number(text, length);
    return read_number_operand(number.c_str()).value;
}

}  // namespace

// The checks run from the most specific message to the least, and each failure returns at once
// with `value` still 0.0 and `unit` null. Callers must look at `status` before using the value.
ValueRead read_value(const char* text, std::size_t length, Quantity quantity) {
    // The scale starts as the quantity's default, so a bare strength is % vol and a bare
    // composition mol %; a typed unit overrides it below.
    ValueRead read{ValueStatus::ok, 0.0, quantity == Quantity::strength ? Scale::vol : Scale::mol,
                   Basis::none, 0};
    if (length == 0) {
        read.status = ValueStatus::empty;
        return read;
    }
    const std::size_t number = number_length(text, length);
    read.unit_offset = number;
    const char* unit_text = text + number;
    const std::size_t unit_length = length - number;
    // With no number at the start, the whole text is tried as a unit, to tell "kPa" (unit_alone)
    // from "abc" (not_number).
    if (number == 0) {
        read.status = find_unit_of(quantity, text, length) != nullptr ? ValueStatus::unit_alone
                                                                      : ValueStatus::not_number;
        return read;
    }
    // number_length stops at the comma, so "80,5" arrives as 80 and ",5". This must come before
    // the unit lookup, which would report ",5" as an unknown unit. "80," has no digit after the
    // comma and does go on to that lookup.
    if (unit_length >= 2 && unit_text[0] == ',' && is_digit(unit_text[1])) {
        read.status = ValueStatus::decimal_comma;
        return read;
    }
    // A plain number takes no unit: anything after it makes it no number.
    if (quantity == Quantity::number && unit_length != 0) {
        read.status = ValueStatus::not_number;
        return read;
    }
    const double value = convert_number(text, number);
    const UnitName* unit = unit_length == 0 ? nullptr : find_unit_of(quantity, unit_text, unit_length);
    if (unit_length != 0 && unit == nullptr) {
        read.status = ValueStatus::unknown_unit;
        return read;
    }
    // `typed` keeps the number before conversion. `unit` points at the table's own string, so it
    // stays valid after `text` is gone, and "1KPA" is reported as "kPa".
    read.value = read.typed = value;
    read.unit = unit == nullptr ? nullptr : unit->name;
    // A bare number is taken as already being in the quantity's default unit. For an amount or a
    // rate its basis stays none, which is how a caller can tell that no unit was given.
    switch (unit == nullptr ? Unit::none : unit->unit) {
    case Unit::none:
    case Unit::celsius: break;
    // "353.15K" becomes 80 °C. A rise in K does not come here: its table marks K as a factor of 1,
    // so "5K" stays 5 with no offset taken off.
    case Unit::kelvin: read.value = value - celsius_zero_k; break;
    // The offset comes off before the division: "212F" is (212 - 32) / 1.8 = 100 °C.
    case Unit::fahrenheit:
        read.value = (value - fahrenheit_at_celsius_zero) / fahrenheit_per_kelvin;
        break;
    case Unit::factor: read.value = value * unit->factor; break;
    case Unit::mol: read.scale = Scale::mol; break;
    case Unit::mass: read.scale = Scale::mass; break;
    case Unit::vol: read.scale = Scale::vol; break;
    // The basis records which of the three measures the value is in, since the number alone cannot
    // show it: "2hL" gives 200 with Basis::volume, "2kg" gives 2 with Basis::mass. Rates take the
    // same cases, so "60L/min" gives 1 L/s.
    case Unit::litres: read.value = value * unit->factor, read.basis = Basis::volume; break;
    case Unit::kilograms: read.value = value * unit->factor, read.basis = Basis::mass; break;
    case Unit::moles: read.value = value * unit->factor, read.basis = Basis::moles; break;
    // The density formula is used only within 0 to 200. Beyond that, halving keeps the value out
    // of range: "210proof" becomes 105 and "-10proof" becomes -5.
    case Unit::proof:
        // US proof: twice the % vol at 60 °F (27 CFR 30.11).
        read.value = 0.0 <= value && value <= 200.0 ? volume_percent_of_proof(value) : value / 2.0;
        read.scale = Scale::vol;
        break;
    // The value, typed number and unit are already filled in when the status turns ambiguous, so
    // here a failure status comes with a nonzero value.
    case Unit::percent:
        // "40%" is a spirit's strength in % vol; for a liquid or vapour it could be any scale.
        if (quantity != Quantity::strength) read.status = ValueStatus::ambiguous_percent;
        read.scale = Scale::vol;
        break;
    }
    return read;
}

// These lists are written by hand, apart from the tables: a unit added to a table is read at once
// but does not show in messages or help until it is added here as well. The composition list
// leaves out "%", which read_value reports as ambiguous there.
const char* unit_list(Quantity quantity) {
    switch (quantity) {
    case Quantity::temperature: return "C, °C, K, F, °F (°C when none)";
    case Quantity::rise: return "K, C, °C, F, °F (K when none)";
    case Quantity::power: return "kW, W (kW when none)";
    case Quantity::duration: return "min, h, s (min when none)";
    case Quantity::pressure: return "kPa, Pa, hPa, mbar, bar, atm, mmHg, torr, psi, inHg (kPa when none)";
    case Quantity::composition: return "mol%, mass%, wt%, %vol, vol%, abv, proof (mol% when none)";
    case Quantity::strength: return "%vol, vol%, abv, %, mass%, wt%, mol%, proof (% vol when none)";
    case Quantity::altitude: return "m, ft";
    case Quantity::volume: return "L, mL, gal (US gallons; L when none)";
    case Quantity::amount: return "L, mL, hL, gal (US), kg, mol";
    case Quantity::number: return "none: a plain number";
    case Quantity::rate:
        return "mol/s, mol/min, mol/h, kmol/h, kg/s, kg/min, kg/h, t/h, L/s, L/min, L/h, mL/min, "
               "gal/min, gal/h (litres at 20 °C, US gallons)";
    }
    return "";
}

// Built from amount_units, so a new litre row appears by itself; the filter drops kg and mol.
std::string litre_unit_list() {
    std::string list;
    for (const UnitName& unit : amount_units)
        if (unit.unit == Unit::litres) list += (list.empty() ? "" : ", ") + std::string(unit.name);
    return list;
}

// Temperature and pressure lists are built from their tables; any other quantity falls back to
// unit_list.
std::string answer_unit_list(Quantity quantity) {
    std::string list;
    if (quantity == Quantity::temperature) {
        // One name for each scale, the first the table gives it.
        for (std::size_t i = 0; i < std::size(temperature_units); ++i) {
            // A row is listed only if no earlier row has the same scale: "°C" is skipped because
            // "C" came before it, giving "C, K, F (C when none)".
            bool first = true;
            for (std::size_t k = 0; k < i; ++k)
                first = first && temperature_units[k].unit != temperature_units[i].unit;
            if (first) list += (list.empty() ? "" : ", ") + std::string(temperature_units[i].name);
        }
        // The default is named from the first row, while default_output_units sets celsius itself;
        // the two agree only as long as a Celsius row comes first.
        return list + " (" + temperature_units[0].name + " when none)";
    }
    if (quantity == Quantity::pressure) {
        for (const UnitName& unit : pressure_units)
            list += (list.empty() ? "" : ", ") + std::string(unit.name);
        return list + " (" + pressure_units[0].name + " when none)";
    }
    return unit_list(quantity);
}

bool is_unit_of(Quantity quantity, const char* text, std::size_t length) {
    return find_unit_of(quantity, text, length) != nullptr;
}

// Text not found in volume_units, empty text included, gives litres with a factor of 1, so the
// caller gets a usable unit without a check. hL is not in that table; find_volume_unit, which
// searches amount_units, knows it.
VolumeUnit volume_unit(const char* text, std::size_t length) {
    const UnitName* unit = find_unit(volume_units, text, length);
    return unit != nullptr ? VolumeUnit{unit->name, unit->factor} : VolumeUnit{"L", 1.0};
}

// "kg" and "mol" are found in the table but refused, as they do not measure litres. `unit` is left
// untouched when the result is false.
bool find_volume_unit(const char* text, std::size_t length, VolumeUnit& unit) {
    const UnitName* found = find_unit(amount_units, text, length);
    if (found == nullptr || found->unit != Unit::litres) return false;
    unit = VolumeUnit{found->name, found->factor};
    return true;
}

// ---- Units of the answers ----

namespace {

// The pressure units as answers are written in them, in the order of
// pressure_units.
constexpr PressureUnit make_output_unit(const UnitName& unit) {
    return PressureUnit{unit.name, unit.factor, unit.decimals};
}
// One entry for each row of pressure_units, at the same index, because find_pressure_unit carries
// an index from one table to the other.
constexpr PressureUnit output_pressure_units[] = {
    make_output_unit(pressure_units[0]), make_output_unit(pressure_units[1]),
    make_output_unit(pressure_units[2]), make_output_unit(pressure_units[3]),
    make_output_unit(pressure_units[4]), make_output_unit(pressure_units[5]),
    make_output_unit(pressure_units[6]), make_output_unit(pressure_units[7]),
    make_output_unit(pressure_units[8]), make_output_unit(pressure_units[9]),
};
// A row added to pressure_units without its entry above stops the build here. Only the count is
// checked, not the order.
static_assert(std::size(output_pressure_units) == std::size(pressure_units));

}  // namespace

// The pressure points into a constant table that lasts for the whole program, so the result can be
// copied and kept freely. `proof` keeps its default of false.
OutputUnits default_output_units() {
    return OutputUnits{TemperatureUnit::celsius, &output_pressure_units[0]};
}

// `name` must be a NUL-terminated string, not null. On false, `unit` keeps its earlier value, so a
// default set beforehand survives.
bool find_temperature_unit(const char* name, TemperatureUnit& unit) {
    const UnitName* found = find_unit(temperature_units, name, std::strlen(name));
    if (found == nullptr) return false;
    unit = found->unit == Unit::kelvin       ? TemperatureUnit::kelvin
           : found->unit == Unit::fahrenheit ? TemperatureUnit::fahrenheit
                                             : TemperatureUnit::celsius;
    return true;
}

// The row's position in one table is its index in the other: "atm" is row 5, so
// output_pressure_units[5] is returned. The pointer stays valid for the whole program.
const PressureUnit* find_pressure_unit(const char* name) {
    const UnitName* found = find_unit(pressure_units, name, std::strlen(name));
    return found == nullptr ? nullptr : &output_pressure_units[found - pressure_units];
}

// Undoes the conversions of read_value: 100 °C gives 100 * 1.8 + 32 = 212 °F, and 80 °C gives
// 353.15 K. It adds the scale's offset, so it suits temperatures, not differences between them.
double temperature_in(TemperatureUnit unit, double celsius) {
    switch (unit) {
    case TemperatureUnit::celsius: break;
    case TemperatureUnit::fahrenheit:
        return celsius * fahrenheit_per_kelvin + fahrenheit_at_celsius_zero;
    case TemperatureUnit::kelvin: return celsius + celsius_zero_k;
    }
    return celsius;
}

double pressure_in(const PressureUnit& unit, double kpa) {
    return unit.kpa_per_unit == 1.0 ? kpa : kpa / unit.kpa_per_unit;
}

const char* temperature_symbol(TemperatureUnit unit) {
    switch (unit) {
    case TemperatureUnit::celsius: break;
    case TemperatureUnit::fahrenheit: return "°F";
    case TemperatureUnit::kelvin: return "K";
    }
    return "°C";
}

// The same choice as temperature_symbol without the degree sign, which keeps a key plain ASCII.
const char* temperature_key(TemperatureUnit unit) {
    switch (unit) {
    case TemperatureUnit::celsius: break;
    case TemperatureUnit::fahrenheit: return "F";
    case TemperatureUnit::kelvin: return "K";
    }
    return "C";
}

// Comparing with the table's spelling is enough, since read_value stores that even for "80PROOF".
// The null test must come first: a bare number has no unit to compare. NaN cannot be confused with
// a typed proof of 0, but it equals nothing, itself included, so callers need a NaN test.
double typed_proof(const ValueRead& read) {
    if (read.unit != nullptr && std::strcmp(read.unit, "proof") == 0) return read.typed;
    return std::numeric_limits<double>::quiet_NaN();
}
