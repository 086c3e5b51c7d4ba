// Reading the CSV export of a liquid-and-vapour grid back, for the tests.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// One line of the export: the four fields as written and as read.
struct CsvNode {
    std::string text[4];
    float value[4];  // pressure_kpa, x, temperature, vapour
};

struct CsvGrid {
    std::string header;
    std::vector<CsvNode> nodes;
};

inline CsvGrid read_grid_csv(const std::string& path) {
    CsvGrid grid;
    std::ifstream file(path);
    std::getline(file, grid.header);
    std::string line;
    while (std::getline(file, line)) {
        CsvNode node;
        std::istringstream fields(line);
        for (int k = 0; k < 4; ++k) {
            std::getline(fields, node.text[k], ',');
            node.value[k] = std::strtof(node.text[k].c_str(), nullptr);
        }
        grid.nodes.push_back(node);
    }
    return grid;
}
