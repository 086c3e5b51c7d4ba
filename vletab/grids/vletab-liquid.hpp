// vletab-liquid: the fine liquid-only grid. Its records are the generated data
// file vletab-liquid.inc; included inside a namespace of the includer's own,
// after edition_grids.hpp and grid_axes.hpp.

using EditionGrid = FineLiquidGrid;
VLETAB_GRID_SECTION constexpr EditionGrid::Dataset edition_dataset{{
#include "vletab-liquid.inc"
}};
constexpr EditionGrid edition_grid{fine_pressure_index, concentration_index_44, edition_dataset};
