// How the editor's fuzz targets read their input: two print files and two small values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace printfile::test {

struct FuzzJobPair {
  std::vector<uint8_t> first, second;
  int32_t value = 0;  // a signed byte
  uint8_t level = 0;
};

// The first two bytes place the split between the files; the next two give the value and the
// level. Inputs of fewer than two bytes give nothing.
inline std::optional<FuzzJobPair> SplitFuzzInput(const uint8_t* data, size_t size) {
  if (size < 2) return std::nullopt;
  const size_t split = 4 + ((size_t{data[0]} << 8 | data[1]) % (size > 4 ? size - 3 : 1));
  const size_t cut = split < size ? split : size;
  FuzzJobPair pair;
  pair.value = size > 2 ? static_cast<int8_t>(data[2]) : 0;
  pair.level = size > 3 ? data[3] : 0;
  pair.first.assign(data + (size > 4 ? 4 : size), data + cut);
  pair.second.assign(data + cut, data + size);
  return pair;
}

}  // namespace printfile::test
