#include "azeotrope_table.hpp"

#include <iterator>

namespace {

// Written by tools/ptables_tables (target regenerate-data).
constexpr PressureRow azeotrope_rows[] = {
#include "azeotrope_table.inc"
};

static_assert(std::size(azeotrope_rows) == 1211);

}  // namespace

constinit const PressureStepTable azeotrope_table{40, 1211, azeotrope_rows};
