// The reference data set as a phase data set: the kit's own model, solved
// exactly, at every pressure from 1 to 500 kPa; its curve is smooth (no
// nodes).
#include "reference_phase_data.hpp"

#include <cmath>
#include <limits>

#include "physical_constants.hpp"
#include "portable_math.hpp"
#include "reference_model.hpp"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
// kPa: from the fine grid's lowest pressure to pressure columns and
// pressure-swing designs; above one atmosphere the ideal vapour's error grows
// with the pressure (docs/reference-fit.md).
constexpr double pressure_low = 1.0;
constexpr double pressure_high = 500.0;

// A NaN pressure fails the comparison and so counts as outside, which lets the functions below
// turn NaN input into NaN answers without a test of its own.
bool pressure_within(double pressure) {
    return pressure_low <= pressure && pressure <= pressure_high;
}
bool percent_within(double percent) { return 0.0 <= percent && percent <= 100.0; }
double celsius(double kelvin) { return kelvin - celsius_zero_k; }

BubblePoint reference_bubble(double liquid, double pressure) {
    if (!pressure_within(pressure) || !percent_within(liquid)) return {not_a_number, not_a_number};
    const ModelBubble point = model_bubble(liquid / 100.0, pressure);
    return {celsius(point.kelvin), point.vapour * 100.0};
}

DewPoint reference_dew(double vapour, double pressure) {
    if (!pressure_within(pressure) || !percent_within(vapour)) return {not_a_number, not_a_number};
    const ModelDew point = model_dew(vapour / 100.0, pressure);
    return {celsius(point.kelvin), point.liquid * 100.0};
}

BoilingLiquids reference_equilibrium(double temperature, double pressure) {
    BoilingLiquids found{0, {}};
    if (!pressure_within(pressure)) return found;
    // Only the pressure is checked beforehand; whether a liquid boils at this temperature is left
    // to the model, whose count of 0 comes back as an empty result.
    const ModelLiquids liquids = model_equilibrium(temperature + celsius_zero_k, pressure);
    // The model's order is kept. found.liquids has room for two, so the model's count must not
    // exceed that.
    for (int i = 0; i < liquids.count; ++i)
        found.liquids[i] = {liquids.liquid[i] * 100.0, liquids.vapour[i] * 100.0};
    found.count = liquids.count;
    return found;
}

BoilingPoints reference_boiling(double pressure) {
    if (!pressure_within(pressure)) return {not_a_number, not_a_number};
    return {celsius(water_boiling_temperature(pressure)),
            celsius(ethanol_boiling_temperature(pressure))};
}

AzeotropePoint reference_azeotrope(double pressure) {
    if (!pressure_within(pressure)) return {not_a_number, not_a_number};
    const ModelAzeotrope point = model_azeotrope(pressure);
    // At the azeotrope liquid and vapour have the same composition, so the liquid's alone is
    // returned.
    return {celsius(point.kelvin), point.liquid * 100.0};
}

// At a temperature: the model's answer where its pressure lies within the
// data set's range.
double kelvin_of(double temperature) { return temperature + celsius_zero_k; }

BubblePressure reference_bubble_pressure(double liquid, double temperature) {
    if (!percent_within(liquid)) return {not_a_number, not_a_number};
    // The pressure is the answer here, so its range can be tested only after the model has solved
    // for it; a NaN pressure fails that test too. The composition is an input and is tested first.
    const ModelBubblePressure point = model_bubble_pressure(liquid / 100.0, kelvin_of(temperature));
    if (!pressure_within(point.kilopascal)) return {not_a_number, not_a_number};
    return {point.kilopascal, point.vapour * 100.0};
}

DewPressure reference_dew_pressure(double vapour, double temperature) {
    if (!percent_within(vapour)) return {not_a_number, not_a_number};
    const ModelDewPressure point = model_dew_pressure(vapour / 100.0, kelvin_of(temperature));
    if (!pressure_within(point.kilopascal)) return {not_a_number, not_a_number};
    return {point.kilopascal, point.liquid * 100.0};
}

BoilingPressures reference_boiling_pressures(double temperature) {
    const double water = water_saturation_pressure(kelvin_of(temperature));
    const double ethanol = ethanol_saturation_pressure(kelvin_of(temperature));
    // Both pressures must lie in the range or neither is given. Near −6 °C ethanol boils at about
    // 1 kPa while water's pressure is still below that, so the pair is NaN although ethanol alone
    // would pass.
    if (!pressure_within(water) || !pressure_within(ethanol)) return {not_a_number, not_a_number};
    return {water, ethanol};
}

AzeotropePressure reference_azeotrope_pressure(double temperature) {
    const ModelAzeotropePressure point = model_azeotrope_at_temperature(kelvin_of(temperature));
    if (!pressure_within(point.kilopascal)) return {not_a_number, not_a_number};
    return {point.kilopascal, point.liquid * 100.0};
}

// With no nodes, equilibrium_curve leaves node_count at 0, and vapour_over, liquid_under and
// slope_over then ask this data set directly instead of interpolating.
int reference_curve_nodes(double, double*, int) { return 0; }

double reference_bubble_slope(double liquid, double pressure) {
    if (!pressure_within(pressure) || !percent_within(liquid)) return not_a_number;
    // The slope needs no conversion: vapour and liquid are both scaled by 100, so dy/dx is the
    // same in fractions and in percent.
    return model_bubble_slope(liquid / 100.0, pressure).slope;
}

// Guards the functions that take a temperature instead of a pressure. Its limits, −10 to 160 °C,
// are a little wider than the temperatures at which liquids boil between 1 and 500 kPa, so a
// bubble point at the edge of the pressure range still gets an answer.
bool liquid_state_within(double liquid, double temperature) {
    return percent_within(liquid) && reference_temperature_low <= temperature &&
           temperature <= reference_temperature_high;
}

}  // namespace

ActivityCoefficients reference_activity_coefficients(double liquid, double temperature) {
    if (!liquid_state_within(liquid, temperature)) return {not_a_number, not_a_number};
    const LogActivity log = log_activity_coefficients(liquid / 100.0, temperature + celsius_zero_k);
    // The model gives natural logarithms, and the braces fill the struct by position: ethanol
    // first, then water.
    return {portable_exp(log.ethanol), portable_exp(log.water)};
}

// The fine data set points to this function as well, so a change to its range or its NaN answers
// shows in both data sets' liquid enthalpies.
double reference_excess_enthalpy(double liquid, double temperature) {
    if (!liquid_state_within(liquid, temperature)) return not_a_number;
    return excess_enthalpy(liquid / 100.0, temperature + celsius_zero_k);
}

// The fields are filled by position and must follow the order of PhaseData. The compiler catches
// most swaps by type, but not one of the two pressures, of the two strings, or of
// reference_bubble_slope and reference_excess_enthalpy, which share a signature.
const PhaseData reference_phase_data = {
    "reference",
    "the reference model (IAPWS water, Wagner ethanol, fitted NRTL)",
    pressure_low,
    pressure_high,
    reference_bubble,
    reference_dew,
    reference_equilibrium,
    reference_boiling,
    reference_azeotrope,
    reference_bubble_pressure,
    reference_dew_pressure,
    reference_boiling_pressures,
    reference_azeotrope_pressure,
    reference_curve_nodes,
    reference_bubble_slope,
    reference_excess_enthalpy,
};
