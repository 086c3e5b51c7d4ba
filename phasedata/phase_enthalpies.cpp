/*
 * Turns mole percent and °C into the mole fractions and kelvins the enthalpy model takes, and adds
 * the data set's excess enthalpy on the liquid's side. The saturated and tie-line functions first
 * take a point from bubble_on or dew_on, then price it through the two single-phase functions, so
 * percents are divided and temperatures shifted there and not again by the callers.
 */
#include "phase_enthalpies.hpp"

#include "composition.hpp"
#include "physical_constants.hpp"

namespace {

double kelvin_of(double temperature) { return temperature + celsius_zero_k; }

}  // namespace

double liquid_enthalpy_of(const PhaseData& data, double liquid, double temperature) {
    return ideal_liquid_enthalpy(liquid / 100.0, kelvin_of(temperature)) +
           data.excess_enthalpy(liquid, temperature);
}

double vapour_enthalpy_of(double vapour, double temperature) {
    return vapour_enthalpy(vapour / 100.0, kelvin_of(temperature));
}

PhaseEnthalpies phase_enthalpies(const PhaseData& data, double temperature, double liquid,
                                 double vapour) {
    return {liquid_enthalpy_of(data, liquid, temperature), vapour_enthalpy_of(vapour, temperature)};
}

PhaseEnthalpies enthalpies_on(const EquilibriumCurve& curve, const CurvePoint& point) {
    return phase_enthalpies(*curve.data, point.temperature, point.liquid, point.vapour);
}

double saturated_liquid_enthalpy(const EquilibriumCurve& curve, double liquid) {
    const CurvePoint point = bubble_on(curve, liquid);
    return liquid_enthalpy_of(*curve.data, point.liquid, point.temperature);
}

double saturated_vapour_enthalpy(const EquilibriumCurve& curve, double vapour) {
    const CurvePoint point = dew_on(curve, vapour);
    return vapour_enthalpy_of(point.vapour, point.temperature);
}

double specific_enthalpy(double molar, double percent) {
    return molar / mixture_molar_mass(percent / 100.0);
}

TieLineEnthalpies tie_line_enthalpies(const EquilibriumCurve& curve, double liquid, bool by_mass) {
    const CurvePoint point = bubble_on(curve, liquid);
    const PhaseEnthalpies molar = enthalpies_on(curve, point);
    if (!by_mass)
        return {point.temperature, point.liquid, point.vapour, molar.liquid / 1000.0,
                molar.vapour / 1000.0};
    // specific_enthalpy finds the molar mass from mole percent, so it gets the point's own
    // compositions and not the mass percents returned beside them. J/mol over g/mol is J/g, which
    // equals kJ/kg, hence no division by 1000 here.
    return {point.temperature, mole_to_mass_percent(point.liquid), mole_to_mass_percent(point.vapour),
            specific_enthalpy(molar.liquid, point.liquid),
            specific_enthalpy(molar.vapour, point.vapour)};
}
