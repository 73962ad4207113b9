// The Vok500 print-option record as the library's code uses it: the record of the public header,
// its default (the starting point of the JSON form and the dialog's Default button) and the table
// of its 43 fields, which the JSON form reads and writes by name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Vok500Api.h"

namespace vok500 {

inline constexpr uint8_t kMethodDtg = 0;
inline constexpr uint8_t kMethodDtfRoll = 1;
inline constexpr uint8_t kMethodDtfCutSheet = 2;

inline constexpr uint8_t kInkColour = 0;
inline constexpr uint8_t kInkWhite = 1;
inline constexpr uint8_t kInkColourAndWhite = 2;
inline constexpr uint8_t kInkBlack = 3;

inline constexpr uint32_t kHostKindMask = VOK500_HOST_KIND_MASK;
inline constexpr uint32_t kWideChokeBit = VOK500_WIDE_CHOKE_BIT;
inline constexpr uint32_t kFilmRulesBit = VOK500_FILM_RULES_BIT;
inline constexpr uint32_t kDtgOnlyBit = VOK500_DTG_ONLY_BIT;

// The model's bit in the printer-model mask and its tools key.
inline constexpr uint32_t kModelBit = 1024;

PrintOption DefaultPrintOption();

// How a field is written in the JSON form and read from it.
enum class FieldKind { kText, kBool, kSigned, kUnsigned };

struct OptionField {
  std::string_view name;
  size_t offset;
  size_t size;
  FieldKind kind;
};

// The 43 fields, in ascending byte order of their names (the order of the JSON form).
extern const std::array<OptionField, 43> kOptionFields;

// The field of that exact name, or null.
const OptionField* FindOptionField(std::string_view name);

}  // namespace vok500
