// vletab-compact: the compact liquid-and-vapour grid. Its records are the
// generated data file vletab-compact.inc; included inside a namespace of the
// includer's own, after edition_grids.hpp and grid_axes.hpp.

using EditionGrid = CompactGrid;
VLETAB_GRID_SECTION constexpr EditionGrid::Dataset edition_dataset{{
#include "vletab-compact.inc"
}};
constexpr EditionGrid edition_grid{compact_pressure_index, concentration_index_31, edition_dataset};
