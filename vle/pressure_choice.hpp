// The pressure of a query that gives none: one standard atmosphere, or with
// --altitude that of the standard atmosphere at the height given. Any vle
// command that takes a pressure uses it (run_query fills in a left-out
// trailing pressure); a command that answers otherwise (over a whole isobar,
// say) calls these itself and writes `note` beside the pressure it shows.
#pragma once

#include <string>

#include "units.hpp"

struct PressureChoice {
    bool altitude_given;
    double kpa;
    std::string note;  // for the pressure line: "one atmosphere: none given"
};

// One standard atmosphere, 101.325 kPa, noted "one atmosphere: none given".
PressureChoice default_pressure();

enum class AltitudeOutcome {
    chosen,      // `pressure` holds the standard atmosphere's at the height
    unreadable,  // not a height with a known unit: `read` says why
    no_unit,     // a bare number: metres and feet differ by 3.3 times, so a unit is asked
    outside,     // beyond the standard atmosphere's troposphere (read.value in m)
};

// The pressure for --altitude's text ("1500m", "4900ft"), noted "standard
// atmosphere at 1500 m".
AltitudeOutcome pressure_at_altitude(const std::string& text, PressureChoice& pressure,
                                     ValueRead& read);

// Why --altitude's text is not a height (unreadable or without its unit),
// quoting it: "--altitude '5250': give the height's unit, ...".
std::string altitude_usage_message(const std::string& text, const ValueRead& read);
