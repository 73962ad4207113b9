// The records of the printer's mechanical and print-quality adjustments and the 8- or 16-byte
// payloads made from them. Most adjustments have an update form that carries values and a reset
// form that returns the adjustment to the printer's default.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace ZubBidi {

// Ink groups of the adjustment records.
inline constexpr uint8_t kColorInkGroup = 0;
inline constexpr uint8_t kWhiteInkGroup = 1;
inline constexpr uint8_t kSpecialInkGroup = 2;

struct FiringAdjustment {
  uint8_t resolution = 0;
  uint8_t ink_group = 0;  // colour or white
  bool reset = false;
  // Colour: black, magenta, cyan, yellow head. White: white heads 1, 4, 3, 2.
  std::array<uint8_t, 4> values{};

  static FiringAdjustment Update(uint8_t resolution, uint8_t inkGroup, std::array<uint8_t, 4> values);
  static FiringAdjustment Reset(uint8_t resolution, uint8_t inkGroup);
};

struct FiringAdjustmentWithIndex {
  uint8_t resolution = 0;
  uint8_t ink_group = 0;  // colour, white or special
  uint8_t print_head_index = 0;
  bool reset = false;
  std::array<uint8_t, 4> values{};

  static FiringAdjustmentWithIndex Update(uint8_t resolution, uint8_t inkGroup, uint8_t printHeadIndex,
                                          std::array<uint8_t, 4> values);
  static FiringAdjustmentWithIndex Reset(uint8_t resolution, uint8_t inkGroup, uint8_t printHeadIndex);
};

struct WhiteSpecialAlignment {
  bool reset = false;
  uint8_t resolution = 0;  // 0 or 1
  uint8_t tate = 0;
  uint8_t yoko = 0;

  static WhiteSpecialAlignment Update(uint8_t resolution, uint8_t tate, uint8_t yoko);
  static WhiteSpecialAlignment Reset(uint8_t resolution);
};

struct HeadsAlignment {
  bool reset = false;
  uint8_t resolution = 0;  // 0 or 1
  uint8_t ink_group = 0;   // colour, white or special
  uint8_t value = 0;

  static HeadsAlignment Update(uint8_t resolution, uint8_t inkGroup, uint8_t value);
  static HeadsAlignment Reset(uint8_t resolution, uint8_t inkGroup);
};

struct CarriageRoundTripCorrection {
  bool reset = false;
  uint8_t rvs = 0;
  uint8_t fwd = 0;

  static CarriageRoundTripCorrection Update(uint8_t rvs, uint8_t fwd);
  static CarriageRoundTripCorrection Reset();
};

// The belt pitch and print head length correction has no reset form.
struct BeltPitchCorrection {
  uint8_t param_1 = 0;
  uint8_t param_2 = 0;
  uint8_t param_3 = 0;
  uint8_t param_4 = 0;
};

// The roll-to-roll form.
struct BeltPitchCorrectionForRoll {
  bool reset = false;
  uint8_t param_1 = 0;
  uint8_t param_2 = 0;
  uint8_t param_3 = 0;
  uint8_t param_4 = 0;

  static BeltPitchCorrectionForRoll Update(uint8_t param1, uint8_t param2, uint8_t param3, uint8_t param4);
  static BeltPitchCorrectionForRoll Reset();
};

struct BeltPitchCorrectionForVok500 {
  bool reset = false;
  uint8_t param_1 = 0;
  uint8_t param_2 = 0;
  uint8_t param_3 = 0;
  uint8_t param_4 = 0;
  uint8_t param_5 = 0;
  uint8_t param_6 = 0;
  uint8_t param_7 = 0;
  uint8_t param_8 = 0;

  static BeltPitchCorrectionForVok500 Update(std::array<uint8_t, 8> params);
  static BeltPitchCorrectionForVok500 Reset();
};

struct CarriageSpeedAdjustment {
  bool reset = false;
};

std::vector<uint8_t> MakeFiringAdjustmentPayload(const FiringAdjustment& adjustment);
std::vector<uint8_t> MakeFiringAdjustmentWithIndexPayload(const FiringAdjustmentWithIndex& adjustment);

// resolution above 1 → Error 1000.
std::vector<uint8_t> MakeWhiteSpecialAlignmentPayload(const WhiteSpecialAlignment& alignment);
std::vector<uint8_t> MakeWhiteSpecialAlignmentPayload(bool reset, uint8_t resolution, uint8_t tate, uint8_t yoko);

// resolution above 1, then ink_group above 2 → Error 1000.
std::vector<uint8_t> MakeHeadsAlignmentPayload(const HeadsAlignment& alignment);
std::vector<uint8_t> MakeHeadsAlignmentPayload(bool reset, uint8_t resolution, uint8_t inkGroup, uint8_t value);

std::vector<uint8_t> MakeCarriageRoundTripCorrectionPayload(const CarriageRoundTripCorrection& correction);
std::vector<uint8_t> MakeBeltPitchCorrectionPayload(const BeltPitchCorrection& correction);
std::vector<uint8_t> MakeBeltPitchCorrectionForRollPayload(const BeltPitchCorrectionForRoll& correction);
std::vector<uint8_t> MakeBeltPitchCorrectionForVok500Payload(const BeltPitchCorrectionForVok500& correction);
std::vector<uint8_t> MakeCarriageSpeedAdjustmentPayload(const CarriageSpeedAdjustment& adjustment);

// 3, 4 or 5 values from byte 0 of 8 zero bytes; 9 values from byte 0 of 16 zero bytes. Any other
// count → Error 1000.
std::vector<uint8_t> MakeBytePayload(std::span<const uint8_t> values);
std::vector<uint8_t> MakeBytePayload(std::initializer_list<uint8_t> values);

// The result code of an adjustment's result block; fewer than 16 bytes → Error 1006.
int32_t ExtractAdjustmentResult(std::span<const uint8_t> payload);

}  // namespace ZubBidi
