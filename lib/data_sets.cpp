// The compiled-in data sets and their identities, written into
// data_sets.inc when the build is configured (lib/CMakeLists.txt).
#include <iterator>

#include "vlekit.h"

namespace {

struct DataSet {
    const char* name;
    const char* identity;
};

constexpr DataSet data_sets[] = {
#include "data_sets.inc"
};

}  // namespace

extern "C" {

size_t vlekit_data_set_count(void) { return std::size(data_sets); }

const char* vlekit_data_set_name(size_t index) {
    return index < std::size(data_sets) ? data_sets[index].name : nullptr;
}

const char* vlekit_data_set_identity(size_t index) {
    return index < std::size(data_sets) ? data_sets[index].identity : nullptr;
}

}  // extern "C"
