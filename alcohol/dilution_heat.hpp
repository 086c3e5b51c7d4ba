// The heat of dilution: the temperature a spirit and water reach when mixed
// without heat loss, both at the same temperature, in the proportions of the
// alcoholometric tables' volumes at 20 °C. Mixing ethanol and water at room
// temperature gives off heat (their excess enthalpy is negative there), so
// the mixture warms by several kelvin.
#pragma once

// The temperatures a mixing may start at, °C: from the enthalpy model's 0 °C
// to the alcoholometric tables' 40 °C.
inline constexpr double mixing_celsius_low = 0.0;
inline constexpr double mixing_celsius_high = 40.0;

// The temperature (°C) after mixing `water` litres of water into a litre of
// spirit of `strength` % vol (both volumes at 20 °C), spirit and water at
// `celsius`: the enthalpy of the mixture equal to the two liquids' (the
// enthalpy model, enthalpy/, with the reference model's excess enthalpy; the
// mixture's heat capacity is its own, its excess heat capacity included).
// NaN outside 0 ≤ strength ≤ 100, water ≥ 0 and the temperatures above.
double temperature_after_mixing(double strength, double water, double celsius);
