#include "units.hpp"

#include <cstring>
#include <string>

#include "numio.hpp"
#include "physical_constants.hpp"

namespace {

// The factors into kPa, 0 °C in kelvin and the Fahrenheit scale, with their
// sources, are in physical_constants.hpp.

enum class Unit { none, celsius, kelvin, fahrenheit, factor, mol, mass, vol, percent, litres, kilograms, moles };

struct UnitName {
    const char* name;
    Unit unit;
    double factor;  // Unit::factor only
};

constexpr UnitName temperature_units[] = {
    {"C", Unit::celsius, 0.0},  {"°C", Unit::celsius, 0.0},    {"K", Unit::kelvin, 0.0},
    {"F", Unit::fahrenheit, 0.0}, {"°F", Unit::fahrenheit, 0.0},
};
constexpr UnitName pressure_units[] = {
    {"kPa", Unit::factor, 1.0},
    {"Pa", Unit::factor, kpa_per_pa},
    {"hPa", Unit::factor, kpa_per_hpa},
    {"mbar", Unit::factor, kpa_per_mbar},
    {"bar", Unit::factor, kpa_per_bar},
    {"atm", Unit::factor, kpa_per_atm},
    {"mmHg", Unit::factor, kpa_per_mmhg},
    {"torr", Unit::factor, kpa_per_torr},
    {"psi", Unit::factor, kpa_per_psi},
};
constexpr UnitName composition_units[] = {
    {"mol%", Unit::mol, 0.0},  {"mass%", Unit::mass, 0.0}, {"wt%", Unit::mass, 0.0},
    {"%vol", Unit::vol, 0.0},  {"vol%", Unit::vol, 0.0},   {"abv", Unit::vol, 0.0},
    {"%", Unit::percent, 0.0},
};

// Litres at 20 °C, kilograms and moles of a mixture (factors into L, kg, mol).
constexpr UnitName amount_units[] = {
    {"L", Unit::litres, 1.0},     {"mL", Unit::litres, 1e-3},          {"hL", Unit::litres, 100.0},
    {"gal", Unit::litres, litres_per_us_gallon}, {"kg", Unit::kilograms, 1.0},
    {"mol", Unit::moles, 1.0},
};

template <std::size_t n>
constexpr const UnitName* find_unit(const UnitName (&units)[n], const char* text,
                                    std::size_t length) {
    for (const UnitName& unit : units) {
        const std::size_t name_length = std::strlen(unit.name);
        if (name_length != length) continue;
        bool same = true;
        // ASCII letters in either case: "KPA" and "kpa" are kPa too.
        for (std::size_t i = 0; i < length && same; ++i) {
            char a = text[i];
            char b = unit.name[i];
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
    case Quantity::pressure: return find_unit(pressure_units, text, length);
    case Quantity::composition:
    case Quantity::strength: return find_unit(composition_units, text, length);
    case Quantity::amount: return find_unit(amount_units, text, length);
    case Quantity::number: break;
    }
    return nullptr;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of text[0 .. length): a sign,
// digits with at most one point (at least one digit), and an exponent only
// where digits follow the "e". 0 when there is none.
std::size_t number_length(const char* text, std::size_t length) {
    std::size_t i = 0;
    if (i < length && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < length && is_digit(text[i])) ++i, ++digits;
    if (i < length && text[i] == '.') {
        ++i;
        while (i < length && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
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
    const std::string number(text, length);
    return read_number_operand(number.c_str()).value;
}

}  // namespace

ValueRead read_value(const char* text, std::size_t length, Quantity quantity) {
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
    if (number == 0) {
        read.status = find_unit_of(quantity, text, length) != nullptr ? ValueStatus::unit_alone
                                                                      : ValueStatus::not_number;
        return read;
    }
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
    read.value = value;
    switch (unit == nullptr ? Unit::none : unit->unit) {
    case Unit::none:
    case Unit::celsius: break;
    case Unit::kelvin: read.value = value - celsius_zero_k; break;
    case Unit::fahrenheit:
        read.value = (value - fahrenheit_at_celsius_zero) / fahrenheit_per_kelvin;
        break;
    case Unit::factor: read.value = value * unit->factor; break;
    case Unit::mol: read.scale = Scale::mol; break;
    case Unit::mass: read.scale = Scale::mass; break;
    case Unit::vol: read.scale = Scale::vol; break;
    case Unit::litres: read.value = value * unit->factor, read.basis = Basis::volume; break;
    case Unit::kilograms: read.value = value * unit->factor, read.basis = Basis::mass; break;
    case Unit::moles: read.value = value * unit->factor, read.basis = Basis::moles; break;
    case Unit::percent:
        // "40%" is a spirit's strength in % vol; for a liquid or vapour it could be any scale.
        if (quantity != Quantity::strength) read.status = ValueStatus::ambiguous_percent;
        read.scale = Scale::vol;
        break;
    }
    return read;
}

const char* unit_list(Quantity quantity) {
    switch (quantity) {
    case Quantity::temperature: return "C, °C, K, F, °F (°C when none)";
    case Quantity::pressure: return "kPa, Pa, hPa, mbar, bar, atm, mmHg, torr, psi (kPa when none)";
    case Quantity::composition: return "mol%, mass%, wt%, %vol, vol%, abv (mol% when none)";
    case Quantity::strength: return "%vol, vol%, abv, %, mass%, wt%, mol% (% vol when none)";
    case Quantity::amount: return "L, mL, hL, gal (US), kg, mol";
    case Quantity::number: return "none: a plain number";
    }
    return "";
}
