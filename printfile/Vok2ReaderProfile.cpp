/*
 * Describes how Vok2 files differ for the shared CZkpFile reader, as one constant profile of
 * tables, flags and function pointers. The reader keeps only a pointer to the profile, so it is a
 * function-local static that outlives the readers using it.
 */
#include "Vok2ReaderProfile.h"

#include <array>

#include "DensityFactor.h"

namespace printfile {
namespace {

// The roll and fast-mode commands are not Vok2 commands: skipped as any unknown code.
constexpr std::array<uint16_t, 2> kUnknownCodes{43, 144};

// Codes 44 and 45 share the results -92 and -93, so only the message text tells which of the two
// commands failed.
constexpr std::array<CommandCheck, 8> kChecks{{
    {4, 32, -37, "illegal platen command", -38, "incomplete platen command"},
    {5, 8, -40, "illegal print count command", -41, "incomplete print count command"},
    {8, 8, -43, "illegal head move mode command", -44, "incomplete head move mode command"},
    {11, 8, -49, "illegal compress command", -50, "incomplete compress command"},
    {44, 32, -92, "illegal driver settings2 command", -93, "incomplete driver settings2 command"},
    {45, 32, -92, "illegal driver settings command", -93, "incomplete driver settings command"},
    {51, 32, -100, "illegal driver settings command", -101, "incomplete driver settings command"},
    {86, 8, -46, "illegal LF command", -47, "incomplete LF command"},
}};

}  // namespace

// The payload must hold at least 22 bytes.
void KeepVok2Settings2(CZkpFile& reader, const uint8_t* p) { reader.whiteInkVersion = p[21] == 254 ? 0 : p[21]; }

double Vok2WhiteFactor(int densityIndex) {
  return densityIndex >= 1 && densityIndex <= 12 ? WhiteDensityFactor(densityIndex) : 0.0;
}

const ReaderProfile& Vok2ReaderProfile() {
  // whiteModes is a bit mask indexed by mode: 1u << 2 makes WhiteInMode true for mode 2 alone. The
  // null markExtension makes HasMarkExtension return false, so isZkx2 stays 0.
  static const ReaderProfile profile{
      .unknownCodes = kUnknownCodes,
      .commandChecks = kChecks,
      .keepSettings2 = &KeepVok2Settings2,
      .planesInHeaderOnlyRead = true,
      .resolutionCodeFromResolution = false,
      .byte10 = Byte10Rule::kColourSection,
      .whiteFactor = &Vok2WhiteFactor,
      .whiteModes = 1u << 2,
      .qualityModeAtReset = 0,
      .markExtension = nullptr,
  };
  return profile;
}

}  // namespace printfile
