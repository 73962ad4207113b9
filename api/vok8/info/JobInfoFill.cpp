// Filling a Vok8-family job-information record from a parsed reader, field by field of the build's
// table.
#include <cstring>
#include <ctime>
#include <string_view>

#include "Vok8ZkpFile.h"
#include "platform/TextConversion.h"
#include "vok8family/JobInformation.h"

namespace vok8family {
namespace {

// Settings2 bytes that read 254 as "not set".
uint8_t Settings2Value(const KeptSettings& kept, size_t at) { return kept.settings2[at] == 254 ? 0 : kept.settings2[at]; }

// Byte 14 is tested first, so a value of 2 there wins whatever byte 16 holds. Otherwise byte 16
// decides, with both 0 and 254 counting as no roll.
int PrintMethod(const KeptSettings& kept) {
  if (kept.settings2Byte14 == 2) return 2;
  return kept.settings2Byte16 != 0 && kept.settings2Byte16 != 254 ? 1 : 0;
}

// The high nibble is the colour side and the low nibble the white side. Ink byte 0x01 gives 1 and
// 0x11 gives 2. The driver 12 flag matters only when the low nibble is empty: 0x10 gives 3 with it
// and 0 without.
int InkSet(const KeptSettings& kept) {
  const uint8_t ink = kept.inkByte;
  if ((ink & 0xF0) == 0) return 1;
  if ((ink & 0x0F) != 0) return 2;
  return kept.driver12Bit1 ? 3 : 0;
}

// Bit 4 is the colour group, the low nibble the white planes.
int InkSetBit4(const KeptSettings& kept) {
  const uint8_t ink = kept.inkByte;
  const bool colour = (ink & 0x10) != 0;
  const bool white = (ink & 0x0F) != 0;
  if (colour && white) return 2;
  // Compares the whole byte, not just bit 4, so extra high bits rule out code 3: 0x50 with the
  // flag set falls through to 0 here, while InkSet returns 3 for it.
  if (ink == 0x10 && kept.driver12Bit1) return 3;
  if (colour) return 0;
  return white ? 1 : 4;
}

// The numeric value of a field that is not text.
int64_t ValueOf(InfoField field, const CZkpFile& reader) {
  const KeptSettings& k = reader.Kept();
  switch (field) {
    case InfoField::kPrintMethod: return PrintMethod(k);
    case InfoField::kSettings2Byte14: return k.settings2Byte14;
    case InfoField::kPlatenHeightGiven: return k.platenHeightGiven ? 1 : 0;
    case InfoField::kPlatenHeight: return k.platenHeightCode;
    case InfoField::kInkSet: return InkSet(k);
    case InfoField::kInkSetBit4: return InkSetBit4(k);
    // Bits 7 to 5 alone count: 0x51 masks to 0x40 and gives 1, 0x71 masks to 0x60 and gives 0.
    case InfoField::kSubInkCodeTwo: return (k.inkByte & 0xE0) == 0x40 ? 1 : 0;
    case InfoField::kSettings2Byte15: return Settings2Value(k, 15);
    case InfoField::kSettings2Byte18: return Settings2Value(k, 18);
    case InfoField::kSettings2Byte19: return Settings2Value(k, 19);
    case InfoField::kSettings2Byte20: return Settings2Value(k, 20);
    case InfoField::kSettings2Byte21: return k.settings2Byte21;
    // The int8_t cast makes the sign survive widening: a stored 0xFF becomes -1 and fills its four
    // record bytes with 0xFF, where an unsigned read would give 255.
    case InfoField::kSettings2Byte7: return static_cast<int8_t>(k.settings2[7]);
    case InfoField::kSettings2Byte8: return static_cast<int8_t>(k.settings2[8]);
    case InfoField::kEcoMode: return k.driver30Bit1 ? 1 : 0;
    case InfoField::kDriver30Bit2: return k.driver30Bit2 ? 1 : 0;
    case InfoField::kResolutionCode: return k.resolutionCode;
    case InfoField::kHighlight: return k.driver15;
    case InfoField::kMask: return k.driver13;
    case InfoField::kInkVolume: return k.driver8;
    case InfoField::kDoublePrinting: return k.doublePrintingLevel;
    case InfoField::kScaledSettingValue: return reader.ScaledSettingValue();
    case InfoField::kWhiteness: return k.driver23to24;
    case InfoField::kTwoLayerWhite: return k.twoLayerWhite != 0 ? 1 : 0;
    case InfoField::kTwoLayerInterval: return k.twoLayerInterval;
    case InfoField::kPause: return k.pauseValue != 0 ? 1 : 0;
    case InfoField::kPauseInterval: return k.pauseInterval;
    // Inverted on purpose of the record's meaning: a driver byte of 0 reports 1, and any other
    // value reports 0.
    case InfoField::kBlackBackground: return k.driver11 == 0 ? 1 : 0;
    case InfoField::kMultiplePass: return k.multiplePass > 1 ? 1 : 0;
    case InfoField::kTransparentOn: return k.driver16 != 0 ? 1 : 0;
    case InfoField::kTransparentColour: return k.backgroundColour;
    case InfoField::kTolerance: return k.driver20;
    case InfoField::kMinWhiteness: return k.driver29;
    case InfoField::kChoke: return k.driver21;
    case InfoField::kSaturation: return k.driver6;
    case InfoField::kBrightness: return k.driver28;
    case InfoField::kContrast: return k.driver7;
    case InfoField::kCyanBalance: return k.driver25;
    case InfoField::kMagentaBalance: return k.driver26;
    case InfoField::kYellowBalance: return k.driver27;
    case InfoField::kBlackBalance: return k.driver31;
    case InfoField::kUniDirection: return k.driver10 != 0 ? 1 : 0;
    case InfoField::kColourInk: return k.colourInkAmount;
    case InfoField::kWhiteInk: return k.whiteInkAmount;
    case InfoField::kExtraInk: return k.extraInkAmount;
    case InfoField::kSecondExtraInk: return k.secondExtraInkAmount;
    case InfoField::kPrintCount: return k.printCount;
    // FillJobInfo handles these three before it calls ValueOf. They are listed in place of a
    // default label so that a compiler's switch warning can point out a new InfoField without a
    // case.
    case InfoField::kJobName:
    case InfoField::kDate:
    case InfoField::kPlatenName: break;
  }
  return 0;
}

// A NUL-terminated text into a field with its NUL, cut to the field less one byte so that no UTF-8
// character is split.
void PutText(uint8_t* field, size_t width, const char* text, size_t textCapacity) {
  // strnlen stops at the source array's size, so a name that fills its array without a NUL is not
  // read past the end.
  const std::string_view whole(text, strnlen(text, textCapacity));
  // For the 8-byte platen name the limit is 7: five ASCII letters and a three-byte character make
  // 8 bytes, so the text is cut to 5 and the NUL goes to index 5.
  const size_t length = platform::Utf8SafePrefixLength(whole, width - 1);
  std::memcpy(field, whole.data(), length);
  field[length] = '\0';
}

void PutDate(uint8_t* field, size_t width, const KeptSettings& kept) {
  // Without a driver settings command there is no time stamp; a date that does not fit stays empty.
  if (!kept.hasTimeStamp) return;
  char* out = reinterpret_cast<char*>(field);
  // The usual text is 16 characters and a NUL, within the 20 bytes. When strftime returns 0 the
  // buffer contents are unspecified, hence the explicit empty string.
  if (std::strftime(out, width, "%d/%m/%Y %H:%M", &kept.timeStamp) == 0) out[0] = '\0';
}

}  // namespace

void FillJobInfo(const CZkpFile& reader, const JobInfoBuild& build, uint8_t* record) {
  // Needed because PutText leaves the bytes after its NUL alone and PutDate may write nothing;
  // without it the caller's old bytes would stay in the record. The caller must supply at least
  // recordSize bytes.
  std::memset(record, 0, build.recordSize);
  const KeptSettings& kept = reader.Kept();
  for (const InfoFieldAt& at : build.fields) {
    uint8_t* field = record + at.offset;
    const size_t width = InfoFieldWidth(at.field);
    switch (at.field) {
      case InfoField::kJobName: PutText(field, width, kept.jobName, sizeof kept.jobName); break;
      case InfoField::kPlatenName: PutText(field, width, kept.platenName, sizeof kept.platenName); break;
      case InfoField::kDate: PutDate(field, width, kept); break;
      default: {
        const auto bits = static_cast<uint32_t>(ValueOf(at.field, reader));
        // Writes byte by byte, lowest first, so the layout does not depend on the host's byte
        // order or on alignment, which odd offsets such as 157 lack. A value of 600 (0x258) in a
        // four-byte field becomes 58 02 00 00; a one-byte field keeps only the low 8 bits.
        for (size_t i = 0; i < width; ++i) field[i] = static_cast<uint8_t>(bits >> (8 * i));
      }
    }
  }
}

}  // namespace vok8family
