// The pressure of the standard atmosphere (ISO 2533, the ICAO standard
// atmosphere) at a height above sea level, for a still whose pressure is
// known only by the height of its site. The real pressure there moves with
// the weather by a few kPa (a deep low or a strong high, some 3 to 5 kPa), so
// the answer is the pressure of an average day, not of today's.
#pragma once

// Heights the troposphere layer of the standard atmosphere covers, metres
// above sea level.
inline constexpr double standard_atmosphere_lowest_m = -2000.0;
inline constexpr double standard_atmosphere_highest_m = 11000.0;

// The pressure, kPa, at `height_m` metres above sea level:
//   H = r·h / (r + h)                       (geopotential altitude)
//   p = p0 × (1 − L·H / T0)^(g0·M / (R·L))
// with the standard's p0, T0, L, g0, M, R and r (physical_constants.hpp).
// NaN outside the range above, or for a NaN height.
double standard_atmosphere_kpa(double height_m);
