/*
 * Builds command entries and small payloads, and reads the start-print result. The load-block
 * entry starts as a fixed command and has its value written over the zeros, while the V-rating and
 * white alignment payloads are handed to shared payload builders. No state is kept.
 */
#include "commands/FixedCommands.h"

#include "platform/ByteOrder.h"
#include "commands/CommandTraits.h"
#include "commands/ResultBlock.h"

namespace ZubBidi {

RequestCommand MakeFixedCommand(uint16_t code) {
  return RequestCommand{Command{code, std::vector<uint8_t>(kMinimumCommandData, 0)}, true};
}

RequestCommand MakeLoadBlockCommand(uint32_t value) {
  RequestCommand entry = MakeFixedCommand(kLoadEepromBlockDataTraits.request_code);
  // Overwrites the first four zero bytes in place, so the data keeps its length; 0x0102 becomes 00
  // 00 01 02.
  platform::StoreBe32(entry.command.data.data(), value);
  return entry;
}

VRatingAdjustment VRatingAdjustment::Update(uint8_t printHead, uint8_t value, uint8_t reversalValue) {
  return {printHead, false, value, reversalValue};
}

VRatingAdjustment VRatingAdjustment::Reset(uint8_t printHead) { return {printHead, true, 0, 0}; }

std::vector<uint8_t> MakeVRatingAdjustmentPayload(const VRatingAdjustment& a) {
  return MakeBytePayload({a.print_head, static_cast<uint8_t>(a.reset ? 1 : 0), a.value, a.reversal_value});
}

std::vector<uint8_t> MakeWhiteColorAlignmentPayload(const WhiteColorAlignment& alignment) {
  return MakeWhiteSpecialAlignmentPayload(alignment);
}

std::vector<uint8_t> MakeIpv4AddressPayload(const Ipv4AddressSettings& s) {
  std::vector<uint8_t> payload;
  payload.reserve(12);
  for (const auto& address : {s.ip_address, s.subnet_mask, s.default_gateway}) {
    payload.insert(payload.end(), address.begin(), address.end());
  }
  return payload;
}

StartPrintReply ExtractStartPrintResult(std::span<const uint8_t> data) {
  // This call must come first: it rejects data shorter than kResultBlockMinimum, which makes bytes
  // 4-7 readable below.
  const int32_t resultCode = ExtractResultCode(data, kResultBlockMinimum);
  return {resultCode, static_cast<int32_t>(platform::LoadBe32(data.data() + 4))};
}

Request MakeFetchInkCartridgeStatusRequest(uint32_t transactionId) {
  return MakeCommandRequest(kFetchInkCartridgeStatusTraits, {}, transactionId);
}

}  // namespace ZubBidi
