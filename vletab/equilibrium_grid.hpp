// The equilibrium grid of a vletab edition: bubble temperatures (and, in the
// liquid-and-vapour editions, vapour fractions) at every node of a pressure
// axis and a liquid-concentration axis, held as constant data.
#pragma once

#include <array>
#include <cstdint>

// Kind A: bubble temperature (°C) only; the marker is −1 in every record, the
// grid has no vapour data.
struct LiquidRecord {
    float temperature;
    std::int8_t vapour_marker;
};

// Kind B: bubble temperature (°C) and the ethanol mole fraction of the vapour.
struct EquilibriumRecord {
    float temperature;
    float vapour;
};

// NP pressures (kPa, strictly ascending), NX liquid ethanol mole fractions
// (strictly ascending from 0 to 1) and one record per node, row-major by
// pressure: the record of pressure i and concentration j is dataset[i·NX + j].
// The grid refers to its three arrays, each constant data of its own: an
// edition's axes are shared, and its records can be placed apart from the
// data every run reads (VLETAB_GRID_SECTION).
template <typename Record, int NP, int NX>
struct EquilibriumGrid {
    static_assert(NP >= 2 && NX >= 2, "a grid has at least two rows and two columns");
    using record_type = Record;
    using Dataset = std::array<Record, static_cast<std::size_t>(NP) * NX>;
    static constexpr int pressure_count = NP;
    static constexpr int concentration_count = NX;

    const std::array<float, NP>& pressure_index;
    const std::array<float, NX>& concentration_index;
    const Dataset& dataset;
};

// The section of a grid's records. Where the build links with
// vletab/grid_placement.ld (VLEKIT_GRID_PLACEMENT), the section lies after all
// other read-only data in a segment of its own, so that a query maps few pages
// of it; elsewhere the linker puts it beside the other read-only data.
#define VLETAB_GRID_SECTION [[gnu::section(".vletab_grid")]]
