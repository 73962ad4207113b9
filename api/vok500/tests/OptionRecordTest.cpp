// The record's layout as application software fills it: every field at the offset the model's
// documentation gives (written here, not taken from the struct), and the default record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "OptionRecord.h"

namespace vok500 {
namespace {

// One expected field. The reader goes through the struct member by name, while offset and size are
// plain numbers, so the test can place bytes without the struct and see whether the member picks
// them up.
struct FieldAt {
  const char* name;
  size_t offset;
  size_t size;
  std::function<uint64_t(const PrintOption&)> read;
};

// The inner cast keeps signed fields to 32 bits. Without it, 0x8C4B2A17 in an int such as
// iCyanBalance would be negative and widen to 0xFFFFFFFF8C4B2A17, which no longer equals the
// unsigned value written.
#define READ(field) [](const PrintOption& r) { return static_cast<uint64_t>(static_cast<uint32_t>(r.field)); }
// Text fields are judged by their first byte alone; the cast to uint8_t stops a signed char from
// widening as a negative number.
#define READ_TEXT(field) [](const PrintOption& r) { return static_cast<uint64_t>(static_cast<uint8_t>(r.field[0])); }

// The rows are in record order without gaps: each offset is the previous offset plus the previous
// size. One-byte fields therefore push four-byte ones off their natural alignment, as with
// bFastMode at 407 (406 + 1), and the struct has to be packed to match.
const std::vector<FieldAt> kLayout = {
    {"szFileName", 0, 260, READ_TEXT(szFileName)},
    {"uiCopies", 260, 4, READ(uiCopies)},
    {"szJobName", 264, 128, READ_TEXT(szJobName)},
    {"byPrintMethod", 392, 1, READ(byPrintMethod)},
    {"byPlatenSize", 393, 1, READ(byPlatenSize)},
    {"byInk", 394, 1, READ(byInk)},
    {"byResolution", 395, 1, READ(byResolution)},
    {"bEcoMode", 396, 4, READ(bEcoMode)},
    {"byQuality", 400, 1, READ(byQuality)},
    {"byInkVolume", 401, 1, READ(byInkVolume)},
    {"byDoublePrint", 402, 1, READ(byDoublePrint)},
    {"byHighlight", 403, 1, READ(byHighlight)},
    {"byMask", 404, 1, READ(byMask)},
    {"byWhiteEnhance", 405, 1, READ(byWhiteEnhance)},
    {"byWhiteEnhanceNonBleed", 406, 1, READ(byWhiteEnhanceNonBleed)},
    {"bFastMode", 407, 4, READ(bFastMode)},
    {"bDivide", 411, 4, READ(bDivide)},
    {"byDivideSpan", 415, 1, READ(byDivideSpan)},
    {"bPause", 416, 4, READ(bPause)},
    {"byPauseSpan", 420, 1, READ(byPauseSpan)},
    {"bMaterialBlack", 421, 4, READ(bMaterialBlack)},
    {"bMultiple", 425, 4, READ(bMultiple)},
    {"bTransColor", 429, 4, READ(bTransColor)},
    {"colorTrans", 433, 4, READ(colorTrans)},
    {"byTolerance", 437, 1, READ(byTolerance)},
    {"byMinWhite", 438, 1, READ(byMinWhite)},
    {"byChoke", 439, 1, READ(byChoke)},
    {"bBleedReduce", 440, 4, READ(bBleedReduce)},
    {"bySaturation", 444, 1, READ(bySaturation)},
    {"byBrightness", 445, 1, READ(byBrightness)},
    {"byContrast", 446, 1, READ(byContrast)},
    {"iCyanBalance", 447, 4, READ(iCyanBalance)},
    {"iMagentaBalance", 451, 4, READ(iMagentaBalance)},
    {"iYellowBalance", 455, 4, READ(iYellowBalance)},
    {"iBlackBalance", 459, 4, READ(iBlackBalance)},
    {"bUniDirection", 463, 4, READ(bUniDirection)},
    {"bConvICC", 467, 4, READ(bConvICC)},
    {"byTransLayer", 471, 1, READ(byTransLayer)},
    {"szTransFile", 472, 260, READ_TEXT(szTransFile)},
    {"uiReserved1", 732, 4, READ(uiReserved1)},
    {"uiReserved2", 736, 4, READ(uiReserved2)},
    {"uiReserved3", 740, 4, READ(uiReserved3)},
    {"uiReserved4", 744, 4, READ(uiReserved4)},
};

#undef READ
#undef READ_TEXT

TEST(Vok500OptionRecord, EveryFieldReadsTheBytesAtItsOffset) {
  // The last field starts at 744 and takes 4 bytes, so 748 leaves no room for padding at the end.
  static_assert(sizeof(PrintOption) == 748);
  // A row dropped from the table would otherwise go unnoticed, as the loop tests just what is
  // listed.
  ASSERT_EQ(kLayout.size(), 43u);
  for (const FieldAt& field : kLayout) {
    SCOPED_TRACE(field.name);
    // A value whose bytes all differ, so a field one byte off or of the wrong width reads another.
    const uint32_t value = field.size == 1 ? 0xA5 : 0x8C4B2A17;
    // Only the field under test is non-zero. On a little-endian machine a four-byte member placed
    // one byte too late would read 0x008C4B2A instead of 0x8C4B2A17.
    std::vector<uint8_t> bytes(sizeof(PrintOption), 0);
    // A one-byte field gets the low byte 0xA5, which comes first in little-endian order. Text
    // fields also receive four bytes.
    std::memcpy(bytes.data() + field.offset, &value, field.size == 1 ? 1 : 4);
    PrintOption record;
    std::memcpy(&record, bytes.data(), sizeof record);
    // For text the expected value is 0x17, the lowest byte of the pattern and so the first one in
    // memory.
    EXPECT_EQ(field.read(record), field.size == 260 || field.size == 128 ? 0x17u : value);
    // The JSON form's table names the same bytes.
    const OptionField* named = FindOptionField(field.name);
    // The two lines below dereference the result, so an unknown name has to end the test here.
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->offset, field.offset);
    EXPECT_EQ(named->size, field.size);
  }
}

// Values wider than a byte are listed by their non-zero bytes in little-endian order: the single 1
// at 260 makes uiCopies 1, and 0xFF at 433 to 435 with 0 at 436 makes colorTrans 0x00FFFFFF.
TEST(Vok500OptionRecord, DefaultRecordHoldsTheDefaultsAndZerosElsewhere) {
  // offset -> byte; every other byte of the record is 0.
  const std::vector<std::pair<size_t, uint8_t>> expected = {
      {260, 1},    {393, 7},    {394, 2},    {395, 1},  {400, 1},  {401, 10}, {402, 1},  {403, 5},  {404, 3},
      {415, 20},   {420, 20},   {433, 0xFF}, {434, 0xFF}, {435, 0xFF}, {437, 30}, {438, 1}, {439, 2}, {440, 1},
      {444, 5},    {445, 5},    {446, 5},
  };
  const PrintOption record = DefaultPrintOption();
  std::vector<uint8_t> want(sizeof record, 0);
  for (const auto& [offset, byte] : expected) want[offset] = byte;
  std::vector<uint8_t> got(sizeof record);
  // Copying the record out as raw bytes lets the comparison cover every position, including those
  // of fields whose default is zero.
  std::memcpy(got.data(), &record, sizeof record);
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace vok500
