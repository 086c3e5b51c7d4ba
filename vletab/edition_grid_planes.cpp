// One edition's grid as edition_grid.cpp publishes it, its records carried as
// byte planes (grid_planes.hpp) and laid out again before the first query:
// the form the web page's module holds, where the records' compressed size is
// most of what the page loads.
#include "edition_grids.hpp"
#include "grid_axes.hpp"
#include "grid_planes.hpp"

namespace {
#include VLETAB_GRID_FILE

constexpr auto record_planes = grid_planes::to_planes(edition_dataset);

// Filled as the module starts, before anything can ask the grid.
struct Records {
    EditionGrid::Dataset dataset;
    Records() { grid_planes::from_planes(record_planes, dataset); }
};
Records records;

constinit const EditionGrid grid_from_planes{edition_grid.pressure_index,
                                             edition_grid.concentration_index, records.dataset};
}  // namespace

constinit const EditionGrid& VLETAB_GRID_OBJECT = grid_from_planes;
