/*
 * Declares the unit and altitude options that commands share, and turns their typed text into
 * output units and a pressure. The options are stored as plain strings while the command line is
 * parsed and are checked only afterwards. read_unit_options comes first and sets the pressure to
 * the default or the altitude's; choose_pressure may then replace it with a typed value. In the
 * other order the typed pressure would be overwritten. A status other than 0 means the message is
 * already written and the results should not be used.
 */
#include "unit_options.hpp"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "standard_atmosphere.hpp"
#include "value_messages.hpp"

namespace {

constexpr int status_answered = 0;
constexpr int status_unanswered = 1;
constexpr int status_usage = 2;

}  // namespace

// CLI11 keeps references to the strings in options, so that object must outlive the parsing.
// Without takes_pressure no --altitude is registered, and its string stays as the caller left it.
void add_unit_options(CLI::App& command, UnitOptions& options, bool takes_pressure) {
    command
        .add_option("--temperature-unit", options.temperature_unit,
                    "temperatures of the answer in C (the default), F or K")
        ->type_name("UNIT");
    command
        .add_option("--pressure-unit", options.pressure_unit,
                    "pressures of the answer in kPa (the default), Pa, hPa, mbar, bar, atm, mmHg, "
                    "torr, psi or inHg")
        ->type_name("UNIT");
    if (!takes_pressure) return;
    command
        .add_option("--altitude", options.altitude,
                    "the pressure of the standard atmosphere at this height (m or ft) "
                    "instead of a pressure value")
        ->type_name("HEIGHT");
}

void add_strength_unit_option(CLI::App& command, UnitOptions& options) {
    command
        .add_option("--strength-unit", options.strength_unit,
                    "compositions also in proof (US proof, twice the % vol at 60 °F); mol, mass and "
                    "vol are shown anyway")
        ->type_name("UNIT");
}

// Stops at the first option that fails, so units may then be only partly filled in. The pressure
// is not touched until every unit has been accepted.
int read_unit_options(const UnitOptions& options, OutputBuffer& err, const char* see,
                      OutputUnits& units, PressureChoice& pressure) {
    units = default_output_units();
    const std::string& strength = options.strength_unit;
    units.proof = strength == "proof";
    // Only "proof" changes the output; vol, mass and mol are accepted without effect. The match is
    // exact, so "Proof" is refused.
    if (!strength.empty() && !units.proof && strength != "vol" && strength != "mass" && strength != "mol")
        return report_usage(err,
                            "--strength-unit '" + strength +
                                "': proof (compositions also in US proof), or mol, mass, vol (shown "
                                "anyway)",
                            see);
    if (!find_temperature_unit(options.temperature_unit.c_str(), units.temperature))
        return report_usage(err,
                            "--temperature-unit '" + options.temperature_unit +
                                "': not a temperature unit; use C, F or K",
                            see);
    units.pressure = find_pressure_unit(options.pressure_unit.c_str());
    if (units.pressure == nullptr)
        return report_usage(err,
                            "--pressure-unit '" + options.pressure_unit +
                                "': not a pressure unit; use " + unit_list(Quantity::pressure),
                            see);
    pressure = default_pressure();
    if (options.altitude.empty()) return status_answered;
    ValueRead read{};
    // Text that can't be read as a height is a usage error, while a readable height beyond the
    // formula's range is a valid question without an answer and returns 1.
    switch (pressure_at_altitude(options.altitude, pressure, read)) {
    case AltitudeOutcome::chosen: break;
    case AltitudeOutcome::unreadable:
    case AltitudeOutcome::no_unit:
        return report_usage(err, altitude_usage_message(options.altitude, read), see);
    case AltitudeOutcome::outside: {
        // The standard atmosphere's formula holds in its troposphere only.
        char message[160];
        std::snprintf(message, sizeof message,
                      "altitude %.0f m is outside the standard atmosphere's troposphere: "
                      "%.0f to %.0f m",
                      read.value, standard_atmosphere_lowest_m, standard_atmosphere_highest_m);
        write_message(err, 0, message);
        return status_unanswered;
    }
    }
    return status_answered;
}

// what names the source of the value in messages: an option name starting with a dash is quoted as
// it is, while a plain word such as "pressure" becomes "both a pressure".
int choose_pressure(const UnitOptions& options, const std::string& typed, const char* what,
                    OutputBuffer& err, const char* see, PressureChoice& pressure) {
    // Returning before the conflict check lets --altitude stand alone, and keeps the pressure that
    // read_unit_options chose.
    if (typed.empty()) return status_answered;
    // "--pressure and --altitude given", or as the queries say of a value,
    // "both a pressure and --altitude given".
    if (!options.altitude.empty())
        return report_usage(err,
                            (what[0] == '-' ? std::string(what) : std::string("both a ") + what) +
                                " and --altitude given: give one of them",
                            see);
    const ValueRead read = read_value(typed.data(), typed.size(), Quantity::pressure);
    if (read.status != ValueStatus::ok) {
        report_unread_value(err, 0, what, Quantity::pressure, typed.data(), typed.size(), read);
        return status_usage;
    }
    // Replaces the whole choice, so nothing of the default remains beside the typed value.
    pressure = PressureChoice{false, read.value, ""};
    return status_answered;
}
