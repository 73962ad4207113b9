// The option rules of the Vok8 family on a build's profile: the check every export runs first, the
// normalisation that clears what the print method, ink and resolution make meaningless, the pass
// count, print time and whiteness figures, and the records the image-processing library is opened
// with.
#pragma once

#include <cstdint>
#include <span>

#include "vok8family/Build.h"
#include "vok8family/Options.h"

namespace vok8family {

inline constexpr uint8_t kMethodDtg = 0;
inline constexpr uint8_t kMethodDtfCutSheet = 2;

inline constexpr uint8_t kInkColour = 0;
inline constexpr uint8_t kInkWhite = 1;
inline constexpr uint8_t kInkColourAndWhite = 2;
inline constexpr uint8_t kInkBlack = 3;

// uiReserved1 bits.
inline constexpr uint32_t kWideChokeBit = 0x10000;
inline constexpr uint32_t kWhiteAsDtfBit = 0x20000;
inline constexpr uint32_t kDtgOnlyBit = 0x40000;

// "SetupMode" bits.
inline constexpr uint32_t kSetupResolutionZero = 0x1;
inline constexpr uint32_t kSetupMinWhiteZero = 0x2;
inline constexpr uint32_t kSetupSlowHq = 0x4;

// The check's codes, the same in every build.
enum OptionCode : int32_t {
  kFileIsFolder = -1101,
  kCopies = -1102,
  kPlaten = -1105,
  kInk = -1106,
  kResolution = -1107,
  kHighlight = -1108,
  kMask = -1109,
  kInkVolume = -1110,
  kDoublePrint = -1111,
  kTolerance = -1116,
  kMinWhite = -1117,
  kChoke = -1118,
  kSaturation = -1120,
  kBrightness = -1121,
  kContrast = -1122,
  kCyanBalance = -1123,
  kMagentaBalance = -1124,
  kYellowBalance = -1125,
  kTransLayer = -1127,
  kBlackBalance = -1133,
  kPauseSpan = -1135,
  kDivideSpan = -1137,
  kPlatenHeight = -1139,
  // Only records with the extra orange and green inks.
  kExtraColor = -1140,
  kColorMode = -1141,
  kOrangeBalance = -1142,
  kGreenBalance = -1143,
  // Only records with the white enhance and the finishing fluid.
  kWhiteEnhance = -1147,
  kPrintMethod = -1148,
  kWhiteEnhanceNonBleed = -1149,
  kFFVolume = -1150,
  kWhiteInkVersion = -1151,
};

bool UsesWhite(const Options& options);
// Colour ink is used: colour only, or colour and white.
bool UsesColour(const Options& options);

// 0 or the first failing test's code. Reads the output and transfer files named in the record and
// the build's "SetupMode" at every call; changes nothing.
int32_t CheckOptions(const Build& build, const Options& options);
void NormalizeOptions(const Build& build, Options& options);
int32_t CountPrintPasses(const Build& build, Options options);
int32_t CalcWhitenessPercent(const Build& build, const Options& options);
// Hundredths of the time of four passes; reads the build's "SetupMode".
int32_t CalcPrintTimeFactor(const Build& build, const Options& options);

// Each fills exactly the build's size of its record: `block` the white-ink block, `descriptor`
// the job descriptor, `params` the parameter block (cleared from the build's clearing offset on,
// the host block last). `fileOutput`: the printer's port class is file output.
void FillImageParams(const Build& build, const Options& options, std::span<uint8_t> block);
void FillPlatenParams(const Build& build, const Options& options, std::span<uint8_t> descriptor);
void FillDriverParams(const Build& build, const Options& options, bool fileOutput, std::span<uint8_t> params);

}  // namespace vok8family
