/*
 * Chooses the pressure for a query that gives none, either a fixed atmosphere or the one
 * standard_atmosphere_kpa finds for a typed height, and words the note or the error that goes with
 * it.
 */
#include "pressure_choice.hpp"

#include <cmath>

#include "physical_constants.hpp"
#include "standard_atmosphere.hpp"
#include "value_messages.hpp"

PressureChoice default_pressure() {
    return PressureChoice{false, kpa_per_atm, "one atmosphere: none given"};
}

AltitudeOutcome pressure_at_altitude(const std::string& text, PressureChoice& pressure,
                                     ValueRead& read) {
    read = read_value(text.data(), text.size(), Quantity::altitude);
    if (read.status != ValueStatus::ok) return AltitudeOutcome::unreadable;
    // No unit was typed when its offset is the text's end: "1500" has 4 of 4, "1500m" has 4 of 5.
    if (read.unit_offset >= text.size()) return AltitudeOutcome::no_unit;
    const double kpa = standard_atmosphere_kpa(read.value);
    // NaN marks a height outside the model; `pressure` is assigned after this test, so a failure
    // leaves it unchanged.
    if (std::isnan(kpa)) return AltitudeOutcome::outside;
    // The height as typed, its unit apart: "standard atmosphere at 1500 m".
    std::string note = "standard atmosphere at ";
    note.append(text.data(), read.unit_offset);
    note += ' ';
    note += text.substr(read.unit_offset);
    pressure = PressureChoice{true, kpa, note};
    return AltitudeOutcome::chosen;
}

std::string altitude_usage_message(const std::string& text, const ValueRead& read) {
    std::string message = "--altitude ";
    append_quoted(message, text.data(), text.size());
    if (read.status == ValueStatus::unknown_unit)
        return message + ": unknown unit; known units: " + unit_list(Quantity::altitude);
    if (read.status == ValueStatus::ok)
        return message + ": give the height's unit, m or ft, as in '1500m' or '4900ft'";
    return message + " is not a height, as in '1500m' or '4900ft'";
}
