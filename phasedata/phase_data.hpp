// One interface for a data set that answers, at a pressure, the liquid that
// boils at a temperature and its vapour, bubble and dew points, the pure
// components' boiling points and the azeotrope. The processes (column, still),
// vle's --data, the library and the page take any data set through it alike.
#pragma once

#include "phase_points.hpp"  // BubblePoint, DewPoint

// Boiling temperatures (°C) of pure water and pure ethanol.
struct BoilingPoints {
    double water;
    double ethanol;
};

// The azeotrope: its boiling temperature (°C) and ethanol mol %.
struct AzeotropePoint {
    double temperature;
    double ethanol;
};

// A liquid that boils at a temperature and pressure, and its vapour (ethanol
// mol %; the vapour NaN where the data set holds none).
struct BoilingLiquid {
    double liquid;
    double vapour;
};

// Every liquid that boils at a temperature and pressure: none, one, or two
// (on either side of the azeotrope), the water-rich one first.
struct BoilingLiquids {
    int count;
    BoilingLiquid liquids[2];
};

// At a temperature: the pressure (kPa) at which a liquid starts to boil and
// its vapour; at which a vapour starts to condense and its liquid; at which
// pure water and pure ethanol boil; the azeotrope's pressure and ethanol
// mol %.
struct BubblePressure {
    double pressure;
    double vapour;
};
struct DewPressure {
    double pressure;
    double liquid;
};
struct BoilingPressures {
    double water;
    double ethanol;
};
struct AzeotropePressure {
    double pressure;
    double ethanol;
};

// Every answer is NaN (count 0) outside the data set's range or where it has
// none; a pressure found outside the data set's range counts as outside. Compositions in ethanol mol % (0 to 100), temperatures in °C,
// pressures in kPa.
struct PhaseData {
    const char* name;         // as `--data` takes it: "fine", "reference"
    const char* description;  // for people: "the fine grid (vletab)"
    double pressure_low;      // the bubble and dew points' pressures, both inclusive
    double pressure_high;
    BubblePoint (*bubble)(double liquid, double pressure);
    DewPoint (*dew)(double vapour, double pressure);
    BoilingLiquids (*equilibrium)(double temperature, double pressure);
    BoilingPoints (*boiling)(double pressure);
    AzeotropePoint (*azeotrope)(double pressure);
    // The same questions at a temperature (°C), answered by a pressure.
    BubblePressure (*bubble_pressure)(double liquid, double temperature);
    DewPressure (*dew_pressure)(double vapour, double temperature);
    BoilingPressures (*boiling_pressures)(double temperature);
    AzeotropePressure (*azeotrope_pressure)(double temperature);
    // The liquids (rising, 0 and 100 included) between which the bubble
    // point at `pressure` is linear in the liquid, at most `capacity` of
    // them; 0 for a data set whose curve is smooth.
    int (*curve_nodes)(double pressure, double* liquids, int capacity);
    // The slope dy/dx of the vapour against the liquid along the isobar, at
    // a liquid's bubble point; for a data set linear between nodes, the slope
    // of the piece that holds the liquid (the one above it at a node).
    double (*bubble_slope)(double liquid, double pressure);
    // The excess enthalpy H^E (J/mol) of a liquid at a temperature, which the
    // liquid's enthalpy adds to its pure components' (phase_enthalpies.hpp).
    double (*excess_enthalpy)(double liquid, double temperature);
};

// The data sets that answer bubble and dew points over the whole composition
// range, the default first.
extern const PhaseData* const phase_data_sets[];
extern const int phase_data_set_count;

// The data set of that name, or null (also for a null name). A C string, as
// the library, whose objects use no C++ runtime, passes it.
const PhaseData* find_phase_data(const char* name);
