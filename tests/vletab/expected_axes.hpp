// The grids' axes as the tests expect them, written here from their decimals
// and step rules, apart from the compiled axes in grid_axes.hpp.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// The decimal a.b of a count of tenths, read as the compiler should.
inline float tenths(int count) {
    const std::string text = std::to_string(count / 10) + "." + std::to_string(count % 10);
    return std::strtof(text.c_str(), nullptr);
}

inline const std::vector<const char*> concentrations_44 = {
    "0",    "0.001", "0.002", "0.003", "0.004", "0.006", "0.008", "0.01",  "0.02",
    "0.03", "0.04",  "0.06",  "0.08",  "0.1",   "0.15",  "0.2",   "0.25",  "0.3",
    "0.35", "0.4",   "0.45",  "0.5",   "0.55",  "0.6",   "0.65",  "0.7",   "0.75",
    "0.8",  "0.85",  "0.9",   "0.92",  "0.94",  "0.96",  "0.97",  "0.98",  "0.99",
    "0.992", "0.994", "0.995", "0.996", "0.997", "0.998", "0.999", "1"};

inline const std::vector<const char*> concentrations_31 = {
    "0",   "0.01", "0.02", "0.03", "0.04", "0.06", "0.08", "0.1",  "0.15", "0.2", "0.25",
    "0.3", "0.35", "0.4",  "0.45", "0.5",  "0.55", "0.6",  "0.65", "0.7",  "0.75", "0.8",
    "0.85", "0.9", "0.92", "0.94", "0.96", "0.97", "0.98", "0.99", "1"};

// The 43 concentrations of the fine liquid-and-vapour grid: the 44 without 0.995.
inline std::vector<const char*> concentrations_43() {
    std::vector<const char*> decimals;
    for (const char* c : concentrations_44)
        if (std::string(c) != "0.995") decimals.push_back(c);
    return decimals;
}

inline std::vector<float> singles(const std::vector<const char*>& decimals) {
    std::vector<float> values;
    for (const char* c : decimals) values.push_back(std::strtof(c, nullptr));
    return values;
}

// 1.0 to 125.0 kPa in tenths.
inline std::vector<float> expected_fine_pressures() {
    std::vector<float> values;
    for (int i = 0; i < 1241; ++i) values.push_back(tenths(10 + i));
    return values;
}

// Tenths to 52.0 kPa, halves to 100.0, whole kilopascals to 125.0.
inline std::vector<float> expected_compact_pressures() {
    std::vector<float> values;
    for (int i = 0; i <= 510; ++i) values.push_back(tenths(10 + i));
    for (int i = 511; i <= 606; ++i) values.push_back(tenths(520 + 5 * (i - 510)));
    for (int i = 607; i <= 631; ++i) values.push_back(tenths(1000 + 10 * (i - 606)));
    return values;
}
