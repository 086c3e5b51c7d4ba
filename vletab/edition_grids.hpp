// The compiled-in grid of each vletab edition, for every program that looks
// up or reads an edition's data. A program links the grid library of each
// edition it uses (target <edition>_grid).
#pragma once

#include "equilibrium_grid.hpp"

// vletab: the fine liquid-and-vapour grid.
using FineGrid = EquilibriumGrid<EquilibriumRecord, 1241, 43>;
// vletab-liquid: the fine liquid-only grid.
using FineLiquidGrid = EquilibriumGrid<LiquidRecord, 1241, 44>;
// vletab-compact: the compact liquid-and-vapour grid.
using CompactGrid = EquilibriumGrid<EquilibriumRecord, 632, 31>;
// vletab-liquid-compact: the compact liquid-only grid.
using CompactLiquidGrid = EquilibriumGrid<LiquidRecord, 632, 31>;

extern const FineGrid& fine_grid;
extern const FineLiquidGrid& fine_liquid_grid;
extern const CompactGrid& compact_grid;
extern const CompactLiquidGrid& compact_liquid_grid;
