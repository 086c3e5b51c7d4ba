// Reading the CSV export of a grid back, for the tests. Liquid-and-vapour
// grids have four fields (pressure_kpa,x,temperature,vapour), liquid-only
// grids three (pressure_kpa,x,temperature).
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// One line of the export: its fields as written and as read.
struct CsvNode {
    int fields = 0;
    std::string text[4];
    float value[4] = {};  // pressure_kpa, x, temperature, vapour
};

struct CsvGrid {
    std::string header;
    int fields = 0;  // of the header
    std::vector<CsvNode> nodes;
};

inline CsvGrid read_grid_csv(const std::string& path) {
    CsvGrid grid;
    std::ifstream file(path);
    std::getline(file, grid.header);
    grid.fields = grid.header.empty() ? 0 : 1;
    for (const char c : grid.header) grid.fields += c == ',' ? 1 : 0;
    std::string line;
    while (std::getline(file, line)) {
        CsvNode node;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            if (node.fields < 4) {
                node.text[node.fields] = field;
                node.value[node.fields] = std::strtof(field.c_str(), nullptr);
            }
            ++node.fields;
        }
        grid.nodes.push_back(node);
    }
    return grid;
}

// The CSV export that the build wrote for an edition ("vletab-compact", ...).
inline CsvGrid read_edition_csv(const std::string& edition) {
    return read_grid_csv(std::string(VLEKIT_EXPORT_DIR) + "/" + edition + ".csv");
}
