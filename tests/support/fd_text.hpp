// The whole text of a file (a memfd standing in for a standard stream), read
// from its start: what an in-process run wrote to it.
#pragma once

#include <unistd.h>

#include <string>

inline std::string read_from_start(int fd) {
    std::string text;
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}
