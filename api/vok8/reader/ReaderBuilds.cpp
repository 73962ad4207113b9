// The reader builds of the three Vok8-family libraries.
#include <array>

#include "ReaderBuild.h"

namespace vok8family {
namespace {

using printfile::CommandCheck;

constexpr CommandCheck kExtraDotCount{0xA6, 40, -86, "illegal dot count command", -87, "incomplete dot count command"};
constexpr CommandCheck kSecondExtraDotCount{0xA7, 68, -86, "illegal dot count command", -87,
                                            "incomplete dot count command"};

// The builds below hold spans into these arrays, so the arrays need static storage that lasts as
// long as the builds.
constexpr std::array<CommandCheck, 1> kExtraColourChecks{kExtraDotCount};
constexpr std::array<CommandCheck, 2> kVok8eChecks{kExtraDotCount, kSecondExtraDotCount};

constexpr std::array<ExtraRaster, 4> kExtraColourRasters{{{0xAB, 4}, {0xAC, 5}, {0xAD, 6}, {0xAE, 7}}};
// Two codes may lead to one channel: 0x93 and 0xAD both draw into 6, 0x94 and 0xAE into 7.
constexpr std::array<ExtraRaster, 6> kVok8eRasters{{{0xAB, 4}, {0xAC, 5}, {0x93, 6}, {0xAD, 6}, {0x94, 7}, {0xAE, 7}}};

}  // namespace

const ReaderBuild& Vok8ReaderBuild() {
  static const ReaderBuild build{};
  return build;
}

// Fields not named here keep the defaults of ReaderBuild, so this build shares the Vok8 rules for
// resolution code, multiple pass and composite, and a changed default reaches it.
const ReaderBuild& ExtraColourReaderBuild() {
  static const ReaderBuild build{
      .extraInkChannels = 6,
      .extraChecks = kExtraColourChecks,
      .extraRasters = kExtraColourRasters,
      .entryKindLowNibble = true,
  };
  return build;
}

// Every field is given, so a changed default in ReaderBuild does not reach this build.
const ReaderBuild& Vok8eReaderBuild() {
  static const ReaderBuild build{
      .extraInkChannels = 8,
      .extraChecks = kVok8eChecks,
      .extraRasters = kVok8eRasters,
      .entryKindLowNibble = true,
      .resolutionCode = ResolutionCodeRule::kSectionsWithInk,
      .resolutionCodeAtReset = 1,
      .multiplePassTenAtSecondQuality = false,
      .compositeWhiteNeedsBit4 = true,
      .settingValue = SettingValueRule::kWhiteAdjustment,
  };
  return build;
}

}  // namespace vok8family
