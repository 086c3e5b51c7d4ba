// One vletab edition: the shared lookup and command line over the grid that
// VLETAB_GRID_FILE declares (vletab/grids/<edition>.hpp), named
// VLETAB_EDITION_NAME.
#include "vletab_edition.hpp"

#include "equilibrium_grid.hpp"
#include "grid_axes.hpp"
#include "vletab_query.hpp"

namespace {
#include VLETAB_GRID_FILE
}  // namespace

EquilibriumResult lookup_equilibrium(float temperature, float pressure) {
    return lookup_equilibrium(edition_grid, temperature, pressure);
}

int vletab_run(int argc, char** argv, const ProgramIo& io) {
    return run_vletab_query(argc, argv, io, VLETAB_EDITION_NAME, lookup_equilibrium);
}
