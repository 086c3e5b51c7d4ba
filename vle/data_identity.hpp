// The identity of each data set compiled into vle: a 64-bit FNV-1a hash of
// the data's values, field by field in a fixed byte order, so that it names
// the numbers a build answers from, whatever the source files look like.
#pragma once

#include <cstdint>

struct DataIdentity {
    const char* name;         // as `vle --version` lists it
    int rows;                 // pressures of a grid, rows of a table; 0 for constants
    int columns;              // liquid compositions of a grid; 0 otherwise
    std::uint64_t hash;
};

constexpr int data_identity_count = 8;

// Computed when asked (some microseconds per grid), never at start-up.
DataIdentity data_identity(int index);
