/*
 * Builds the fixed-size, zero-filled payloads for the head, V-rating, platen and push-button
 * operations. The overloads that take a record unpack its fields and forward to the overload that
 * takes plain values, so each range check and byte layout is written in one place. Serial number
 * and V-rating payloads carry their numeric fields as big-endian 32-bit words, while platen and
 * button payloads carry one low byte per value and check no range. Range checks run before the
 * buffer is created, so a refused argument leaves no partial payload. Answers come back through
 * ExtractOperationResult.
 */
#include "commands/PrintHeadPayloads.h"

#include <algorithm>

#include "platform/ByteOrder.h"
#include "commands/ResultBlock.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

// The forms without a head index accept types 0 and 1; the indexed forms below also accept 2, so
// the two limits must stay separate.
constexpr uint32_t kMaximumVRatingType = 1;
constexpr uint8_t kMaximumIndexedVRatingType = 2;
constexpr uint8_t kMaximumPrintHeadIndex = 1;
constexpr uint32_t kMaximumVRate = 17;
constexpr uint32_t kMaximumVok500VRate = 50;

// Has no bounds check of its own: callers must first limit the number to 8 bytes. Written at
// offset 4 it then ends at most at byte 12 of 12, and at offset 8 at byte 16 of 16.
void WriteNumber(std::vector<uint8_t>& payload, size_t offset, std::string_view number) {
  std::copy(number.begin(), number.end(), payload.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Common body of both indexed V-rating forms, which differ only in the maximumVRate they pass. For
// example type 2, index 1 and rate 17 give the words 00000002, 00000001 and 00000011 in
// hexadecimal, followed by four zero bytes.
std::vector<uint8_t> IndexedVRatingPayload(uint8_t vRatingType, uint8_t printHeadIndex, uint32_t vRate,
                                           uint32_t maximumVRate) {
  RequireValidArgument(vRatingType <= kMaximumIndexedVRatingType);
  RequireValidArgument(printHeadIndex <= kMaximumPrintHeadIndex);
  RequireValidArgument(vRate <= maximumVRate);
  std::vector<uint8_t> payload(16, 0);
  platform::StoreBe32(payload.data(), vRatingType);
  platform::StoreBe32(payload.data() + 4, printHeadIndex);
  platform::StoreBe32(payload.data() + 8, vRate);
  return payload;
}

// Puts the values in adjacent bytes from offset 0, keeping only the low 8 bits: 300 (0x12C)
// becomes 0x2C and -1 becomes 0xFF. The list must not be longer than size, because the transform
// writes one byte per value without checking.
std::vector<uint8_t> LowBytesPayload(size_t size, std::initializer_list<int32_t> values) {
  std::vector<uint8_t> payload(size, 0);
  std::transform(values.begin(), values.end(), payload.begin(),
                 [](int32_t value) { return static_cast<uint8_t>(value & 0xFF); });
  return payload;
}

}  // namespace

std::vector<uint8_t> MakePrintHeadSerialNumberPayload(const PrintHeadSerialNumber& s) {
  return MakePrintHeadSerialNumberPayload(s.v_rating_type, s.number);
}

std::vector<uint8_t> MakePrintHeadSerialNumberPayload(uint32_t vRatingType, std::string_view number) {
  RequireValidArgument(vRatingType <= kMaximumVRatingType);
  RequireValidArgument(number.size() <= kPrintHeadSerialNumberSize);
  // Four bytes of type plus eight of number: a full-length number fills the buffer to its end, and
  // a shorter one leaves zeros behind it.
  std::vector<uint8_t> payload(12, 0);
  platform::StoreBe32(payload.data(), vRatingType);
  WriteNumber(payload, 4, number);
  return payload;
}

std::vector<uint8_t> MakePrintHeadSerialNumberWithIndexPayload(const PrintHeadSerialNumberWithIndex& s) {
  return MakePrintHeadSerialNumberWithIndexPayload(s.v_rating_type, s.print_head_index, s.number);
}

std::vector<uint8_t> MakePrintHeadSerialNumberWithIndexPayload(uint8_t vRatingType, uint8_t printHeadIndex,
                                                               std::string_view number) {
  RequireValidArgument(vRatingType <= kMaximumIndexedVRatingType);
  RequireValidArgument(printHeadIndex <= kMaximumPrintHeadIndex);
  RequireValidArgument(number.size() <= kPrintHeadSerialNumberSize);
  // The type and the index each widen from one byte to a 32-bit word, which moves the number to
  // offset 8 here instead of 4.
  std::vector<uint8_t> payload(16, 0);
  platform::StoreBe32(payload.data(), vRatingType);
  platform::StoreBe32(payload.data() + 4, printHeadIndex);
  WriteNumber(payload, 8, number);
  return payload;
}

std::vector<uint8_t> MakeVRatingPayload(const VRating& r) { return MakeVRatingPayload(r.v_rating_type, r.v_rate); }

std::vector<uint8_t> MakeVRatingPayload(uint32_t vRatingType, uint32_t vRate) {
  RequireValidArgument(vRatingType <= kMaximumVRatingType);
  RequireValidArgument(vRate <= kMaximumVRate);
  std::vector<uint8_t> payload(8, 0);
  platform::StoreBe32(payload.data(), vRatingType);
  platform::StoreBe32(payload.data() + 4, vRate);
  return payload;
}

std::vector<uint8_t> MakeVRatingWithIndexPayload(const VRatingWithIndex& r) {
  return MakeVRatingWithIndexPayload(r.v_rating_type, r.print_head_index, r.v_rate);
}

std::vector<uint8_t> MakeVRatingWithIndexPayload(uint8_t vRatingType, uint8_t printHeadIndex, uint32_t vRate) {
  return IndexedVRatingPayload(vRatingType, printHeadIndex, vRate, kMaximumVRate);
}

std::vector<uint8_t> MakeVRatingWithIndexForVok500Payload(const VRatingWithIndex& r) {
  return MakeVRatingWithIndexForVok500Payload(r.v_rating_type, r.print_head_index, r.v_rate);
}

// Same layout and checks as MakeVRatingWithIndexPayload apart from the higher rate limit: a rate
// of 18 is refused there and accepted here.
std::vector<uint8_t> MakeVRatingWithIndexForVok500Payload(uint8_t vRatingType, uint8_t printHeadIndex,
                                                          uint32_t vRate) {
  return IndexedVRatingPayload(vRatingType, printHeadIndex, vRate, kMaximumVok500VRate);
}

std::vector<uint8_t> MakePlatenHeightAdjustmentPayload(const PlatenHeightAdjustment& a) {
  return MakePlatenHeightAdjustmentPayload(a.value_1, a.value_2);
}

std::vector<uint8_t> MakePlatenHeightAdjustmentPayload(int32_t value1, int32_t value2) {
  return LowBytesPayload(16, {value1, value2});
}

std::vector<uint8_t> MakePlatenUnitDrivePayload(const PlatenUnitDrive& d) { return MakePlatenUnitDrivePayload(d.value); }

std::vector<uint8_t> MakePlatenUnitDrivePayload(int32_t value) { return LowBytesPayload(16, {value}); }

std::vector<uint8_t> MakePushButtonPressPayload(const PushButtonPress& p) { return LowBytesPayload(8, {p.button}); }

std::vector<uint8_t> MakeMaintenanceModeCheckPayload() { return std::vector<uint8_t>(8, 0); }

// A non-zero code is returned to the caller, not thrown; only a block that is too short raises an
// error here.
int32_t ExtractOperationResult(std::span<const uint8_t> payload) {
  return ExtractResultCode(payload, kResultBlockMinimum);
}

}  // namespace ZubBidi
