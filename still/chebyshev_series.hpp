// Chebyshev series on the pieces of a still run: a function known at the 17
// Chebyshev–Lobatto points of a piece, ξ_k = cos(kπ/16) (ξ_0 = 1, the
// piece's upper end), as the series of its antiderivative, and that series
// evaluated and differentiated anywhere on the piece. The run's own integral
// and the heat it takes (still_energy.cpp) are kept so.
#pragma once

constexpr int chebyshev_order = 16;
// The terms of an antiderivative's series.
constexpr int chebyshev_terms = chebyshev_order + 2;

// ξ_k = cos(kπ/16), written out so that every platform has the same bits.
double chebyshev_point(int k);

// Σ c_j T_j(ξ), j = 0 .. count − 1 (Clenshaw).
double chebyshev_sum(const double* c, int count, double xi);

// d/dξ Σ c_j T_j(ξ) = Σ j c_j U_{j−1}(ξ), j = 1 .. count − 1.
double chebyshev_slope(const double* c, int count, double xi);

// From `values` at ξ_k, k = 0 .. 16, on a piece of half-width `half` in its
// own variable: the antiderivative's coefficients (in ξ, times `half`, so
// that it is the antiderivative in the piece's variable) into
// `antiderivative` (chebyshev_terms of them). Returns the error estimate of
// its integral: the interpolant's last two coefficients over the piece's
// width.
double chebyshev_antiderivative(const double* values, double half, double* antiderivative);
