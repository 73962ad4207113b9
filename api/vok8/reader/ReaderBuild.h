// What the builds of the Vok8 family read differently, kept apart so that the family's build
// profile can hold it: the Vok8 build is the default, the extra-colour and Vok8e builds add colour
// channels, commands and a few rules.
#pragma once

#include <cstdint>
#include <span>

#include "ReaderProfile.h"

namespace vok8family {

// A raster record that draws into a colour channel beyond C, M, Y and K.
struct ExtraRaster {
  uint16_t code;
  uint32_t selector;  // colour channel 4..7
};

// The rule by which the resolution code follows a graphics start.
enum class ResolutionCodeRule {
  kEverySection,     // every graphics start sets it; settings2 byte 6 = 2 gives code 5
  kSectionsWithInk,  // only a graphics start with byte 0 or 1 set; no code 5
};

// How the scaled setting value starts from driver byte 14.
enum class SettingValueRule {
  kPlain,               // driver byte 14 as it stands
  kWhiteAdjustment,     // lowered by the adjustment of settings2 byte 18, ten times it added back
};

struct ReaderBuild {
  // Colour channels of a pixel when the ink byte has bit 5 or 6 set (the job carries extra inks);
  // other jobs have C, M, Y and K.
  uint32_t extraInkChannels = 4;
  // Fixed-length commands besides the Vok8 ones, and the extra raster records.
  std::span<const printfile::CommandCheck> extraChecks;
  std::span<const ExtraRaster> extraRasters;
  // Graphics start: whether the earlier entry's kind is compared through its low four bits when a
  // section's byte 11 is told apart as two-layer white or pause.
  bool entryKindLowNibble = false;
  ResolutionCodeRule resolutionCode = ResolutionCodeRule::kEverySection;
  int resolutionCodeAtReset = 0;
  // A multiple-pass count of 10 at settings2 byte 6 = 2 on a roll reads as 0, besides 2 at 0.
  bool multiplePassTenAtSecondQuality = true;
  // The composite's kind counts the white bit when the ink byte's high nibble is not 0 (false), or
  // only when its bit 4 is set (true).
  bool compositeWhiteNeedsBit4 = false;
  SettingValueRule settingValue = SettingValueRule::kPlain;
};

const ReaderBuild& Vok8ReaderBuild();
// Six channels: the two extra inks of records 0xAB and 0xAC (0xAD and 0xAE name channels 6 and 7).
const ReaderBuild& ExtraColourReaderBuild();
// Eight channels: records 0xAB, 0xAC, 0x93/0xAD and 0x94/0xAE, a second extra dot count.
const ReaderBuild& Vok8eReaderBuild();

}  // namespace vok8family
