/*
 * Settles the name a run reports under, prints its usage text and turns its final flush into an
 * exit status.
 */
#include "program.hpp"

#include <cstring>

const char* program_name(int argc, char** argv, const char* fallback) {
    return (argc > 0 && argv != nullptr && argv[0] != nullptr) ? argv[0] : fallback;
}

void output_usage(OutputBuffer& out, const char* usage_format, const char* name) {
    // The format must contain %s, since both the prefix length and the tail are computed from the
    // marker.
    const char* marker = std::strstr(usage_format, "%s");
    output_bytes(out, usage_format, static_cast<std::size_t>(marker - usage_format));
    output_text(out, name);
    output_text(out, marker + 2);
}

int finish_run(OutputBuffer& out, int err_fd, const char* name, int status) {
    if (output_flush(out)) return status;
    report_write_error(err_fd, name, out.error);
    return 1;
}
