#pragma once
// Compression and checksums for save codes, carried by zlib.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string Deflate(std::string_view bytes);

// nullopt when `compressed` is not a whole zlib stream, or when it would inflate to
// more than `maxBytes` (a small code must not be able to fill the memory).
std::optional<std::string> Inflate(std::string_view compressed, std::size_t maxBytes);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace platform
