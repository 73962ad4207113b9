// How the family's editing exports take their arguments.
#pragma once

#include <cstdint>
#include <string>

namespace vok8family::editorexports {

// A null path is the empty path: the body then reports that it cannot open that file.
inline std::u16string PathOf(const char16_t* path) {
  return path != nullptr ? std::u16string(path) : std::u16string();
}

// The editor reads its level and page values as bytes.
inline uint8_t ByteOf(int32_t value) { return static_cast<uint8_t>(value); }

}  // namespace vok8family::editorexports
