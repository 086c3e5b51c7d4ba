// Host program of the build: writes the grid compiled from VLETAB_GRID_FILE as
// CSV, one line per node in grid order, each value the shortest decimal that
// reads back as the stored single-precision value.
//
//   <edition>_export <output.csv>
#include <charconv>
#include <cstdio>
#include <string>

#include "equilibrium_grid.hpp"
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
[[maybe_unused]] const char* csv_header(const LiquidRecord*) { return "pressure_kpa,x,temperature,vapour_marker\n"; }

[[maybe_unused]] std::string second_field(const EquilibriumRecord& record) { return shortest(record.vapour); }
[[maybe_unused]] std::string second_field(const LiquidRecord& record) {
    return std::to_string(static_cast<int>(record.vapour_marker));
}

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
                shortest(record.temperature) + "," + second_field(record) + "\n";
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
