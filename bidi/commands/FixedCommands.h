// Ready-made command entries and the small payloads that have no family of their own: commands of
// eight zero bytes, the EEPROM block load entry, the V-rating adjustment, the white-to-colour
// alignment, the IPv4 address update, the start-print result and the ink-cartridge query.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "commands/AdjustmentPayloads.h"
#include "commands/Request.h"

namespace ZubBidi {

// The command with 8 zero data bytes, reply expected.
RequestCommand MakeFixedCommand(uint16_t code);
// Command 0x1C: the value big-endian in bytes 0-3, bytes 4-7 zero, reply expected.
RequestCommand MakeLoadBlockCommand(uint32_t value);

struct VRatingAdjustment {
  uint8_t print_head = 0;
  bool reset = false;
  uint8_t value = 0;
  uint8_t reversal_value = 0;

  static VRatingAdjustment Update(uint8_t printHead, uint8_t value, uint8_t reversalValue);
  static VRatingAdjustment Reset(uint8_t printHead);
};

// Command 0x74: print_head, reset, value, reversal_value, four zero bytes. No range checks.
std::vector<uint8_t> MakeVRatingAdjustmentPayload(const VRatingAdjustment& adjustment);

// The white-to-colour alignment has the white special alignment's record and bytes; only the
// command code differs.
using WhiteColorAlignment = WhiteSpecialAlignment;

// resolution above 1 → Error 1000.
std::vector<uint8_t> MakeWhiteColorAlignmentPayload(const WhiteColorAlignment& alignment);

// Each address first octet first.
struct Ipv4AddressSettings {
  std::array<uint8_t, 4> ip_address{};
  std::array<uint8_t, 4> subnet_mask{};
  std::array<uint8_t, 4> default_gateway{};
};

// The 12 bytes of the three addresses in order.
std::vector<uint8_t> MakeIpv4AddressPayload(const Ipv4AddressSettings& settings);

struct StartPrintReply {
  int32_t result_code = 0;
  // Handed back to the caller unchanged when the result code is 0.
  int32_t value = 0;

  friend bool operator==(const StartPrintReply&, const StartPrintReply&) = default;
};

// Fewer than 16 bytes → Error 1006; bytes 0-3 and 4-7, both signed big-endian.
StartPrintReply ExtractStartPrintResult(std::span<const uint8_t> data);

// Command 0x8E alone with 8 zero bytes.
Request MakeFetchInkCartridgeStatusRequest(uint32_t transactionId);

}  // namespace ZubBidi
