#include "compact_model.hpp"

#include <vector>

namespace {

// s = Σ A_kl · u^k · θ^l, u = 0.9 − x, θ = (T_C − 78 °C)/100 K, in kelvin
// (k rows, l columns). Found by a linear programme over the nine
// coefficients that maximised the margin of every row rule of the compact
// set and then minimised the largest change of a vapour fraction from the
// fine set (docs/vletab-grids.md).
constexpr double shift_coefficients[3][3] = {
    {0.1495947, 0.004511402, 0.05054932},
    {0.221922, 0.1678503, 0.1643537},
    {-0.2406793, -0.3806111, -0.002271131},
};
constexpr double shift_x_centre = 0.9;
constexpr double shift_t_centre_c = 78.0;
constexpr double shift_t_scale_k = 100.0;

}  // namespace

int compact_pressure_tenths(int i) {
    if (i <= 510) return 10 + i;                // 1.0 … 52.0 kPa by 0.1
    if (i <= 606) return 520 + 5 * (i - 510);   // 52.5 … 100.0 kPa by 0.5
    return 1000 + 10 * (i - 606);               // 101.0 … 125.0 kPa by 1.0
}

double compact_pressure_kpa(int i) { return fine_pressure_kpa(fine_row_of_compact_row(i)); }

int fine_row_of_compact_row(int i) { return compact_pressure_tenths(i) - 10; }

// Columns of 0, 0.01, 0.02, …, 0.99, 1 in the 43-point index.
const std::array<int, compact_concentration_count> compact_fine_columns{
    {0,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
     22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 42}};

ExtraShift compact_shift(double x, double temperature_c) {
    const double u = shift_x_centre - x;
    const double theta = (temperature_c - shift_t_centre_c) / shift_t_scale_k;
    ExtraShift shift{0.0, 0.0};
    double u_power = 1.0;
    for (const auto& row : shift_coefficients) {
        // row[0] + row[1]·θ + row[2]·θ², and its slope in T_C.
        const double in_theta = row[0] + (row[1] + row[2] * theta) * theta;
        const double slope = (row[1] + 2.0 * row[2] * theta) / shift_t_scale_k;
        shift.value += u_power * in_theta;
        shift.slope += u_power * slope;
        u_power *= u;
    }
    return shift;
}

FineDataSet build_compact_data_set() {
    std::vector<double> pressures;
    for (int i = 0; i < compact_pressure_count; ++i) pressures.push_back(compact_pressure_kpa(i));
    const std::vector<int> columns(compact_fine_columns.begin(), compact_fine_columns.end());
    return build_fine_data_set(pressures, columns, compact_shift);
}
