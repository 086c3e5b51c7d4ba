// Host program of the build: writes the grid compiled from VLETAB_GRID_FILE as
// CSV, one line per node in grid order, each value the shortest decimal that
// reads back as the stored single-precision value. Liquid-and-vapour grids:
// pressure_kpa,x,temperature,vapour; liquid-only grids: pressure_kpa,x,temperature
// (their vapour marker is −1 in every record and carries no data).
//
//   <edition>_export <output.csv>
#include <charconv>
#include <cstdio>
#include <string>

#include "edition_grids.hpp"
#include "grid_axes.hpp"

namespace {
#include VLETAB_GRID_FILE
}  // namespace

namespace {

std::string shortest(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

[[maybe_unused]] const char* csv_header(const EquilibriumRecord*) { return "pressure_kpa,x,temperature,vapour\n"; }
[[maybe_unused]] const char* csv_header(const LiquidRecord*) { return "pressure_kpa,x,temperature\n"; }

[[maybe_unused]] std::string fields(const EquilibriumRecord& record) {
    return shortest(record.temperature) + "," + shortest(record.vapour);
}
[[maybe_unused]] std::string fields(const LiquidRecord& record) { return shortest(record.temperature); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s output.csv\n", argc > 0 ? argv[0] : "export");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "w");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    using Record = EditionGrid::record_type;
    std::fputs(csv_header(static_cast<const Record*>(nullptr)), file);
    constexpr int np = EditionGrid::pressure_count;
    constexpr int nx = EditionGrid::concentration_count;
    for (int i = 0; i < np; ++i) {
        for (int j = 0; j < nx; ++j) {
            const Record& record = edition_grid.dataset[static_cast<std::size_t>(i * nx + j)];
            const std::string line =
                shortest(edition_grid.pressure_index[static_cast<std::size_t>(i)]) + "," +
                shortest(edition_grid.concentration_index[static_cast<std::size_t>(j)]) + "," +
                fields(record) + "\n";
            std::fputs(line.c_str(), file);
        }
    }
    const bool ok = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !ok) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
