// The print head serial number, V-rating and platen records, the emulated push-button press, the
// maintenance-mode check, and the payloads made from them with their range checks.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ZubBidi {

// The longest print head serial number the printer keeps.
inline constexpr size_t kPrintHeadSerialNumberSize = 8;

struct PrintHeadSerialNumber {
  uint32_t v_rating_type = 0;  // 0 or 1
  std::string_view number;     // at most 8 bytes, copied without a terminator
};

// The two selecting values travel in this order: v_rating_type in bytes 0-3, print_head_index in
// bytes 4-7.
struct PrintHeadSerialNumberWithIndex {
  uint8_t v_rating_type = 0;     // 0 to 2
  uint8_t print_head_index = 0;  // 0 or 1
  std::string_view number;       // at most 8 bytes
};

struct VRating {
  uint32_t v_rating_type = 0;  // 0 or 1
  uint32_t v_rate = 0;         // 0 to 17
};

// Bytes follow the field order, as for the serial number with index.
struct VRatingWithIndex {
  uint8_t v_rating_type = 0;     // 0 to 2
  uint8_t print_head_index = 0;  // 0 or 1
  uint32_t v_rate = 0;           // 0 to 17; 0 to 50 in the Vok500 form
};

// Only the low byte of each value travels.
struct PlatenHeightAdjustment {
  int32_t value_1 = 0;
  int32_t value_2 = 0;
};

struct PlatenUnitDrive {
  int32_t value = 0;
};

struct PushButtonPress {
  int32_t button = 0;
};

// Checks, each → Error 1000 before anything is written: v_rating_type above 1; number longer
// than 8 bytes. 12 bytes.
std::vector<uint8_t> MakePrintHeadSerialNumberPayload(const PrintHeadSerialNumber& serialNumber);
std::vector<uint8_t> MakePrintHeadSerialNumberPayload(uint32_t vRatingType, std::string_view number);

// Checks: v_rating_type above 2; print_head_index above 1; number longer than 8 bytes. 16 bytes.
std::vector<uint8_t> MakePrintHeadSerialNumberWithIndexPayload(const PrintHeadSerialNumberWithIndex& serialNumber);
std::vector<uint8_t> MakePrintHeadSerialNumberWithIndexPayload(uint8_t vRatingType, uint8_t printHeadIndex,
                                                               std::string_view number);

// Checks: v_rating_type above 1; v_rate above 17. 8 bytes.
std::vector<uint8_t> MakeVRatingPayload(const VRating& rating);
std::vector<uint8_t> MakeVRatingPayload(uint32_t vRatingType, uint32_t vRate);

// Checks: v_rating_type above 2; print_head_index above 1; v_rate above 17 (above 50 in the
// Vok500 form). 16 bytes.
std::vector<uint8_t> MakeVRatingWithIndexPayload(const VRatingWithIndex& rating);
std::vector<uint8_t> MakeVRatingWithIndexPayload(uint8_t vRatingType, uint8_t printHeadIndex, uint32_t vRate);
std::vector<uint8_t> MakeVRatingWithIndexForVok500Payload(const VRatingWithIndex& rating);
std::vector<uint8_t> MakeVRatingWithIndexForVok500Payload(uint8_t vRatingType, uint8_t printHeadIndex,
                                                          uint32_t vRate);

// 16 bytes: the low byte of value_1, of value_2, then zeros.
std::vector<uint8_t> MakePlatenHeightAdjustmentPayload(const PlatenHeightAdjustment& adjustment);
std::vector<uint8_t> MakePlatenHeightAdjustmentPayload(int32_t value1, int32_t value2);

// 16 bytes: the low byte of the value, then zeros.
std::vector<uint8_t> MakePlatenUnitDrivePayload(const PlatenUnitDrive& drive);
std::vector<uint8_t> MakePlatenUnitDrivePayload(int32_t value);

// 8 bytes: the low byte of the button code, then zeros.
std::vector<uint8_t> MakePushButtonPressPayload(const PushButtonPress& press);

// 8 zero bytes.
std::vector<uint8_t> MakeMaintenanceModeCheckPayload();

// The result code of a head, V-rating, platen or push-button result block; fewer than 16 bytes →
// Error 1006.
int32_t ExtractOperationResult(std::span<const uint8_t> payload);

}  // namespace ZubBidi
