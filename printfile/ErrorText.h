// The caller's wide error-text buffer of the print-file reader: texts are written at its start
// (or appended), always NUL-terminated and never past the buffer's length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace printfile {

class ErrorText {
 public:
  ErrorText() = default;
  ErrorText(char16_t* buffer, size_t length) : buffer_(buffer), length_(buffer == nullptr ? 0 : length) {}

  // Replaces the text with `ascii`.
  void Write(std::string_view ascii);
  // Appends `ascii` behind the text already there.
  void Append(std::string_view ascii);
  std::u16string Text() const;

 private:
  char16_t* buffer_ = nullptr;
  size_t length_ = 0;
};

}  // namespace printfile
