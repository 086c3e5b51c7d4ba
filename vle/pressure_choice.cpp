#include "pressure_choice.hpp"

#include <cmath>

#include "physical_constants.hpp"
#include "standard_atmosphere.hpp"

PressureChoice default_pressure() {
    return PressureChoice{false, kpa_per_atm, "one atmosphere: none given"};
}

AltitudeOutcome pressure_at_altitude(const std::string& text, PressureChoice& pressure,
                                     ValueRead& read) {
    read = read_value(text.data(), text.size(), Quantity::altitude);
    if (read.status != ValueStatus::ok) return AltitudeOutcome::unreadable;
    const double kpa = standard_atmosphere_kpa(read.value);
    if (std::isnan(kpa)) return AltitudeOutcome::outside;
    // The height as typed, its unit apart: "standard atmosphere at 1500 m".
    std::string note = "standard atmosphere at ";
    note.append(text.data(), read.unit_offset);
    note += ' ';
    note += read.unit_offset < text.size() ? text.substr(read.unit_offset) : std::string("m");
    pressure = PressureChoice{true, kpa, note};
    return AltitudeOutcome::chosen;
}
