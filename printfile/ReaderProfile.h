// What a model build of the print-file reader CZkpFile does differently from DuviduApi's: the
// reader is made with a profile, and every field defaults to DuviduApi's rule.
#pragma once

#include <cstdint>
#include <span>

namespace printfile {

class CZkpFile;

// The length check of a fixed-length "##" command: a payload of another length gives the illegal
// code and text, a file ending inside the payload the incomplete code and text.
struct CommandCheck {
  uint16_t code;
  uint32_t length;
  int illegalCode;
  const char* illegalText;
  int incompleteCode;
  const char* incompleteText;
};

// DuviduApi's length checks.
std::span<const CommandCheck> DuviduCommandChecks();

// Takes what a build keeps of a 32-byte settings payload into the reader.
using SettingsKeeper = void (*)(CZkpFile& reader, const uint8_t* payload);
// DuviduApi's keeper of the driver settings2 command (0x2C): bytes 6, 14, 16, 17 and 21.
void KeepDuviduSettings2(CZkpFile& reader, const uint8_t* payload);

// When a graphics start's byte 10 becomes the reader's multiple-pass value.
enum class Byte10Rule {
  kDuvidu,         // ink set below 16 or a colour section; 2 at quality 0 and 10 at quality 2 read as 0
  kColourSection,  // every section with colour (byte 0 set), as it stands
};

// The factor of a section's density index on its white plane at graphics end; 0 leaves the plane
// as it is (no factor and no cap).
using WhiteFactorRule = double (*)(int densityIndex);
// DuviduApi's: the density factor table for every index above 0 but 59.
double DuviduWhiteFactor(int densityIndex);

// The divisor of the white plane when the driver settings ask for more white.
using WhiteBoostDivisor = double (*)(const CZkpFile& reader);
double DuviduWhiteBoostDivisor(const CZkpFile& reader);  // 0.95

struct ReaderProfile {
  // Commands.
  std::span<const uint16_t> unknownCodes;  // skipped as codes the reader does not know
  std::span<const CommandCheck> commandChecks = DuviduCommandChecks();
  SettingsKeeper keepSettings2 = &KeepDuviduSettings2;
  bool platenInFractions = false;  // platen sizes as float inches, not whole inches

  // Graphics start.
  bool planesInHeaderOnlyRead = false;  // the planes are made also when only the header is read
  bool resolutionCodeFromResolution = true;  // the resolution code follows the section's resolution
  Byte10Rule byte10 = Byte10Rule::kDuvidu;

  // Graphics end.
  WhiteFactorRule whiteFactor = &DuviduWhiteFactor;
  WhiteBoostDivisor whiteBoostDivisor = &DuviduWhiteBoostDivisor;
  bool whiteBoostSinglePrecision = false;  // the division in float, as the build computes it
  uint16_t whiteBoostCap = 16384;

  // File modes whose white planes the combined page sums and the renderers draw.
  uint32_t whiteModes = (1u << 2) | (1u << 3);
  // Values Reset starts a parse with.
  int qualityModeAtReset = 1;
  int resolutionCodeAtReset = 0;  // what the resolution code reads until a graphics start
  // The file-name mark: the extension (with its '.') compared without regard to ASCII case; null
  // marks no file.
  const char16_t* markExtension = u".zkx2";
};

const ReaderProfile& DuviduReaderProfile();

}  // namespace printfile
