// vletab-liquid-compact: the compact liquid-only grid. Its records are the
// generated data file vletab-liquid-compact.inc; included inside a namespace of
// the includer's own, after edition_grids.hpp and grid_axes.hpp.

using EditionGrid = CompactLiquidGrid;
VLETAB_GRID_SECTION constexpr EditionGrid::Dataset edition_dataset{{
#include "vletab-liquid-compact.inc"
}};
constexpr EditionGrid edition_grid{compact_pressure_index, concentration_index_31, edition_dataset};
