// One vletab edition: the shared lookup and command line over the grid named
// VLETAB_GRID_OBJECT, the program named VLETAB_EDITION_NAME.
#include "vletab_edition.hpp"

#include "edition_grids.hpp"
#include "vletab_query.hpp"

EquilibriumResult lookup_equilibrium(float temperature, float pressure) {
    return lookup_equilibrium(VLETAB_GRID_OBJECT, temperature, pressure);
}

int vletab_run(int argc, char** argv, const ProgramIo& io) {
    return run_vletab_query(argc, argv, io, VLETAB_EDITION_NAME, lookup_equilibrium);
}
