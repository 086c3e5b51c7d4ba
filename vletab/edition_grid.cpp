// One edition's grid, declared by VLETAB_GRID_FILE (vletab/grids/<edition>.hpp),
// published under the name VLETAB_GRID_OBJECT of edition_grids.hpp.
#include "edition_grids.hpp"
#include "grid_axes.hpp"

namespace {
#include VLETAB_GRID_FILE
}  // namespace

constinit const EditionGrid& VLETAB_GRID_OBJECT = edition_grid;
