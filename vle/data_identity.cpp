/*
 * Computes a fingerprint for a grid, a step table or the model constants by feeding their values
 * one at a time into a running 64-bit hash. data_identity picks the data set by index, and a
 * helper for its kind pairs the hash with a name and dimensions. The order in which values are
 * added is part of the result: reordering them, or changing a field's type, changes the hash even
 * when the numbers stay the same.
 */
#include "data_identity.hpp"

#include <cstddef>

#include "azeotrope_table.hpp"
#include "bit_cast.hpp"
#include "boiling_point_table.hpp"
#include "edition_grids.hpp"
#include "vle_model.hpp"

namespace {

// FNV-1a, 64 bits: offset basis and prime of the published definition.
constexpr std::uint64_t fnv_offset_basis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t fnv_prime = 0x100000001b3ULL;

struct Hash {
    std::uint64_t value = fnv_offset_basis;

    // Exclusive-or before multiplying is what makes this FNV-1a. The multiplication wraps modulo
    // 2^64, which unsigned arithmetic defines.
    void byte(std::uint8_t b) {
        value ^= b;
        value *= fnv_prime;
    }
    // Least significant byte first, whatever the machine's order.
    void bits(std::uint64_t word, int bytes) {
        // The 4-byte word 0x01020304 goes in as 04, 03, 02, 01.
        for (int i = 0; i < bytes; ++i) byte(static_cast<std::uint8_t>(word >> (8 * i)));
    }
    // Hashes the bit pattern, not the numeric value, so 0.0 and -0.0 count as different.
    void add(float x) { bits(bit_cast<std::uint32_t>(x), 4); }
    void add(double x) { bits(bit_cast<std::uint64_t>(x), 8); }
    void add(int x) { bits(static_cast<std::uint32_t>(x), 4); }
    void add(std::int8_t x) { bits(static_cast<std::uint8_t>(x), 1); }
};

// Adding named fields instead of the record's raw memory keeps padding bytes out of the hash.
void add_record(Hash& hash, const EquilibriumRecord& record) {
    hash.add(record.temperature);
    hash.add(record.vapour);
}

void add_record(Hash& hash, const LiquidRecord& record) {
    hash.add(record.temperature);
    hash.add(record.vapour_marker);
}

// The three arrays follow one another without separators or lengths; the dimensions are reported
// beside the hash, not mixed into it.
template <typename Grid>
std::uint64_t grid_hash(const Grid& grid) {
    Hash hash;
    for (const float p : grid.pressure_index) hash.add(p);
    for (const float x : grid.concentration_index) hash.add(x);
    for (const auto& record : grid.dataset) add_record(hash, record);
    return hash.value;
}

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
    // The braced list needs its constants to share one type, and the loop takes them as float, 4
    // bytes apiece. Constants of another type have to be added separately, as below.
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

template <typename Grid>
DataIdentity grid_identity(const char* name, const Grid& grid) {
    return {name, Grid::pressure_count, Grid::concentration_count, grid_hash(grid)};
}

DataIdentity table_identity(const char* name, const PressureStepTable& table) {
    return {name, table.row_count, 0, table_hash(table)};
}

}  // namespace

DataIdentity data_identity(int index) {
    switch (index) {
    case 0: return grid_identity("fine grid (vletab)", fine_grid);
    case 1: return grid_identity("compact grid (vletab-compact)", compact_grid);
    case 2: return grid_identity("liquid-only grid (vletab-liquid)", fine_liquid_grid);
    case 3:
        return grid_identity("compact liquid-only grid (vletab-liquid-compact)",
                             compact_liquid_grid);
    case 4: return {"model constants (vlemodel)", 0, 0, model_hash()};
    case 5: return table_identity("boiling-point table (boiltab)", boiling_point_table);
    case 6: return table_identity("azeotrope table (azeotab)", azeotrope_table);
    default: return {"", 0, 0, 0};
    }
}
