/*
 * Decodes the identifier reply and writes identifiers as JSON. DecodeIdentifiers first copies the
 * reply into a zeroed buffer of full length, so the field reads after it need no length checks of
 * their own.
 */
#include "commands/Identifiers.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "communications/Error.h"

namespace ZubBidi {

namespace {

constexpr std::size_t kMinimumLength = 16;
constexpr std::size_t kFullLength = 46;
constexpr std::size_t kCodeOffset = 4;
// The fields adjoin: 4 + 18 = 22, 22 + 18 = 40, and 40 + 6 = 46, the full length.
constexpr std::size_t kSerialOffset = 22;
constexpr std::size_t kTextWidth = 18;
constexpr std::size_t kMacOffset = 40;
constexpr std::size_t kMacLength = 6;

}  // namespace

IdentifiersReply DecodeIdentifiers(SequenceRef data) {
  RequireExpectedReply(data.size() >= kMinimumLength);
  // Printers may send fewer than the full 46 bytes; the bytes they leave out count as 0.
  std::array<uint8_t, kFullLength> full{};
  // The smaller size bounds both sides: a 60-byte reply is cut to 46, and a 20-byte one leaves
  // bytes 20-45 zero, so its serial number is empty.
  std::copy_n(data.begin(), std::min(data.size(), full.size()), full.begin());
  const SequenceRef bytes(full.data(), full.size());

  IdentifiersReply reply;
  reply.result_code = ReadBe32OrZero(bytes);
  reply.identifiers.digits_18_code = TextUpToNul(bytes.substr(kCodeOffset, kTextWidth));
  reply.identifiers.serial_number = TextUpToNul(bytes.substr(kSerialOffset, kTextWidth));
  std::ostringstream mac;
  for (std::size_t i = 0; i < kMacLength; ++i) {
    if (i != 0) mac << ':';
    WriteHexByte(mac, full[kMacOffset + i]);
  }
  reply.identifiers.mac_address = mac.str();
  return reply;
}

void WriteHexByte(std::ostream& out, uint8_t byte) {
  const auto flags = out.flags();
  const auto fill = out.fill('0');
  // The cast makes the stream print a number, not a character. Base and fill would persist on the
  // caller's stream, hence the restore; the width resets itself.
  out << std::hex << std::nouppercase << std::setw(2) << static_cast<unsigned>(byte);
  out.flags(flags);
  out.fill(fill);
}

void IdentifiersToJson(nlohmann::json& j, const Identifiers& ids) {
  j = nlohmann::json{{"digits_18_code", ids.digits_18_code},
                     {"mac_address", ids.mac_address},
                     {"serial_number", ids.serial_number}};
}

void to_json(nlohmann::json& j, const Identifiers& ids) { IdentifiersToJson(j, ids); }

}  // namespace ZubBidi
