// vle_grids: writes the compiled-in data of the vletab editions.
//
//   vle_grids vletab <output.inc>   fine liquid-and-vapour grid of `vletab`
//
// A summary of the solution and of its rounding margins goes to standard
// output; the data file is written only when every rule of the grid holds.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "decimal_rounding.hpp"
#include "fine_model.hpp"
#include "fine_rules.hpp"
#include "grid_writer.hpp"

namespace {

int generate_vletab(const char* output_path) {
    std::vector<double> pressures;
    for (int i = 0; i < fine_pressure_count; ++i) pressures.push_back(fine_pressure_kpa(i));
    std::vector<int> columns;
    for (int j = 0; j < fine_concentration_count; ++j) columns.push_back(j);
    const FineDataSet set = build_fine_data_set(pressures, columns, nullptr);
    std::printf("solved %d x %d nodes, at most %d Newton iterations\n", fine_pressure_count,
                fine_concentration_count, set.max_iterations);
    const FineRuleInput grid{set.temperature_c, set.vapour, fine_pressure_count,
                             fine_concentration_count};
    const std::vector<std::string> failures = check_fine_rules(grid);
    for (const std::string& failure : failures) std::printf("RULE BROKEN: %s\n", failure.c_str());
    report_fine_margins(set, grid);
    if (!failures.empty()) return 1;
    return write_equilibrium_grid(output_path, set, fine_pressure_count, fine_concentration_count,
                                  "vletab", "fine liquid-and-vapour", "fine_pressure_index",
                                  "concentration_index_43")
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "vletab") == 0) return generate_vletab(argv[2]);
    std::fprintf(stderr, "Usage: %s vletab output.inc\n", argc > 0 ? argv[0] : "vle_grids");
    return 2;
}
