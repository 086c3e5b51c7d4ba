/*
 * Fits a function sampled at 17 cosine-spaced points with a Chebyshev series and integrates it
 * term by term; backward recurrences then evaluate or differentiate such series. The fit and the
 * points share one cosine table. The antiderivative's constant is arbitrary, so only differences
 * of its values mean anything.
 */
#include "chebyshev_series.hpp"

#include <cmath>

namespace {

constexpr int order = chebyshev_order;

// cos(mπ/16) for m = 0 .. 8.
constexpr double cosines_to_quarter[9] = {
    1.0,
    0.98078528040323044913,
    0.92387953251128675613,
    0.83146961230254523708,
    0.70710678118654752440,
    0.55557023301960222474,
    0.38268343236508977173,
    0.19509032201612826785,
    0.0};

// Folds m, which must not be negative, onto the table: 20 becomes 12, giving
// −cosines_to_quarter[4].
constexpr double cosine_of(int m) {
    m %= 2 * order;
    if (m > order) m = 2 * order - m;  // cos is even about π
    return m <= order / 2 ? cosines_to_quarter[m] : -cosines_to_quarter[order - m];
}

}  // namespace

double chebyshev_point(int k) { return cosine_of(k); }

double chebyshev_sum(const double* c, int count, double xi) {
    double b1 = 0.0, b2 = 0.0;
    for (int j = count - 1; j >= 1; --j) {
        const double b0 = 2.0 * xi * b1 - b2 + c[j];
        b2 = b1;
        b1 = b0;
    }
    return xi * b1 - b2 + c[0];
}

double chebyshev_slope(const double* c, int count, double xi) {
    // Clenshaw for U: U_{j+1} = 2ξ U_j − U_{j−1}, U_0 = 1.
    double b1 = 0.0, b2 = 0.0;
    for (int j = count - 1; j >= 1; --j) {
        const double b0 = j * c[j] + 2.0 * xi * b1 - b2;
        b2 = b1;
        b1 = b0;
    }
    // b1 already multiplies U_0 = 1, so no closing step is needed.
    return b1;
}

double chebyshev_antiderivative(const double* values, double half, double* antiderivative) {
    const double* f = values;
    double a[order + 1];
    for (int j = 0; j <= order; ++j) {
        // The end samples count half; T_j(−1) = (−1)^j sets the last one's sign.
        double sum = 0.5 * (f[0] + (j % 2 == 0 ? f[order] : -f[order]));
        for (int k = 1; k < order; ++k) sum += f[k] * cosine_of(j * k);
        a[j] = sum * (2.0 / order);
    }
    a[0] *= 0.5;
    a[order] *= 0.5;
    for (int j = 0; j < chebyshev_terms; ++j) antiderivative[j] = 0.0;
    // T_0 and T_1 are integrated apart: the loop's j − 1 divisor would be zero at j = 1.
    antiderivative[1] += a[0];
    antiderivative[0] += a[1] / 4.0;
    antiderivative[2] += a[1] / 4.0;
    for (int j = 2; j <= order; ++j) {
        antiderivative[j + 1] += a[j] / (2.0 * (j + 1));
        antiderivative[j - 1] -= a[j] / (2.0 * (j - 1));
    }
    for (int j = 0; j < chebyshev_terms; ++j) antiderivative[j] *= half;
    return 2.0 * half * (std::fabs(a[order - 1]) + std::fabs(a[order]));
}
