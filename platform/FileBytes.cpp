/*
 * Reads a file in binary mode through stream buffer iterators, which skip no whitespace; an empty
 * file gives an empty vector, not nullopt.
 */
#include "FileBytes.h"

#include <fstream>
#include <iterator>

namespace platform {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace platform
