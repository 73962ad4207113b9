// The private device-mode record against its two published tables: every field's offset and
// default, and every override's offset. The expected numbers are written here from the tables,
// never taken from the struct.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "driver/OemPrivateDevmode.h"

namespace {

using driver::OemOverrideBlock;
using driver::OemPrivateDevmode;

// One row of the record's table. The test compares `actual` with `offset`, then reads `width`
// bytes at `offset` in a copy of the default record and compares them with `defaultValue`. The
// "header" and "reserved" rows carry the same literal in both offset places, so for them only the
// default is really tested.
struct FieldRow {
  const char* name;
  size_t actual;     // offsetof in the struct
  size_t offset;     // from the table
  size_t width;      // bytes
  uint64_t defaultValue;
};

// A macro because offsetof needs the field's name as a token; the same token, turned into text,
// labels a failure.
#define ROW(field, offset, width, value) FieldRow{#field, offsetof(OemPrivateDevmode, field), offset, width, value}

const std::vector<FieldRow>& FieldTable() {
  static const std::vector<FieldRow> rows = {
      FieldRow{"header size", 0, 0, 4, 2512},
      FieldRow{"header signature", 4, 4, 4, 0x4D534654},
      FieldRow{"header version", 8, 8, 4, 1},
      ROW(iContrast, 272, 4, 5),
      ROW(iInkVolumeCut, 276, 4, 0),
      ROW(bInkVolumeLocked, 280, 4, 0),
      ROW(bUniDirection, 284, 4, 0),
      ROW(iSaturation, 288, 4, 5),
      ROW(iBrightness, 292, 4, 5),
      ROW(bMaterialBlack, 296, 4, 0),
      ROW(iTransColorIndex, 300, 4, 0),
      ROW(colorTrans, 304, 4, 0),
      ROW(colorCustomTrans, 308, 4, 0),
      ROW(bHasCustomTrans, 312, 4, 0),
      ROW(bCustomTransSelected, 316, 4, 0),
      ROW(bTransColor, 320, 4, 0),
      ROW(iToleranceStored, 324, 4, 31),
      ROW(iChoke, 328, 4, 2),
      ROW(iMask, 332, 4, 3),
      ROW(iHighlight, 336, 4, 5),
      ROW(iPassCount, 340, 4, 4),
      ROW(iWhiteness, 344, 4, 400),
      FieldRow{"reserved 348", 348, 348, 4, 1},
      ROW(bColorInkOnly, 352, 4, 0),
      ROW(bWhiteInkOnly, 356, 4, 0),
      FieldRow{"reserved 360", 360, 360, 4, 0},
      ROW(iDoublePrint, 364, 4, 1),
      ROW(bPause, 368, 4, 0),
      ROW(bMultiple, 372, 4, 0),
      FieldRow{"reserved 376", 376, 376, 4, 1},
      ROW(iTransMode, 380, 4, 0),
      ROW(iCyanBalance, 644, 4, 0),
      ROW(iMagentaBalance, 648, 4, 0),
      ROW(iYellowBalance, 652, 4, 0),
      ROW(bMultipleShown, 656, 4, 0),
      FieldRow{"reserved 660", 660, 660, 4, 1},
      ROW(iMinWhite, 664, 4, 1),
      FieldRow{"reserved 668", 668, 668, 4, 1},
      ROW(iBlackBalance, 672, 4, 0),
      ROW(bEcoMode, 676, 4, 0),
      ROW(bBlackInkOnly, 680, 4, 0),
      ROW(bDivide, 684, 4, 0),
      ROW(iDivideSpan, 688, 4, 20),
      ROW(iPauseSpan, 692, 4, 20),
      ROW(iHighlightMemo, 696, 4, 5),
      ROW(bFastMode, 700, 4, 0),
      ROW(pDriverUi, 704, 8, 0),
      ROW(pCommonUiParam, 712, 8, 0),
      FieldRow{"reserved 720", 720, 720, 4, 1},
      ROW(iResolution, 724, 4, 1),
      ROW(iPlatenForm, 728, 4, 2),
      ROW(iSheetPageIndex, 732, 4, 0),
      ROW(dwPageState, 736, 4, 0),
      ROW(dwCallerFlags, 740, 4, 0),
      ROW(bFileOutputPort, 744, 4, 0),  // the default operation's port check sets it
      ROW(wLangId, 748, 4, 0),
      ROW(dwOverrideSize, 752, 4, 1756),
      ROW(byInkVer, 2508, 1, 1),
  };
  return rows;
}
#undef ROW

// Zero-filled stretches of the defaults: the reserved bytes, the transfer file and the fillers,
// and the whole override block.
struct ZeroRun {
  size_t offset;
  size_t width;
};
// Together with the rows of FieldTable these runs cover all 2512 bytes without gap or overlap: 384
// + 260 = 644, where iCyanBalance begins, and 756 + 1752 = 2508, where byInkVer begins. A field
// added or moved must keep that cover, or some bytes go unchecked.
constexpr ZeroRun kZeroRuns[] = {{12, 258}, {270, 2}, {384, 260}, {756, 1752}, {2509, 3}};

// Puts the value together from its lowest byte up: the size 2512 is stored as D0 09 00 00 and
// gives 0xD0 + 0x09 * 256. The widening to 64 bits comes before the shift because the 8-byte
// pointer fields shift by up to 56, which is undefined for an int. `width` must not exceed 8.
uint64_t ReadLe(const uint8_t* bytes, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= uint64_t{bytes[i]} << (8 * i);
  return value;
}

TEST(DevmodeLayout, EveryFieldAtItsOffsetWithItsDefault) {
  EXPECT_EQ(sizeof(OemPrivateDevmode), 2512u);
  const OemPrivateDevmode defaults = driver::DefaultOemDevmode();
  uint8_t bytes[sizeof defaults];
  // The plain byte copy lets the test look at reserved bytes and fillers without going through a
  // field.
  std::memcpy(bytes, &defaults, sizeof bytes);
  for (const FieldRow& row : FieldTable()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.actual, row.offset);
    // Read at the table's offset, not the struct's, so a misplaced field can't pass by bringing
    // its value along.
    EXPECT_EQ(ReadLe(bytes + row.offset, row.width), row.defaultValue);
  }
  for (const ZeroRun& run : kZeroRuns) {
    SCOPED_TRACE(run.offset);
    // ASSERT ends the whole test at the first non-zero byte; the run at 756 alone could otherwise
    // report 1752 failures.
    for (size_t i = 0; i < run.width; ++i) ASSERT_EQ(bytes[run.offset + i], 0) << "byte " << run.offset + i;
  }
  EXPECT_EQ(offsetof(OemPrivateDevmode, szTransFile), 384u);
  EXPECT_EQ(sizeof defaults.szTransFile, 260u);
}

TEST(DevmodeLayout, EveryOverrideAtItsOffset) {
  // `width` here is the compiler's sizeof; the expected width comes from the separate list below.
  struct OverrideRow {
    size_t actual;
    size_t offset;
    size_t width;
  };
// The table counts from the start of the whole record, so the block's own offset is added to that
// of the field: bEnable1 is at 0 in the block and 756 in the record.
#define OV(field, offset) \
  OverrideRow { offsetof(OemPrivateDevmode, overrides) + offsetof(OemOverrideBlock, field), offset, sizeof(OemOverrideBlock::field) }
  const OverrideRow rows[] = {
      OV(bEnable1, 756),         OV(bEnable2, 760),         OV(iModeIndex, 764),       OV(iParam956, 768),
      OV(iParam960, 772),        OV(iParam952, 776),        OV(iDeviceStateWord, 780), OV(iDescriptor56, 784),
      OV(iDescriptor60, 788),    OV(iParam948, 792),        OV(fParam964, 796),        OV(szSettingFile168, 800),
      OV(szSettingFile428, 1320), OV(szSettingFile688, 1580), OV(iDeviceState1840, 1840), OV(iDeviceState1844, 1844),
      OV(iParam24, 1848),        OV(iParam32, 1856),        OV(iParam36, 1860),        OV(iParam40, 1864),
      OV(iParam44, 1868),        OV(iParam48, 1872),        OV(iParam80, 1904),        OV(iParam88, 1912),
      OV(iParam108, 1932),       OV(byRed112, 1936),        OV(byGreen112, 1940),      OV(byBlue112, 1944),
      OV(iParam116, 1948),       OV(iParam1240, 1956),      OV(iParam1244, 1960),      OV(iParam1248, 1964),
      OV(iParam1252, 1968),      OV(szParam1256, 1972),     OV(iProcessArgument, 2232), OV(iParam1516, 2236),
      OV(szParam1520, 2240),     OV(iParam1780, 2500),      OV(iParam1784, 2504),
  };
#undef OV
  // Matched to `rows` by position, so an override added there needs its width at the same index
  // here. Offsets need not follow on from the widths: szSettingFile168 ends at 800 + 260 = 1060,
  // but the next row starts at 1320. This test doesn't look at the bytes between.
  const size_t widths[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 260, 260, 260, 4, 4, 4, 4, 4, 4,
                           4, 4, 4, 4, 4, 1, 1, 1, 4, 4, 4, 4, 4, 260, 4, 4, 260, 4, 4};
  // Must stop the test on a mismatch, since the loop indexes both arrays with one counter.
  ASSERT_EQ(std::size(rows), std::size(widths));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].offset);
    EXPECT_EQ(rows[i].actual, rows[i].offset);
    EXPECT_EQ(rows[i].width, widths[i]);
  }
  // The last override, at 2504, is 4 bytes wide, so the block ends at 2508 with no tail padding,
  // right where byInkVer lies.
  EXPECT_EQ(offsetof(OemPrivateDevmode, overrides) + sizeof(OemOverrideBlock), 2508u);
}

}  // namespace
