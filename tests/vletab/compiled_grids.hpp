// The four editions' grids as compiled into the programs, each in a namespace
// of its own: fine (vletab), compact (vletab-compact), liquid (vletab-liquid)
// and liquid_compact (vletab-liquid-compact).
#pragma once

#include "edition_grids.hpp"
#include "grid_axes.hpp"

namespace fine {
#include "grids/vletab.hpp"
}  // namespace fine
namespace compact {
#include "grids/vletab-compact.hpp"
}  // namespace compact
namespace liquid {
#include "grids/vletab-liquid.hpp"
}  // namespace liquid
namespace liquid_compact {
#include "grids/vletab-liquid-compact.hpp"
}  // namespace liquid_compact
