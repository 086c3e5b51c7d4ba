// The compiled-in data sets and their identities: the kit's one identity of
// a data set (identity/data_identity.hpp), the FNV-1a hash of its values that
// `vle --version` prints too, before what the set holds. Computed once, at
// the first question (a few milliseconds), never when the library is loaded.
#include <pthread.h>

#include <cinttypes>
#include <cstdio>

#include "data_identity.hpp"
#include "vlekit.h"

namespace {

// "<16 hex digits> <description>": the hash first, as vle prints it.
char identities[data_identity_count][320];
const char* keys[data_identity_count];
pthread_once_t identities_once = PTHREAD_ONCE_INIT;

void compute_identities() {
    for (int i = 0; i < data_identity_count; ++i) {
        const DataIdentity identity = data_identity(i);
        keys[i] = identity.key;
        std::snprintf(identities[i], sizeof identities[i], "%016" PRIx64 " %s", identity.hash,
                      identity.description);
    }
}

bool valid(size_t index) { return index < static_cast<size_t>(data_identity_count); }

}  // namespace

extern "C" {

size_t vlekit_data_set_count(void) { return static_cast<size_t>(data_identity_count); }

const char* vlekit_data_set_name(size_t index) {
    if (!valid(index)) return nullptr;
    pthread_once(&identities_once, compute_identities);
    return keys[index];
}

const char* vlekit_data_set_identity(size_t index) {
    if (!valid(index)) return nullptr;
    pthread_once(&identities_once, compute_identities);
    return identities[index];
}

}  // extern "C"
