/*
 * Text goes into the caller's buffer one byte per character and is cut at length_ - 1 characters,
 * which keeps room for the terminator.
 */
#include "ErrorText.h"

namespace printfile {

void ErrorText::Write(std::string_view ascii) {
  if (length_ == 0) return;
  buffer_[0] = u'\0';
  Append(ascii);
}

void ErrorText::Append(std::string_view ascii) {
  if (length_ == 0) return;
  size_t at = 0;
  while (at < length_ - 1 && buffer_[at] != u'\0') ++at;
  for (char c : ascii) {
    if (at >= length_ - 1) break;
    // Without the unsigned step a byte such as 0xE9 could widen to 0xFFE9.
    buffer_[at++] = static_cast<char16_t>(static_cast<unsigned char>(c));
  }
  buffer_[at] = u'\0';
}

std::u16string ErrorText::Text() const {
  std::u16string text;
  for (size_t i = 0; i < length_ && buffer_[i] != u'\0'; ++i) text.push_back(buffer_[i]);
  return text;
}

}  // namespace printfile
