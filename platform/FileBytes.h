// The whole content of a file, for the picture decoders that work on bytes in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// Nothing when the file cannot be opened or a read fails.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace platform
