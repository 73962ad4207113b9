// A fixed text field of a record: its text ends at the first NUL, or fills the whole field.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace printoptions {

template <size_t N>
std::string_view FixedText(const char (&field)[N]) {
  const void* nul = std::memchr(field, '\0', N);
  return {field, nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - field) : N};
}

}  // namespace printoptions
