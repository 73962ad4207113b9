// Builds an operation's log message: its first piece, then each further piece followed by its
// value. Integers are written in decimal (a leading "-" when negative), booleans as true or false,
// texts as they are, without quotes or escapes.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace zubbidi_bindings {

class OperationLogMessage {
 public:
  explicit OperationLogMessage(std::string_view firstPiece) : text_(firstPiece) {}

  OperationLogMessage& Text(std::string_view value) {
    text_ += value;
    return *this;
  }
  OperationLogMessage& Add(std::string_view piece, std::string_view value) {
    text_ += piece;
    text_ += value;
    return *this;
  }
  OperationLogMessage& Add(std::string_view piece, const char* value) { return Add(piece, std::string_view(value)); }
  OperationLogMessage& Add(std::string_view piece, const std::string& value) {
    return Add(piece, std::string_view(value));
  }
  OperationLogMessage& Add(std::string_view piece, bool value) { return Add(piece, value ? "true" : "false"); }
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  OperationLogMessage& Add(std::string_view piece, Integer value) {
    // Widened first, so that 8-bit values are written as numbers, not characters.
    if constexpr (std::signed_integral<Integer>) {
      return Add(piece, std::to_string(static_cast<int64_t>(value)));
    } else {
      return Add(piece, std::to_string(static_cast<uint64_t>(value)));
    }
  }

  const std::string& Str() const& { return text_; }
  std::string Str() && { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace zubbidi_bindings
