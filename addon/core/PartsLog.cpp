/*
 * Turns the parsed header of a parts log into a PartsLog and writes one as text for messages.
 * MakePartsLog settles the size first, then fetches both strings through StringMember, and gives
 * up at the first member that is absent or of an unusable type, so a PartsLog is complete or not
 * made.
 */
#include "PartsLog.h"

#include "TextForm.h"

namespace zubbidi_bindings {
namespace {

// The pointer refers to the string inside `object`, so it is valid only while that JSON value
// lives unchanged.
const std::string* StringMember(const nlohmann::json& object, const char* key) {
  const auto member = object.find(key);
  if (member == object.end() || !member->is_string()) return nullptr;
  return member->get_ptr<const std::string*>();
}

}  // namespace

std::optional<PartsLog> MakePartsLog(const nlohmann::json& header) {
  if (!header.is_object()) return std::nullopt;
  std::string logSize;
  const auto size = header.find("log_size");
  if (size == header.end()) return std::nullopt;
  // A negative or fractional size is refused; an integer written with a minus sign but worth 0
  // ("-0") is not negative.
  if (size->is_number_unsigned()) {
    // Tested before the signed case because is_number_integer is also true for unsigned values; a
    // size above the int64_t maximum would turn negative there and be refused.
    logSize = std::to_string(size->get<nlohmann::json::number_unsigned_t>());
  } else if (size->is_number_integer()) {
    const auto value = size->get<nlohmann::json::number_integer_t>();
    if (value < 0) return std::nullopt;
    logSize = std::to_string(value);
  } else if (size->is_string()) {
    // Taken as it stands: neither digits nor a non-empty text are required.
    logSize = size->get<std::string>();
  } else {
    return std::nullopt;
  }
  const std::string* digits = StringMember(header, "digits_18_code");
  const std::string* serial = StringMember(header, "serial_number");
  if (digits == nullptr || serial == nullptr) return std::nullopt;
  return PartsLog{std::move(logSize), *digits, *serial};
}

std::string FormatPartsLog(const PartsLog& partsLog) {
  return RecordText("PartsLog")
      .Text("log_size", partsLog.log_size)
      .Text("digits_18_code", partsLog.digits_18_code)
      .Text("serial_number", partsLog.serial_number)
      .Finish();
}

std::string FormatOptionalPartsLog(const std::optional<PartsLog>& partsLog) {
  return OptionalText(partsLog ? std::optional<std::string>(FormatPartsLog(*partsLog)) : std::nullopt);
}

}  // namespace zubbidi_bindings
