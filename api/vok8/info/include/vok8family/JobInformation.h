// The job information of a saved print file for the Vok8-family libraries: the record a build
// hands to applications, described as the values it holds and their offsets, and the export body
// that reads the file with the build's reader, fills the record and writes the preview picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "ExtraInkFold.h"
#include "ReaderBuild.h"

namespace vok8family {

class CZkpFile;

// A value of the record, taken from what the reader kept. "Driver n" is byte n of the driver
// settings, "settings2 n" byte n of the driver settings2; the width is the field's.
enum class InfoField : uint8_t {
  kJobName,            // 128 bytes of text
  kDate,               // 20 bytes: the driver settings' time stamp in local time, "%d/%m/%Y %H:%M"
  kPlatenName,         // 8 bytes of text
  kPrintMethod,        // 2 for DTF cut sheet, 1 for a roll (settings2 16 neither 0 nor 254), else 0
  kSettings2Byte14,    // as it stands
  kPlatenHeightGiven,  // 32-bit flag
  kPlatenHeight,
  kInkSet,             // 1 white only, 2 colour and white, 3 black only, 0 colour only
  kInkSetBit4,         // the Vok8e rule, by bit 4 of the ink byte (4 neither colour group nor white)
  kSubInkCodeTwo,      // 1 when bits 7-5 of the ink byte are 0, 1, 0
  kSettings2Byte15,    // bytes 15 and 18-21 read 254 as 0
  kSettings2Byte18,
  kSettings2Byte19,
  kSettings2Byte20,
  kSettings2Byte21,
  kSettings2Byte7,     // signed, widened to 32 bits
  kSettings2Byte8,
  kEcoMode,            // 32-bit flag of driver 30 bit 1
  kDriver30Bit2,       // 32-bit flag
  kResolutionCode,
  kHighlight,          // driver 15
  kMask,               // driver 13
  kInkVolume,          // driver 8
  kDoublePrinting,
  kScaledSettingValue,  // 32 bits
  kWhiteness,          // driver 23-24, big-endian, 32 bits
  kTwoLayerWhite,      // 32-bit flag
  kTwoLayerInterval,
  kPause,              // 32-bit flag
  kPauseInterval,
  kBlackBackground,    // 32-bit flag: driver 11 is 0
  kMultiplePass,       // 32-bit flag: the multiple-pass value above 1
  kTransparentOn,      // 32-bit flag: driver 16
  kTransparentColour,  // 0x00BBGGRR of driver 17-19
  kTolerance,          // driver 20
  kMinWhiteness,       // driver 29
  kChoke,              // driver 21
  kSaturation,         // driver 6
  kBrightness,         // driver 28
  kContrast,           // driver 7
  kCyanBalance,        // driver 25, signed, 32 bits
  kMagentaBalance,     // driver 26
  kYellowBalance,      // driver 27
  kBlackBalance,       // driver 31
  kUniDirection,       // 32-bit flag: driver 10
  kColourInk,          // 32 bits, 1/100 cc
  kWhiteInk,
  kExtraInk,           // command 0xA6
  kSecondExtraInk,     // command 0xA7
  kPrintCount,         // 32 bits
};

// Bytes a field takes in a record.
constexpr size_t InfoFieldWidth(InfoField field) {
  switch (field) {
    case InfoField::kJobName: return 128;
    case InfoField::kDate: return 20;
    case InfoField::kPlatenName: return 8;
    case InfoField::kPlatenHeightGiven:
    case InfoField::kSettings2Byte7:
    case InfoField::kSettings2Byte8:
    case InfoField::kEcoMode:
    case InfoField::kDriver30Bit2:
    case InfoField::kScaledSettingValue:
    case InfoField::kWhiteness:
    case InfoField::kTwoLayerWhite:
    case InfoField::kPause:
    case InfoField::kBlackBackground:
    case InfoField::kMultiplePass:
    case InfoField::kTransparentOn:
    case InfoField::kTransparentColour:
    case InfoField::kCyanBalance:
    case InfoField::kMagentaBalance:
    case InfoField::kYellowBalance:
    case InfoField::kBlackBalance:
    case InfoField::kUniDirection:
    case InfoField::kColourInk:
    case InfoField::kWhiteInk:
    case InfoField::kExtraInk:
    case InfoField::kSecondExtraInk:
    case InfoField::kPrintCount: return 4;
    default: return 1;
  }
}

struct InfoFieldAt {
  uint16_t offset;
  InfoField field;
};

// True when the fields follow each other without a gap or an overlap from offset 0 and end at
// `recordSize`: a table that passes cannot write outside its record.
constexpr bool FieldsTileRecord(std::span<const InfoFieldAt> fields, size_t recordSize) {
  size_t next = 0;
  for (const InfoFieldAt& at : fields) {
    if (at.offset != next) return false;
    next = at.offset + InfoFieldWidth(at.field);
  }
  return next == recordSize;
}

// What a build's job information is: its reader, its record and how its preview treats the extra
// inks.
struct JobInfoBuild {
  const ReaderBuild& (*reader)() = &Vok8ReaderBuild;
  size_t recordSize = 0;
  std::span<const InfoFieldAt> fields;
  PreviewInks previewInks;
};

// The records of the three builds: 245, 263 and 251 bytes.
inline constexpr size_t kVok8JobInfoSize = 245;
inline constexpr size_t kExtraColourJobInfoSize = 263;
inline constexpr size_t kVok8eJobInfoSize = 251;
const JobInfoBuild& Vok8JobInfoBuild();
const JobInfoBuild& ExtraColourJobInfoBuild();
const JobInfoBuild& Vok8eJobInfoBuild();

// Clears the build's record and fills it from a parsed reader; multi-byte values little-endian.
void FillJobInfo(const CZkpFile& reader, const JobInfoBuild& build, uint8_t* record);

// The colour drawn behind the preview: the reader's (0xFFFFFF for a job without white planes, else
// 0), or the transparent colour when the job prints white and driver 16 turns it on.
uint32_t JobInfoBackground(const CZkpFile& reader, uint32_t readerBackground);

// The export body: reads `path`, fills `record` (of the build's size) and writes the picture to
// `png` when it is given, at the size `size` asks for (low 32 bits width, high 32 bits height, 0
// for the preview's own). On -2201 the reader's failure text replaces the text of `path`, never
// longer than that text was. Returns 0, -2201, -2202, -2303, -2304 or -2305.
int ExtractData(char16_t* path, void* record, const char16_t* png, uint64_t size, const JobInfoBuild& build);

}  // namespace vok8family
