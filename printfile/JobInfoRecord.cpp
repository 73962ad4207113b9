// Filling the job-information record from a parsed print file.
#include "JobInfoRecord.h"

#include <cstddef>
#include <cstring>
#include <ctime>
#include <string_view>

#include "ZkpFile.h"
#include "platform/TextConversion.h"

namespace printfile {
namespace {

// Packed fields are written through byte offsets: a reference to a misaligned integer is not
// allowed. Multi-byte values are stored little-endian.
void Put32(JobInfoRecord& record, size_t offset, int64_t value) {
  // The conversion keeps the low 32 bits, so a negative value is stored in two's complement: -2
  // becomes FE FF FF FF. The 64-bit parameter takes both the signed fields and the unsigned
  // transColor unchanged.
  const uint32_t bits = static_cast<uint32_t>(value);
  auto* bytes = reinterpret_cast<uint8_t*>(&record) + offset;
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}
// Only the low eight bits are kept: 300 would be stored as 44.
void Put8(JobInfoRecord& record, size_t offset, int value) {
  reinterpret_cast<uint8_t*>(&record)[offset] = static_cast<uint8_t>(value);
}

// Copies a NUL-terminated text into a fixed field with its NUL, cut so that no UTF-8 character is
// split; bytes that are not UTF-8 are kept as they are.
template <size_t N>
void PutText(char (&field)[N], const char* text, size_t textCapacity) {
  // The search for the NUL stops at the source's capacity, so an unterminated source is not read
  // past its end.
  const std::string_view whole(text, strnlen(text, textCapacity));
  // One byte stays free for the NUL: the 128-byte job name holds at most 127 bytes of text.
  const size_t length = platform::Utf8SafePrefixLength(whole, N - 1);
  std::memcpy(field, whole.data(), length);
  field[length] = '\0';
}

int Flag(bool value) { return value ? 1 : 0; }

// Kind 254 counts as "no roll" for the record's fastWhitePrint and multiPass flags. PrintingMethod
// and PrintTimeFactor compare with 0 alone.
bool RollIsOffOrSheet(int rollKind) { return rollKind == 0 || rollKind == 254; }

// The high four bits are tested first, so a set of 0 also gives 1. For example, 0x0F gives 1, 0xFF
// gives 2, and 0xF0 gives 0 or 3 depending on blackOnly.
int InkSelection(const CZkpFile& reader) {
  if ((reader.inkSet & 0xF0) == 0) return 1;  // white ink only
  if ((reader.inkSet & 0x0F) != 0) return 2;  // colour and white
  return reader.blackOnly != 0 ? 3 : 0;       // black ink only, colour ink only
}

// Codes 2 to 4 pass through and 0 becomes 1; any other code, 1 included, becomes 0.
int PrintQuality(int code) {
  switch (code) {
    case 4:
    case 3:
    case 2: return code;
    case 0: return 1;
    default: return 0;
  }
}

int PrintingMethod(const CZkpFile& reader) {
  // Cut-sheet kind 2 wins over a roll setting, as it does in PrintTimeFactor.
  if (reader.cutSheetKind == 2) return 2;
  return reader.rollKind != 0 ? 1 : 0;
}

}  // namespace

// The result is base time x factor x 10 / divisor. A roll job uses 10 and 6 and ignores the
// density: base 12 gives 120 x 10 / 6 = 200, shown as 2.00. Other jobs divide by 4 and take the
// factor from the density: index 60 with base 10 gives 140 x 10 / 4 = 350.
int32_t PrintTimeFactor(const CZkpFile& reader) {
  const bool roll = reader.rollKind != 0 && reader.cutSheetKind != 2;
  int64_t factor = 10;
  int64_t divisor = 6;
  if (!roll) {
    divisor = 4;
    switch (reader.densityIndex) {
      case 35: factor = 12; break;  // '#'
      case 60: factor = 14; break;  // '<'
      case 59: factor = 15; break;  // ';'
      default: factor = 10; break;
    }
  }
  // With multi-pass the first 8 units of the base count at factor 10 (the 80) and only the rest at
  // the density's factor: factor 12 and base 20 give 12 x 12 + 80 = 224 instead of 240. At factor
  // 10 both forms are equal.
  int64_t value = reader.multiPass != 0 ? factor * (reader.printTimeBase - 8) + 80 : factor * reader.printTimeBase;
  if (reader.uniDirection != 0) value *= 2;
  if (reader.fastWhitePrintMode != 0 && reader.rollKind == 0 && reader.cutSheetKind != 2) {
    // The cast drops the fraction, so 225 becomes 202.
    value = static_cast<int64_t>(static_cast<double>(value) * 0.9);
  }
  // Multiplying before dividing keeps the hundredths: 225 gives 2250 / 4 = 562, where dividing
  // first would give 560.
  return static_cast<int32_t>(value * 10 / divisor);
}

void FillJobInfoRecord(const CZkpFile& reader, JobInfoRecord& record) {
  // Clearing first also zeroes the bytes behind each text's NUL, so nothing left in the caller's
  // memory stays in the record.
  std::memset(&record, 0, sizeof record);
  PutText(record.jobName, reader.jobName, sizeof reader.jobName);
  // A null time leaves the field empty. A four-digit year needs 17 of the 20 bytes, NUL included.
  if (reader.jobTime != nullptr) {
    // A date that does not fit leaves the field empty rather than cut.
    if (std::strftime(record.jobTime, sizeof record.jobTime, "%d/%m/%Y %H:%M", reader.jobTime) == 0) {
      // After a result of 0 the array's contents are unspecified, so the terminator has to be put
      // back.
      record.jobTime[0] = '\0';
    }
  }
  Put8(record, offsetof(JobInfoRecord, printingMethod), PrintingMethod(reader));
  PutText(record.platenName, reader.platenName, sizeof reader.platenName);
  Put8(record, offsetof(JobInfoRecord, inkSelection), InkSelection(reader));
  Put8(record, offsetof(JobInfoRecord, whiteInkVersion), reader.whiteInkVersion);
  Put32(record, offsetof(JobInfoRecord, ecoMode), Flag(reader.ecoMode != 0));
  Put8(record, offsetof(JobInfoRecord, printQuality), PrintQuality(reader.printQualityCode));
  Put8(record, offsetof(JobInfoRecord, resolutionCode), reader.resolutionCode);
  Put8(record, offsetof(JobInfoRecord, highlight), reader.highlight);
  Put8(record, offsetof(JobInfoRecord, mask), reader.mask);
  Put8(record, offsetof(JobInfoRecord, colorInkVolume), reader.colorInkVolume);
  Put8(record, offsetof(JobInfoRecord, doublePrinting), reader.doublePrinting);
  Put32(record, offsetof(JobInfoRecord, printTimeFactor), PrintTimeFactor(reader));
  Put32(record, offsetof(JobInfoRecord, whiteness), reader.whiteness);
  // This needs cut-sheet kind 0 exactly, and it is a separate test from the one that applies the
  // 0.9 in PrintTimeFactor; changing one does not change the other.
  Put32(record, offsetof(JobInfoRecord, fastWhitePrint),
      Flag(reader.fastWhitePrintMode != 0 && RollIsOffOrSheet(reader.rollKind) && reader.cutSheetKind == 0));
  Put32(record, offsetof(JobInfoRecord, twoLayerWhite), Flag(reader.twoLayerWhite != 0));
  Put8(record, offsetof(JobInfoRecord, twoLayerWhiteInterval), reader.twoLayerWhiteInterval);
  Put32(record, offsetof(JobInfoRecord, whiteColorPause), Flag(reader.whiteColorPause != 0));
  Put8(record, offsetof(JobInfoRecord, whiteColorPauseInterval), reader.whiteColorPauseInterval);
  Put32(record, offsetof(JobInfoRecord, blackBackground), Flag(reader.blackBackground == 0));
  Put32(record, offsetof(JobInfoRecord, multiPass), Flag(reader.multiPass > 1 && RollIsOffOrSheet(reader.rollKind)));
  Put32(record, offsetof(JobInfoRecord, transColorOn), Flag(reader.transColorOn != 0));
  Put32(record, offsetof(JobInfoRecord, transColor), reader.transColor);
  Put8(record, offsetof(JobInfoRecord, tolerance), reader.tolerance);
  Put8(record, offsetof(JobInfoRecord, minWhiteness), reader.minWhiteness);
  Put8(record, offsetof(JobInfoRecord, chokeWidth), reader.chokeWidth);
  Put8(record, offsetof(JobInfoRecord, saturation), reader.saturation);
  Put8(record, offsetof(JobInfoRecord, brightness), reader.brightness);
  Put8(record, offsetof(JobInfoRecord, contrast), reader.contrast);
  Put32(record, offsetof(JobInfoRecord, cyanBalance), reader.cyanBalance);
  Put32(record, offsetof(JobInfoRecord, magentaBalance), reader.magentaBalance);
  Put32(record, offsetof(JobInfoRecord, yellowBalance), reader.yellowBalance);
  Put32(record, offsetof(JobInfoRecord, blackBalance), reader.blackBalance);
  Put32(record, offsetof(JobInfoRecord, uniDirection), Flag(reader.uniDirection != 0));
  Put32(record, offsetof(JobInfoRecord, colorInkAmount), reader.colorInkAmount);
  Put32(record, offsetof(JobInfoRecord, whiteInkAmount), reader.whiteInkAmount);
  Put32(record, offsetof(JobInfoRecord, printCount), reader.printCount);
}

}  // namespace printfile
