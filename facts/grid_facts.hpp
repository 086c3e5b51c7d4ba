// The given facts of the vletab grids: the listed 101.3 kPa rows, the
// telling rows, where each row's smallest temperature stands, the bounds and
// the relations between the data sets. Given means fixed by the grids'
// description (docs/vletab-grids.md, docs/man/vletab.1), not chosen by the
// constructions in tools/vle_grids, which build every other value and check
// these before they write a grid. Rows are counted on the fine pressure axis:
// row i is (10 + i) / 10 kPa; columns on the grid's concentration axis.
#pragma once

#include <array>

// ---- Fine liquid-and-vapour data set (vletab, 1241 × 43) ----

// The listed 101.3 kPa row, as its decimals: liquid mole fraction of ethanol,
// bubble temperature (°C), vapour mole fraction; one entry per concentration
// of the 43-point axis.
struct FineListedEntry {
    const char* x;
    const char* temperature_c;
    const char* vapour;
};
inline constexpr std::array<FineListedEntry, 43> fine_listed_row{{
    {"0", "100.434", "0"},
    {"0.001", "100.087", "0.0131684"},
    {"0.002", "99.7444", "0.0258213"},
    {"0.003", "99.4124", "0.0379889"},
    {"0.004", "99.0902", "0.0496989"},
    {"0.006", "98.4732", "0.0718466"},
    {"0.008", "97.8901", "0.0924476"},
    {"0.01", "97.3382", "0.11166"},
    {"0.02", "94.9676", "0.19112"},
    {"0.03", "93.0942", "0.250597"},
    {"0.04", "91.5772", "0.296791"},
    {"0.06", "89.2766", "0.363854"},
    {"0.08", "87.6242", "0.410176"},
    {"0.1", "86.3879", "0.444115"},
    {"0.15", "84.3525", "0.499654"},
    {"0.2", "83.1151", "0.534371"},
    {"0.25", "82.2619", "0.559765"},
    {"0.3", "81.6097", "0.580794"},
    {"0.35", "81.0706", "0.599941"},
    {"0.4", "80.6006", "0.618596"},
    {"0.45", "80.1781", "0.637618"},
    {"0.5", "79.7929", "0.657594"},
    {"0.55", "79.4413", "0.67897"},
    {"0.6", "79.1234", "0.702122"},
    {"0.65", "78.8414", "0.727402"},
    {"0.7", "78.5991", "0.755167"},
    {"0.75", "78.4012", "0.785802"},
    {"0.8", "78.2529", "0.819739"},
    {"0.85", "78.1607", "0.857475"},
    {"0.9", "78.1313", "0.899602"},
    {"0.92", "78.1388", "0.917835"},
    {"0.94", "78.1582", "0.936934"},
    {"0.96", "78.1899", "0.956953"},
    {"0.97", "78.2106", "0.967327"},
    {"0.98", "78.2347", "0.977953"},
    {"0.99", "78.2621", "0.988841"},
    {"0.992", "78.268", "0.991051"},
    {"0.994", "78.274", "0.993272"},
    {"0.996", "78.2802", "0.995504"},
    {"0.997", "78.2834", "0.996624"},
    {"0.998", "78.2865", "0.997746"},
    {"0.999", "78.2897", "0.998872"},
    {"1", "78.2867", "1"},
}};
inline constexpr int fine_listed_row_index = 1003;  // 101.3 kPa

// Telling rows: pure water (x = 0), the smallest temperature and its column,
// pure ethanol (x = 1), °C. The 101.3 kPa one repeats its listed row's.
struct FineTellingRow {
    int row;
    double water;
    double smallest;
    int smallest_column;
    double ethanol;
};
inline constexpr FineTellingRow fine_telling_rows[] = {
    {0, 7.3777, -6.1311, 42, -6.1311},
    {90, 45.5238, 29.1645, 31, 29.1839},
    {1003, 100.434, 78.1313, 29, 78.2867},
    {1190, 105.399, 82.4773, 29, 82.6294},
    {1240, 106.619, 83.5436, 29, 83.6944},
};

// Where the smallest temperature of a row stands: at the column given up to
// and including the last pressure given (tenths of a kPa), at x = 0.9
// (column 29) above the last. Rows up to 4.2 kPa fall all the way to x = 1.
struct MinimumStretch {
    int last_tenths;
    int column;
};
inline constexpr MinimumStretch fine_minimum_stretches[] = {
    {71, 42},   // x = 1
    {91, 32},   // x = 0.96
    {143, 31},  // x = 0.94
    {266, 30},  // x = 0.92
};
inline constexpr int fine_minimum_column_above = 29;  // x = 0.9
inline constexpr int fine_last_falling_tenths = 42;

// Bounds of both liquid-and-vapour data sets, °C: 1.0 kPa x = 1 and
// 125.0 kPa x = 0.
inline constexpr double liquid_and_vapour_lowest_c = -6.1311;
inline constexpr double liquid_and_vapour_highest_c = 106.619;

// ---- Compact liquid-and-vapour data set (vletab-compact, 632 × 31) ----

// Rows up to 5.6 kPa fall all the way to x = 1; the smallest temperature
// stands alone at x = 1 up to 64.5 kPa and at x = 0.9 from 65.0 kPa.
inline constexpr int compact_last_falling_tenths = 56;
inline constexpr int compact_last_ethanol_minimum_tenths = 645;
inline constexpr int compact_column_09 = 23;  // x = 0.9 on the 31-point axis

// Telling rows (pressure in tenths of a kPa), as for the fine set.
struct CompactTellingRow {
    int tenths;
    double water;
    double smallest;
    int smallest_column;
    double ethanol;
};
inline constexpr CompactTellingRow compact_telling_rows[] = {
    {100, 45.5238, 29.1839, 30, 29.1839},
    {1010, 100.348, 78.2064, compact_column_09, 78.2118},
    {1250, 106.619, 83.6942, compact_column_09, 83.6944},
};

// Against the fine set at the same node: the pure columns are equal, the
// interior temperatures lie this far above (K, both ends included) and the
// vapour fractions differ by less than the limit.
inline constexpr double compact_band_low_k = 0.127;
inline constexpr double compact_band_high_k = 0.358;
inline constexpr double compact_vapour_limit = 0.0003;

// ---- Liquid-only data set (vletab-liquid 1241 × 44, vletab-liquid-compact) ----

// The listed 101.3 kPa row: liquid mole fraction, bubble temperature (°C);
// one entry per concentration of the 44-point axis.
struct LiquidListedEntry {
    const char* x;
    const char* temperature_c;
};
inline constexpr std::array<LiquidListedEntry, 44> liquid_listed_row{{
    {"0", "99.9903"},     {"0.001", "99.5490"}, {"0.002", "99.2944"}, {"0.003", "99.0409"},
    {"0.004", "98.7365"}, {"0.006", "98.1842"}, {"0.008", "97.6341"}, {"0.01", "97.1381"},
    {"0.02", "94.9886"},  {"0.03", "93.1083"},  {"0.04", "91.5269"},  {"0.06", "89.1940"},
    {"0.08", "87.6438"},  {"0.1", "86.3744"},   {"0.15", "84.4802"},  {"0.2", "83.2974"},
    {"0.25", "82.3452"},  {"0.3", "81.6678"},   {"0.35", "81.1989"},  {"0.4", "80.7431"},
    {"0.45", "80.4120"},  {"0.5", "80.0066"},   {"0.55", "79.7215"},  {"0.6", "79.5285"},
    {"0.65", "79.2342"},  {"0.7", "78.8800"},   {"0.75", "78.6204"},  {"0.8", "78.3844"},
    {"0.85", "78.2255"},  {"0.9", "78.1571"},   {"0.92", "78.2043"},  {"0.94", "78.2515"},
    {"0.96", "78.2987"},  {"0.97", "78.3224"},  {"0.98", "78.3460"},  {"0.99", "78.3696"},
    {"0.992", "78.3743"}, {"0.994", "78.3790"}, {"0.995", "78.3814"}, {"0.996", "78.3837"},
    {"0.997", "78.3861"}, {"0.998", "78.3885"}, {"0.999", "78.3908"}, {"1", "78.3932"},
}};

// Telling rows: x = 0, x = 0.9 and x = 1, °C.
struct LiquidTellingRow {
    int row;
    double water;
    double x09;
    double ethanol;
};
inline constexpr LiquidTellingRow liquid_telling_rows[] = {
    {0, 7.0575, -6.5757, -6.4282},
    {90, 45.8263, 29.1007, 29.2816},
    {1003, 99.9903, 78.1571, 78.3932},
    {1190, 104.7852, 82.4046, 82.6467},
    {1240, 105.9757, 83.4748, 83.7181},
};

// Bounds, °C: 1.0 kPa x = 0.9 and 125.0 kPa x = 0.
inline constexpr double liquid_lowest_c = -6.5757;
inline constexpr double liquid_highest_c = 105.9757;

// From x = 0.9 to 1 every entry lies within this (K) of the straight line
// between the row's x = 0.9 and x = 1 entries.
inline constexpr double liquid_straight_line_slack_k = 1e-4;

// The largest difference between the liquid-only and the fine
// liquid-and-vapour temperatures over their shared nodes, K, to two decimals:
// "at the same node the temperatures differ by as much as 1.92 °C"
// (docs/man/vletab.1). A given property of the two data sets, which are
// independent of each other; the liquid-only construction chooses its one
// free weight so as to reach it (the largest difference comes out at
// 1.91992 K).
inline constexpr double liquid_largest_fine_difference_k = 1.92;
