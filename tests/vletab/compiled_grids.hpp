// The four editions' grids as compiled into the programs, each in a namespace
// of its own: fine (vletab), compact (vletab-compact), liquid (vletab-liquid)
// and liquid_compact (vletab-liquid-compact).
#pragma once

#include "equilibrium_grid.hpp"
#include "grid_axes.hpp"

namespace fine {
#include "grids/vletab.inc"
}  // namespace fine
namespace compact {
#include "grids/vletab-compact.inc"
}  // namespace compact
namespace liquid {
#include "grids/vletab-liquid.inc"
}  // namespace liquid
namespace liquid_compact {
#include "grids/vletab-liquid-compact.inc"
}  // namespace liquid_compact
