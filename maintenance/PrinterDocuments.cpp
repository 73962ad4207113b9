/*
 * Turns printer replies, JSON texts and raw memory blocks, into plain values. Each reader returns
 * 0 on success and kUnreadableReply otherwise, and writes its out-parameters only after its checks
 * have passed, so the caller's old values survive a bad reply. The JSON readers share one parse
 * step that rejects anything but an object. The block readers compare the size once with the end
 * of the highest field they use, then load from fixed offsets, multi-byte fields big-endian.
 */
#include "maintenance/PrinterDocuments.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ByteOrder.h"
#include "platform/TextConversion.h"

namespace maintenance {
namespace {

using nlohmann::json;

constexpr size_t kScheduleCapacity = 8;

// A document that is not JSON, or not an object, reads as nothing.
bool ParseObject(std::string_view text, json& document) {
  // The false argument turns off exceptions: malformed text yields a discarded value, which the
  // next line tests for.
  document = json::parse(text, nullptr, false);
  return !document.is_discarded() && document.is_object();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "HH:MM" within 00:00-23:59: minute + 256 x hour.
bool ParseTimeKey(const std::string& key, uint32_t& time) {
  // The size test comes first, so that the fixed indexes after it stay inside the key.
  if (key.size() != 5 || !IsDigit(key[0]) || !IsDigit(key[1]) || key[2] != ':' || !IsDigit(key[3]) || !IsDigit(key[4]))
    return false;
  const uint32_t hour = static_cast<uint32_t>((key[0] - '0') * 10 + (key[1] - '0'));
  const uint32_t minute = static_cast<uint32_t>((key[3] - '0') * 10 + (key[4] - '0'));
  if (hour > 23 || minute > 59) return false;
  // "23:05" gives 5 + 256 * 23 = 5893. SetCirculationSchedule splits the number again into high
  // byte and low byte.
  time = minute + 256 * hour;
  return true;
}

bool TextMember(const json& document, const char* name, std::u16string& out) {
  const auto member = document.find(name);
  if (member == document.end() || !member->is_string()) return false;
  // get_ref needs the stored type to match, hence the is_string test before it.
  out = platform::Utf8ToUtf16Lossy(member->get_ref<const std::string&>());
  return true;
}

// end is one past the last byte that the caller will read, so a block of exactly that size fits.
bool FitsBlock(BlockBytes block, uint64_t end) { return block.data != nullptr && block.size >= end; }

}  // namespace

int32_t ReadScheduleDocument(std::string_view text, CirculationSchedule& schedule) {
  json document;
  // The member count is checked before the loop because read.count is used as an index there; a
  // ninth member must never be reached.
  if (!ParseObject(text, document) || document.size() > kScheduleCapacity) return kUnreadableReply;
  // Filled aside and copied at the end, so a bad key halfway through does not leave the caller
  // with a mixed schedule.
  CirculationSchedule read;
  // nlohmann keeps an object's members sorted by key, as the library writes them.
  for (const auto& [key, value] : document.items()) {
    if (!ParseTimeKey(key, read.times[read.count])) return kUnreadableReply;
    // Any value other than the string "long", even a number or null, counts as not long and does
    // not reject the document.
    read.longFlags[read.count] = value.is_string() && value.get_ref<const std::string&>() == "long" ? 1 : 0;
    ++read.count;
  }
  schedule = read;
  return 0;
}

int32_t ReadIdentifiersDocument(std::string_view text, std::u16string& code, std::u16string& serial,
                                std::u16string& mac) {
  json document;
  std::u16string readCode, readSerial, readMac;
  if (!ParseObject(text, document) || !TextMember(document, "digits_18_code", readCode) ||
      !TextMember(document, "serial_number", readSerial) || !TextMember(document, "mac_address", readMac))
    return kUnreadableReply;
  code = std::move(readCode);
  serial = std::move(readSerial);
  mac = std::move(readMac);
  return 0;
}

int32_t ReadOptionalEquipment(std::string_view text, uint8_t& value) {
  json document;
  if (!ParseObject(text, document)) return kUnreadableReply;
  const auto member = document.find("optional_equipment");
  if (member == document.end()) return kUnreadableReply;
  if (member->is_boolean()) {
    value = member->get<bool>() ? 1 : 0;
  } else if (member->is_number_unsigned()) {
    // Only the low byte is kept: 257 becomes 1.
    value = static_cast<uint8_t>(member->get<uint64_t>());
  } else if (member->is_number_integer()) {
    // Reached by negative numbers, since the unsigned test comes first and this one would accept
    // both kinds. -1 becomes 255.
    value = static_cast<uint8_t>(static_cast<uint64_t>(member->get<int64_t>()));
  } else if (member->is_number_float()) {
    // The integer part, taken modulo 256 as the integer forms are; a value out of any integer's
    // range (or not a number) reads as nothing.
    const double whole = std::trunc(member->get<double>());
    // The limit lies just below 2^63, about 9.22e18, because casting a larger double to int64_t is
    // undefined.
    if (!std::isfinite(whole) || std::fabs(whole) >= 9.2e18) return kUnreadableReply;
    value = static_cast<uint8_t>(static_cast<uint64_t>(static_cast<int64_t>(whole)));
  } else {
    return kUnreadableReply;
  }
  return 0;
}

int32_t ReadStoredIpv4(BlockBytes block, uint32_t& address, uint32_t& mask, uint32_t& gateway) {
  // The last field starts at 92 and takes four bytes, hence 96.
  if (!FitsBlock(block, 96)) return kUnreadableReply;
  address = platform::LoadBe32(block.data + 84);
  mask = platform::LoadBe32(block.data + 88);
  gateway = platform::LoadBe32(block.data + 92);
  return 0;
}

int32_t ReadCurrentAlignment(BlockBytes block, int16_t& first, int16_t& second) {
  if (!FitsBlock(block, 52)) return kUnreadableReply;
  // The first value lies behind the second in the block, so its end, 50 + 2, sets the size needed.
  // The cast restores the sign: 0xFFFE becomes -2.
  first = static_cast<int16_t>(platform::LoadBe16(block.data + 50));
  second = static_cast<int16_t>(platform::LoadBe16(block.data + 42));
  return 0;
}

int32_t ReadHeadSettingState(BlockBytes block, uint8_t& colour, uint8_t& white) {
  if (!FitsBlock(block, 434)) return kUnreadableReply;
  colour = block.data[432];
  white = block.data[433];
  return 0;
}

}  // namespace maintenance
