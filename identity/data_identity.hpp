// The identity of each data set compiled into the kit: a 64-bit FNV-1a hash
// of the data's values, field by field in a fixed byte order, so that it
// names the numbers a build answers from, whatever the source files look
// like. One identity for the whole kit: `vle --version`, the library's
// vlekit_data_set_identity and the Python module's data_sets() all give it.
#pragma once

#include <cstdint>

struct DataIdentity {
    const char* key;          // the data set's name in the library: "fine", "boiling", ...
    const char* name;         // as `vle --version` lists it
    const char* description;  // what it holds, for the library
    int rows;                 // pressures of a grid, rows of a table; 0 for constants
    int columns;              // liquid compositions of a grid; 0 otherwise
    std::uint64_t hash;
};

constexpr int data_identity_count = 9;

// Computed when asked (some microseconds per grid), never at start-up; an
// index past the last gives an empty identity (null key).
DataIdentity data_identity(int index);
