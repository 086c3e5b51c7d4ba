/*
 * Reduces the numbers compiled into the kit to one 64-bit value per data set. data_identity picks
 * a set by its index and passes its grid, table or constants to a hashing function, which feeds
 * them one value at a time into a fresh Hash and returns the final state. That state depends on
 * every byte before it, so the order of the add calls is part of the result: moving, adding or
 * dropping one changes the identity although the data stay the same. Nothing is kept between
 * calls, so asking again walks the data again.
 */
#include "data_identity.hpp"

#include <cstddef>

#include "alcoholometry.hpp"
#include "azeotrope_table.hpp"
#include "bit_cast.hpp"
#include "boiling_point_table.hpp"
#include "edition_grids.hpp"
#include "oiml_r22_coefficients.hpp"
#include "reference_model.hpp"
#include "saturation_pressure_facts.hpp"
#include "vle_model.hpp"

namespace {

// FNV-1a, 64 bits: offset basis and prime of the published definition.
constexpr std::uint64_t fnv_offset_basis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t fnv_prime = 0x100000001b3ULL;

struct Hash {
    std::uint64_t value = fnv_offset_basis;

    // The xor comes before the multiplication, which is what makes this the 1a variant. The
    // product is meant to wrap modulo 2^64, as unsigned arithmetic does.
    void byte(std::uint8_t b) {
        value ^= b;
        value *= fnv_prime;
    }
    // Least significant byte first, whatever the machine's order.
    void bits(std::uint64_t word, int bytes) {
        // For example 1.0f has the bits 3F800000 and goes in as the bytes 00, 00, 80, 3F.
        for (int i = 0; i < bytes; ++i) byte(static_cast<std::uint8_t>(word >> (8 * i)));
    }
    // The bit pattern is hashed and not the numeric value, so 0.0 and −0.0 give different hashes,
    // and so does one number stored as a float and as a double.
    void add(float x) { bits(bit_cast<std::uint32_t>(x), 4); }
    void add(double x) { bits(bit_cast<std::uint64_t>(x), 8); }
    void add(int x) { bits(static_cast<std::uint32_t>(x), 4); }
    // Without this overload an int8_t would be promoted to int and go in as four bytes instead of
    // one.
    void add(std::int8_t x) { bits(static_cast<std::uint8_t>(x), 1); }
};

// The members are added one by one, not as the record's raw memory, so padding bytes can't reach
// the hash.
void add_record(Hash& hash, const EquilibriumRecord& record) {
    hash.add(record.temperature);
    hash.add(record.vapour);
}

void add_record(Hash& hash, const LiquidRecord& record) {
    hash.add(record.temperature);
    hash.add(record.vapour_marker);
}

// Both axes go in before the records, so a grid whose index values change gets a new identity even
// with equal records. The grid's record type selects the add_record overload.
template <typename Grid>
std::uint64_t grid_hash(const Grid& grid) {
    Hash hash;
    for (const float p : grid.pressure_index) hash.add(p);
    for (const float x : grid.concentration_index) hash.add(x);
    for (const auto& record : grid.dataset) add_record(hash, record);
    return hash.value;
}

// The header fields go in ahead of the rows: two tables with equal rows but another first_tenths
// are told apart.
std::uint64_t table_hash(const PressureStepTable& table) {
    Hash hash;
    hash.add(table.first_tenths);
    hash.add(table.row_count);
    for (int i = 0; i < table.row_count; ++i) {
        hash.add(table.rows[i].col0);
        hash.add(table.rows[i].col1);
    }
    return hash.value;
}

std::uint64_t model_hash() {
    Hash hash;
    // The braced list compiles only while its constants share one type; a constant of another type
    // needs a cast or an add call of its own.
    for (const float constant :
         {antoine_a_ethanol, antoine_b_ethanol, antoine_c_ethanol, antoine_a_water,
          antoine_b_water, antoine_c_water, van_laar_ethanol, van_laar_water, euler_single,
          antoine_base, bisect_tol, bisect_max_iter})
        hash.add(constant);
    hash.add(kpa_to_mmhg);
    hash.add(p_min_kpa);
    hash.add(p_max_kpa);
    return hash.value;
}

// The density formula's coefficients, then the strength nodes.
std::uint64_t alcoholometry_hash() {
    Hash hash;
    for (const double x : oiml_r22::a) hash.add(x);
    for (const double x : oiml_r22::b) hash.add(x);
    for (const double x : oiml_r22::c1) hash.add(x);
    for (const double x : oiml_r22::c2) hash.add(x);
    for (const double x : oiml_r22::c3) hash.add(x);
    for (const double x : oiml_r22::c4) hash.add(x);
    for (const double x : oiml_r22::c5) hash.add(x);
    // Hashing the node values too means that a change in how they are computed shows in the
    // identity when it alters them, even if the coefficients stay as they were.
    const StrengthNodes nodes = alcoholometric_strength_nodes();
    for (int i = 0; i < nodes.count; ++i) hash.add(nodes.values[i]);
    return hash.value;
}

// The reference model's constants: both saturation equations and the fitted
// activity-model parameters.
std::uint64_t reference_hash() {
    // The validity limits of the two equations don't enter the hash, so changing those alone
    // leaves this identity as it is.
    Hash hash;
    hash.add(water_saturation.critical_temperature_k);
    hash.add(water_saturation.critical_pressure_kpa);
    for (const double a : water_saturation.a) hash.add(a);
    for (const double constant :
         {ethanol_saturation.critical_temperature_k, ethanol_saturation.critical_pressure_kpa,
          ethanol_saturation.a, ethanol_saturation.b, ethanol_saturation.c, ethanol_saturation.d,
          reference_nrtl.a12, reference_nrtl.b12, reference_nrtl.e12, reference_nrtl.a21,
          reference_nrtl.b21, reference_nrtl.e21,
          reference_nrtl.alpha})
        hash.add(constant);
    return hash.value;
}

template <typename Grid>
DataIdentity grid_identity(const char* key, const char* name, const char* description,
                           const Grid& grid) {
    // The counts come from the grid's type and follow it by themselves; the sizes written out in
    // the description texts below are plain literals and have to be edited along with a grid.
    return {key, name, description, Grid::pressure_count, Grid::concentration_count,
            grid_hash(grid)};
}

DataIdentity table_identity(const char* key, const char* name, const char* description,
                            const PressureStepTable& table) {
    return {key, name, description, table.row_count, 0, table_hash(table)};
}

}  // namespace

// The case numbers are the index order that callers see and must run from 0 to data_identity_count
// − 1 without a gap, because lib/data_sets.cpp loops over that whole range and stores whatever key
// comes back. A new set needs both a new case and a higher count.
DataIdentity data_identity(int index) {
    switch (index) {
    case 0:
        return grid_identity("fine", "fine grid (vletab)",
                             "vletab fine grid: bubble temperature and vapour, 1241 pressures "
                             "from 1.0 to 125.0 kPa x 43 liquid mole fractions",
                             fine_grid);
    case 1:
        return grid_identity("compact", "compact grid (vletab-compact)",
                             "vletab-compact grid: bubble temperature and vapour, 632 pressures "
                             "from 1.0 to 125.0 kPa x 31 liquid mole fractions",
                             compact_grid);
    case 2:
        return grid_identity("liquid", "liquid-only grid (vletab-liquid)",
                             "vletab-liquid grid: bubble temperature, 1241 pressures from 1.0 to "
                             "125.0 kPa x 44 liquid mole fractions",
                             fine_liquid_grid);
    case 3:
        return grid_identity("liquid-compact", "compact liquid-only grid (vletab-liquid-compact)",
                             "vletab-liquid-compact grid: bubble temperature, 632 pressures from "
                             "1.0 to 125.0 kPa x 31 liquid mole fractions",
                             compact_liquid_grid);
    case 4:
        return {"model", "model constants (vlemodel)",
                "vlemodel's model: the Antoine and Van Laar constants and its solver's settings",
                0, 0, model_hash()};
    case 5:
        return table_identity("boiling", "boiling-point table (boiltab)",
                              "boiltab table: boiling points of water and ethanol, 1.0 to 125.0 "
                              "kPa every 0.1 kPa",
                              boiling_point_table);
    case 6:
        return table_identity("azeotrope", "azeotrope table (azeotab)",
                              "azeotab table: azeotrope temperature and composition, 4.0 to "
                              "125.0 kPa every 0.1 kPa",
                              azeotrope_table);
    case 7:
        return {"alcoholometry", "alcoholometric tables (mass2vol, alcoholometer, ...)",
                "alcoholometric tables: the density formula's coefficients and the mass "
                "fractions of the strengths 0 to 100 % vol every 100/2048 % vol",
                alcoholometric_strength_nodes().count, 0, alcoholometry_hash()};
    case 8:
        return {"reference", "reference model constants (IAPWS water, Wagner ethanol, NRTL)",
                "reference model: IAPWS water, Wagner ethanol, NRTL fitted to the measured "
                "isobars, solved exactly, 1 to 120 kPa",
                0, 0, reference_hash()};
    // Negative indexes end here as well. Name and description are empty strings instead of null,
    // so the key is the field to test.
    default: return {nullptr, "", "", 0, 0, 0};
    }
}
