/*
 * Supplies the default rules that a ReaderProfile starts with: command length checks, the settings
 * keeper and the white plane's factor and divisor.
 */
#include "ReaderProfile.h"

#include <array>

#include "DensityFactor.h"
#include "ZkpFile.h"

namespace printfile {

std::span<const CommandCheck> DuviduCommandChecks() {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array<CommandCheck, 10> kChecks{{
      {4, 32, -37, "illegal platen command", -38, "incomplete platen command"},
      {5, 8, -40, "illegal print count command", -41, "incomplete print count command"},
      {8, 8, -43, "illegal head move mode command", -44, "incomplete head move mode command"},
      {11, 8, -49, "illegal compress command", -50, "incomplete compress command"},
      {43, 8, -102, "illegal with roll command", -103, "incomplete with roll command"},
      {44, 32, -92, "illegal driver settings2 command", -93, "incomplete driver settings2 command"},
      {45, 32, -92, "illegal driver settings command", -93, "incomplete driver settings command"},
      {51, 32, -100, "illegal driver settings command", -101, "incomplete driver settings command"},
      {86, 8, -46, "illegal LF command", -47, "incomplete LF command"},
      {144, 8, -98, "illegal FastMode command", -99, "incomplete FastMode command"},
  }};
  return kChecks;
}

// Reads up to p[21] without a length check; the entry for code 44 (0x2C) above asks for 32 bytes.
void KeepDuviduSettings2(CZkpFile& reader, const uint8_t* p) {
  reader.qualityMode = p[6];
  reader.cutSheetKind = p[14];
  reader.rollKind = p[16];
  reader.printQualityCode = p[17];
  reader.whiteInkVersion = p[21] == 254 ? 0 : p[21];
}

// Index 59 and those up to 0 skip the table and give 0.0, which leaves the plane unscaled.
double DuviduWhiteFactor(int densityIndex) {
  return densityIndex > 0 && densityIndex != 59 ? WhiteDensityFactor(densityIndex) : 0.0;
}

// The reader is unused but needed to match WhiteBoostDivisor.
double DuviduWhiteBoostDivisor(const CZkpFile& /*reader*/) { return 0.95; }

const ReaderProfile& DuviduReaderProfile() {
  // Built on the first call from the member defaults, then shared by every caller.
  static const ReaderProfile profile;
  return profile;
}

}  // namespace printfile
