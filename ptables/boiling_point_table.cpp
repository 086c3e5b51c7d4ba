#include "boiling_point_table.hpp"

#include <iterator>

namespace {

// Written by tools/ptables_tables (target regenerate-data).
constexpr PressureRow boiling_point_rows[] = {
#include "boiling_point_table.inc"
};

static_assert(std::size(boiling_point_rows) == 1241);

}  // namespace

constinit const PressureStepTable boiling_point_table{10, 1241, boiling_point_rows};
