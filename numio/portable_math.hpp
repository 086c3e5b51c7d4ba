// The elementary functions the calculations need, in plain double
// arithmetic, so that every platform computes the same bits: the C
// libraries' exp, log and pow differ in their last bit from one another in
// about one call in a thousand (glibc's from the WebAssembly build's musl,
// with or without fused multiply-adds), and every answer of the kit must be
// the same on each. Each is within an ulp or so of the exact value.
#pragma once

// e^x; +inf above 709.78, 0 below −745.13, NaN for NaN.
double portable_exp(double x);

// e^x − 1, without the cancellation of portable_exp(x) − 1 near 0.
double portable_expm1(double x);

// ln x for x > 0; −inf at 0, NaN below 0 or for NaN, +inf at +inf.
double portable_log(double x);

// base^exponent for base > 0, as e^(exponent ln base): for the moderate
// exponents of physical correlations (Watson's, the standard atmosphere's),
// whose products with ln base stay small, within a few ulps.
double portable_power(double base, double exponent);

// x^(1/3) for x > 0, by Newton's iteration.
double portable_cube_root(double x);
