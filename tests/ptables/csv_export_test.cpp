// The CSV files written by the build hold exactly the compiled tables.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "azeotrope_table.hpp"
#include "boiling_point_table.hpp"

namespace {

float read_float(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The number must run to the end of the field: a unit or a carriage return left after the
    // digits fails here.
    EXPECT_EQ(*end, '\0') << text;
    return value;
}

void expect_csv_equals_table(const char* file_name, const char* header,
                             const PressureStepTable& table) {
    const std::string path = std::string(VLEKIT_EXPORT_DIR) + "/" + file_name;
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line, header);
    int i = 0;
    while (std::getline(file, line)) {
        // Fatal, so that a file with too many lines stops here before a row past the table's end
        // is read.
        ASSERT_LT(i, table.row_count) << "extra line: " << line;
        const int tenths = table.first_tenths + i;
        std::istringstream fields(line);
        std::string pressure, col0, col1, rest;
        std::getline(fields, pressure, ',');
        std::getline(fields, col0, ',');
        std::getline(fields, col1, ',');
        // Three columns use up the line; any text after a third comma makes this read succeed and
        // the check fail.
        EXPECT_FALSE(std::getline(fields, rest)) << line;
        // Built from whole tenths, so the text has exactly one decimal: 40 gives 4.0 and 1013
        // gives 101.3.
        EXPECT_EQ(pressure, std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
        const float value0 = read_float(col0), value1 = read_float(col1);
        EXPECT_EQ(std::memcmp(&value0, &table.rows[i].col0, sizeof value0), 0) << line;
        EXPECT_EQ(std::memcmp(&value1, &table.rows[i].col1, sizeof value1), 0) << line;
        ++i;
    }
    // Catches a file that ends early, which the loop alone would accept.
    EXPECT_EQ(i, table.row_count);
}

TEST(CsvExport, BoilingPointTable) {
    expect_csv_equals_table("boiling_point_table.csv", "pressure_kpa,ethanol_c,water_c",
                            boiling_point_table);
}

TEST(CsvExport, AzeotropeTable) {
    expect_csv_equals_table("azeotrope_table.csv", "pressure_kpa,temperature_c,ethanol_mol_pct",
                            azeotrope_table);
}

// The values are written as the decimals they were made from.
TEST(CsvExport, WritesTheTablesDecimals) {
    // The comparison above accepts any decimal that reads back as the same single, such as
    // -6.12110; this one fixes the text itself. If the file cannot be opened, the line stays empty
    // and the check fails.
    std::ifstream file(std::string(VLEKIT_EXPORT_DIR) + "/boiling_point_table.csv");
    std::string line;
    std::getline(file, line);
    std::getline(file, line);
    EXPECT_EQ(line, "1.0,-6.1211,7.3877");
}

}  // namespace
