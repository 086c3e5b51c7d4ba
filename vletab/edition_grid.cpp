// One edition's grid, from the grid data file given by VLETAB_GRID_FILE,
// published under the name VLETAB_GRID_OBJECT of edition_grids.hpp.
#include <type_traits>

#include "edition_grids.hpp"
#include "grid_axes.hpp"

namespace {
#include VLETAB_GRID_FILE
}  // namespace

static_assert(std::is_same_v<const EditionGrid&, decltype(VLETAB_GRID_OBJECT)>,
              "the grid data file and edition_grids.hpp agree on the edition's grid type");
constinit const EditionGrid& VLETAB_GRID_OBJECT = edition_grid;
