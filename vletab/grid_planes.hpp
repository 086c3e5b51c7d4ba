// A grid's records as byte planes: byte k of every record's temperature, then
// byte k+1 of every one, and so on through the vapour (or the liquid-only
// marker). Neighbouring records differ little, so a plane of sign and exponent
// bytes is nearly one value repeated, and a general-purpose compressor such as
// gzip packs the planes to about two thirds of what it makes of the records
// themselves. The web page's module carries its grids this way (the page's
// weight is mostly the grids) and lays the records out again as it starts:
// the same bits, so every answer is the native programs' to the last bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "bit_cast.hpp"
#include "equilibrium_grid.hpp"

namespace grid_planes {

// The bytes a record's fields take, without the padding between them.
constexpr std::size_t record_bytes(const EquilibriumRecord*) { return 8; }
constexpr std::size_t record_bytes(const LiquidRecord*) { return 5; }

template <typename Record>
constexpr std::size_t bytes_per_record = record_bytes(static_cast<const Record*>(nullptr));

// The fields' bytes of one record, least significant byte of each field first.
constexpr std::array<unsigned char, 8> field_bytes(const EquilibriumRecord& record) {
    const auto temperature = bit_cast<std::uint32_t>(record.temperature);
    const auto vapour = bit_cast<std::uint32_t>(record.vapour);
    std::array<unsigned char, 8> bytes{};
    for (int k = 0; k < 4; ++k) {
        bytes[k] = static_cast<unsigned char>(temperature >> (8 * k));
        bytes[4 + k] = static_cast<unsigned char>(vapour >> (8 * k));
    }
    return bytes;
}

constexpr std::array<unsigned char, 5> field_bytes(const LiquidRecord& record) {
    const auto temperature = bit_cast<std::uint32_t>(record.temperature);
    std::array<unsigned char, 5> bytes{};
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<unsigned char>(temperature >> (8 * k));
    bytes[4] = bit_cast<unsigned char>(record.vapour_marker);
    return bytes;
}

inline std::uint32_t word_at(const unsigned char* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

inline void set_fields(EquilibriumRecord& record, const std::array<unsigned char, 8>& bytes) {
    record.temperature = bit_cast<float>(word_at(bytes.data()));
    record.vapour = bit_cast<float>(word_at(bytes.data() + 4));
}

inline void set_fields(LiquidRecord& record, const std::array<unsigned char, 5>& bytes) {
    record.temperature = bit_cast<float>(word_at(bytes.data()));
    record.vapour_marker = bit_cast<std::int8_t>(bytes[4]);
}

template <typename Record, std::size_t N>
using Planes = std::array<unsigned char, N * bytes_per_record<Record>>;

// The records' byte planes; evaluated by the compiler, so that only the
// planes are stored.
template <typename Record, std::size_t N>
constexpr Planes<Record, N> to_planes(const std::array<Record, N>& records) {
    Planes<Record, N> planes{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto bytes = field_bytes(records[i]);
        for (std::size_t k = 0; k < bytes.size(); ++k) planes[k * N + i] = bytes[k];
    }
    return planes;
}

// The records again from their planes.
template <typename Record, std::size_t N>
void from_planes(const Planes<Record, N>& planes, std::array<Record, N>& records) {
    std::array<unsigned char, bytes_per_record<Record>> bytes{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = planes[k * N + i];
        records[i] = Record{};
        set_fields(records[i], bytes);
    }
}

}  // namespace grid_planes
