// vletab: the fine liquid-and-vapour grid. Its records are the generated data
// file vletab.inc; included inside a namespace of the includer's own, after
// edition_grids.hpp and grid_axes.hpp.

using EditionGrid = FineGrid;
VLETAB_GRID_SECTION constexpr EditionGrid::Dataset edition_dataset{{
#include "vletab.inc"
}};
constexpr EditionGrid edition_grid{fine_pressure_index, concentration_index_43, edition_dataset};
