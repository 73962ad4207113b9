// The driver's private device-mode data: the record both plug-ins keep behind the platform's
// device mode, stored with printer and user defaults and with each document. It is a stored
// format: its size, offsets and little-endian layout never change, so records saved by one build
// are read by the next.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace driver {

// Must equal the packed struct's sizeof, which an assertion below checks; changing it would break
// the stored format.
inline constexpr uint32_t kOemDevmodeSize = 2512;
inline constexpr uint32_t kOemDevmodeSignature = 0x4D534654;  // "TFSM" in file order
inline constexpr uint32_t kOemDevmodeVersion = 1;
// This is the block's 1752 bytes plus the four of dwOverrideSize in front of it: 752 + 1756 =
// 2508, where byInkVer starts.
inline constexpr uint32_t kOverrideBlockSize = 1756;  // what `dwOverrideSize` holds when overrides may apply
// Counts the place for the NUL, so a text has at most 259 usable bytes.
inline constexpr size_t kOverrideTextSize = 260;

#pragma pack(push, 1)

// The platform's header in front of every plug-in's private data.
struct OemDmExtraHeader {
  // In a record from elsewhere this is only the writer's claim, so the merge also limits itself to
  // the bytes actually given.
  uint32_t dwSize;
  uint32_t dwSignature;
  uint32_t dwVersion;
};

// Engineering overrides that the rendering plug-in copies into the image-processing parameters
// when they are enabled. Nothing in the system writes them; the names say where each goes
// ("param" is a word of the parameter block, "descriptor" a word of the job descriptor).
struct OemOverrideBlock {
  // The numbers beside these fields count from the start of the whole record, not of this block:
  // bEnable1 is at 0 here and at 756 there. Any non-zero value counts as enabled, but bEnable2
  // must be non-zero too.
  int32_t bEnable1;                          // 756
  int32_t bEnable2;                          // 760
  // Read it through OverrideModeIndex, which turns a value outside 0..4 into 0; used directly, it
  // could index past the five-place mode tables.
  int32_t iModeIndex;                        // 764
  int32_t iParam956;                         // 768
  int32_t iParam960;                         // 772
  int32_t iParam952;                         // 776
  int32_t iDeviceStateWord;                  // 780
  int32_t iDescriptor56;                     // 784
  int32_t iDescriptor60;                     // 788
  int32_t iParam948;                         // 792
  float fParam964;                           // 796
  // A stored text may fill its field without a NUL, so read it through OverrideTextOf rather than
  // as a C string.
  char szSettingFile168[kOverrideTextSize];  // 800
  // Holds the place of 1060..1319, so that the next text stays at 1320.
  uint8_t reserved1060[260];
  char szSettingFile428[kOverrideTextSize];  // 1320
  char szSettingFile688[kOverrideTextSize];  // 1580
  int32_t iDeviceState1840;                  // 1840
  int32_t iDeviceState1844;                  // 1844
  int32_t iParam24;                          // 1848
  uint8_t reserved1852[4];
  int32_t iParam32;                          // 1856
  int32_t iParam36;                          // 1860
  int32_t iParam40;                          // 1864
  int32_t iParam44;                          // 1868
  int32_t iParam48;                          // 1872
  // Covers 1876..1903; 1876 + 28 = 1904, where iParam80 must be.
  uint8_t reserved1876[28];
  int32_t iParam80;                          // 1904
  uint8_t reserved1908[4];
  int32_t iParam88;                          // 1912
  // Covers 1916..1931, up to iParam108.
  uint8_t reserved1916[16];
  int32_t iParam108;                         // 1932
  // Each colour byte opens a slot of four bytes, and the three reserved bytes behind it keep the
  // next colour at its offset.
  uint8_t byRed112;                          // 1936
  uint8_t reserved1937[3];
  uint8_t byGreen112;                        // 1940
  uint8_t reserved1941[3];
  uint8_t byBlue112;                         // 1944
  uint8_t reserved1945[3];
  int32_t iParam116;                         // 1948
  uint8_t reserved1952[4];
  int32_t iParam1240;                        // 1956
  int32_t iParam1244;                        // 1960
  int32_t iParam1248;                        // 1964
  int32_t iParam1252;                        // 1968
  // Ends at 1972 + 260 = 2232, directly before iProcessArgument.
  char szParam1256[kOverrideTextSize];       // 1972
  int32_t iProcessArgument;                  // 2232: extra argument of ZkImgProcess and ZkEndPage
  int32_t iParam1516;                        // 2236
  char szParam1520[kOverrideTextSize];       // 2240
  int32_t iParam1780;                        // 2500
  // The last word of the block: 2504 + 4 = 2508, which is also 756 + 1752.
  int32_t iParam1784;                        // 2504
};

// The struct is packed, so the compiler adds no padding and each gap is a named member. A field
// can change only within the bytes it has, or take over reserved ones, without moving what follows
// it.
struct OemPrivateDevmode {
  OemDmExtraHeader dmOEMExtra;
  // Runs from 12 to 269; the two filler bytes behind it bring iContrast to 272, a multiple of
  // four.
  uint8_t abReserved[258];
  uint8_t filler270[2];
  int32_t iContrast;
  // The amount taken off a full volume of 10, so the zero of a default record means full volume.
  int32_t iInkVolumeCut;
  int32_t bInkVolumeLocked;
  int32_t bUniDirection;
  int32_t iSaturation;
  int32_t iBrightness;
  int32_t bMaterialBlack;
  int32_t iTransColorIndex;
  uint32_t colorTrans;
  uint32_t colorCustomTrans;
  int32_t bHasCustomTrans;
  int32_t bCustomTransSelected;
  int32_t bTransColor;
  // Holds the tolerance plus one, and 0 reads as 31. Code that writes a tolerance of 30 must store
  // 31.
  int32_t iToleranceStored;
  int32_t iChoke;
  int32_t iMask;
  int32_t iHighlight;
  int32_t iPassCount;
  int32_t iWhiteness;
  // Reserved, but not zero by default: DefaultOemDevmode sets this word and reserved376,
  // reserved660, reserved668 and reserved720 to 1, while reserved360 stays 0.
  int32_t reserved348;
  // The ink choice is spread over this flag, bWhiteInkOnly and bBlackInkOnly. With none of them
  // set, the print option gets colour and white.
  int32_t bColorInkOnly;
  int32_t bWhiteInkOnly;
  int32_t reserved360;
  int32_t iDoublePrint;
  int32_t bPause;
  int32_t bMultiple;
  int32_t reserved376;
  int32_t iTransMode;
  // The length must stay equal to kOverrideTextSize, because TransFileOf passes this array to a
  // function that accepts only that size.
  char szTransFile[260];
  int32_t iCyanBalance;
  int32_t iMagentaBalance;
  int32_t iYellowBalance;
  int32_t bMultipleShown;
  int32_t reserved660;
  int32_t iMinWhite;
  int32_t reserved668;
  // Stands apart from the other three balances, at 672 rather than behind iYellowBalance, so the
  // four cannot be handled as one array.
  int32_t iBlackBalance;
  int32_t bEcoMode;
  // Means black ink only when bColorInkOnly is set as well; without that flag it has no effect on
  // the print option's ink.
  int32_t bBlackInkOnly;
  int32_t bDivide;
  int32_t iDivideSpan;
  int32_t iPauseSpan;
  int32_t iHighlightMemo;
  int32_t bFastMode;
  // A fixed 64-bit integer instead of a pointer type keeps the record's size and offsets the same
  // whatever the pointer width of the build.
  uint64_t pDriverUi;       // scratch of the open property sheet; never a pointer across processes
  uint64_t pCommonUiParam;  // likewise
  int32_t reserved720;
  int32_t iResolution;
  int32_t iPlatenForm;
  int32_t iSheetPageIndex;
  uint32_t dwPageState;
  uint32_t dwCallerFlags;
  // Worked out from the printer's port: CheckFileOutputPort overwrites it with 1 or 0, whatever
  // was there before.
  int32_t bFileOutputPort;
  int32_t wLangId;
  // Any value but 1756 turns the overrides off, even when both enable words are set.
  uint32_t dwOverrideSize;
  OemOverrideBlock overrides;
  // Goes unchanged into the print option's byWhiteInkVer; the default is 1.
  uint8_t byInkVer;
  // Rounds the record up from 2509 bytes to 2512, a multiple of four.
  uint8_t filler2509[3];
};

#pragma pack(pop)

// The record is kept in memory as it is stored, which needs a little-endian host.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(OemDmExtraHeader) == 12);
// Being trivial is what lets the record be copied and stored as plain bytes; a constructor or a
// default member initialiser would fail here.
static_assert(std::is_trivial_v<OemPrivateDevmode>);
static_assert(sizeof(OemOverrideBlock) == 1752);
// Catches a change in length that the offset checks miss, such as a shorter filler at the end.
static_assert(sizeof(OemPrivateDevmode) == kOemDevmodeSize);

// Offsets of the record (every field of the layout).
static_assert(offsetof(OemPrivateDevmode, dmOEMExtra) == 0);
// A field that is moved, resized or reordered stops the build here instead of misreading stored
// records. A field made from reserved bytes needs its own line in this list.
static_assert(offsetof(OemPrivateDevmode, abReserved) == 12);
static_assert(offsetof(OemPrivateDevmode, iContrast) == 272);
static_assert(offsetof(OemPrivateDevmode, iInkVolumeCut) == 276);
static_assert(offsetof(OemPrivateDevmode, bInkVolumeLocked) == 280);
static_assert(offsetof(OemPrivateDevmode, bUniDirection) == 284);
static_assert(offsetof(OemPrivateDevmode, iSaturation) == 288);
static_assert(offsetof(OemPrivateDevmode, iBrightness) == 292);
static_assert(offsetof(OemPrivateDevmode, bMaterialBlack) == 296);
static_assert(offsetof(OemPrivateDevmode, iTransColorIndex) == 300);
static_assert(offsetof(OemPrivateDevmode, colorTrans) == 304);
static_assert(offsetof(OemPrivateDevmode, colorCustomTrans) == 308);
static_assert(offsetof(OemPrivateDevmode, bHasCustomTrans) == 312);
static_assert(offsetof(OemPrivateDevmode, bCustomTransSelected) == 316);
static_assert(offsetof(OemPrivateDevmode, bTransColor) == 320);
static_assert(offsetof(OemPrivateDevmode, iToleranceStored) == 324);
static_assert(offsetof(OemPrivateDevmode, iChoke) == 328);
static_assert(offsetof(OemPrivateDevmode, iMask) == 332);
static_assert(offsetof(OemPrivateDevmode, iHighlight) == 336);
static_assert(offsetof(OemPrivateDevmode, iPassCount) == 340);
static_assert(offsetof(OemPrivateDevmode, iWhiteness) == 344);
static_assert(offsetof(OemPrivateDevmode, reserved348) == 348);
static_assert(offsetof(OemPrivateDevmode, bColorInkOnly) == 352);
static_assert(offsetof(OemPrivateDevmode, bWhiteInkOnly) == 356);
static_assert(offsetof(OemPrivateDevmode, reserved360) == 360);
static_assert(offsetof(OemPrivateDevmode, iDoublePrint) == 364);
static_assert(offsetof(OemPrivateDevmode, bPause) == 368);
static_assert(offsetof(OemPrivateDevmode, bMultiple) == 372);
static_assert(offsetof(OemPrivateDevmode, reserved376) == 376);
static_assert(offsetof(OemPrivateDevmode, iTransMode) == 380);
static_assert(offsetof(OemPrivateDevmode, szTransFile) == 384);
// 384 + 260 = 644, so this also checks the length of szTransFile.
static_assert(offsetof(OemPrivateDevmode, iCyanBalance) == 644);
static_assert(offsetof(OemPrivateDevmode, iMagentaBalance) == 648);
static_assert(offsetof(OemPrivateDevmode, iYellowBalance) == 652);
static_assert(offsetof(OemPrivateDevmode, bMultipleShown) == 656);
static_assert(offsetof(OemPrivateDevmode, reserved660) == 660);
static_assert(offsetof(OemPrivateDevmode, iMinWhite) == 664);
static_assert(offsetof(OemPrivateDevmode, reserved668) == 668);
static_assert(offsetof(OemPrivateDevmode, iBlackBalance) == 672);
static_assert(offsetof(OemPrivateDevmode, bEcoMode) == 676);
static_assert(offsetof(OemPrivateDevmode, bBlackInkOnly) == 680);
static_assert(offsetof(OemPrivateDevmode, bDivide) == 684);
static_assert(offsetof(OemPrivateDevmode, iDivideSpan) == 688);
static_assert(offsetof(OemPrivateDevmode, iPauseSpan) == 692);
static_assert(offsetof(OemPrivateDevmode, iHighlightMemo) == 696);
static_assert(offsetof(OemPrivateDevmode, bFastMode) == 700);
static_assert(offsetof(OemPrivateDevmode, pDriverUi) == 704);
static_assert(offsetof(OemPrivateDevmode, pCommonUiParam) == 712);
static_assert(offsetof(OemPrivateDevmode, reserved720) == 720);
static_assert(offsetof(OemPrivateDevmode, iResolution) == 724);
static_assert(offsetof(OemPrivateDevmode, iPlatenForm) == 728);
static_assert(offsetof(OemPrivateDevmode, iSheetPageIndex) == 732);
static_assert(offsetof(OemPrivateDevmode, dwPageState) == 736);
static_assert(offsetof(OemPrivateDevmode, dwCallerFlags) == 740);
static_assert(offsetof(OemPrivateDevmode, bFileOutputPort) == 744);
static_assert(offsetof(OemPrivateDevmode, wLangId) == 748);
static_assert(offsetof(OemPrivateDevmode, dwOverrideSize) == 752);
// Follows dwOverrideSize directly: 752 + 4.
static_assert(offsetof(OemPrivateDevmode, overrides) == 756);
static_assert(offsetof(OemPrivateDevmode, byInkVer) == 2508);

// Offsets of the override block, from the start of the record.
#define DRIVER_OVERRIDE_AT(field, offset) \
  static_assert(offsetof(OemPrivateDevmode, overrides) + offsetof(OemOverrideBlock, field) == (offset))
// The macro adds the block's own offset, 756, to the field's offset inside it, here 0, so the
// expected numbers match those beside the fields.
DRIVER_OVERRIDE_AT(bEnable1, 756);
DRIVER_OVERRIDE_AT(bEnable2, 760);
DRIVER_OVERRIDE_AT(iModeIndex, 764);
DRIVER_OVERRIDE_AT(iParam956, 768);
DRIVER_OVERRIDE_AT(iParam960, 772);
DRIVER_OVERRIDE_AT(iParam952, 776);
DRIVER_OVERRIDE_AT(iDeviceStateWord, 780);
DRIVER_OVERRIDE_AT(iDescriptor56, 784);
DRIVER_OVERRIDE_AT(iDescriptor60, 788);
DRIVER_OVERRIDE_AT(iParam948, 792);
DRIVER_OVERRIDE_AT(fParam964, 796);
DRIVER_OVERRIDE_AT(szSettingFile168, 800);
// 800 + 260 + 260 = 1320: the text before it and reserved1060 both have to keep their lengths.
DRIVER_OVERRIDE_AT(szSettingFile428, 1320);
DRIVER_OVERRIDE_AT(szSettingFile688, 1580);
DRIVER_OVERRIDE_AT(iDeviceState1840, 1840);
DRIVER_OVERRIDE_AT(iDeviceState1844, 1844);
DRIVER_OVERRIDE_AT(iParam24, 1848);
DRIVER_OVERRIDE_AT(iParam32, 1856);
DRIVER_OVERRIDE_AT(iParam36, 1860);
DRIVER_OVERRIDE_AT(iParam40, 1864);
DRIVER_OVERRIDE_AT(iParam44, 1868);
DRIVER_OVERRIDE_AT(iParam48, 1872);
DRIVER_OVERRIDE_AT(iParam80, 1904);
DRIVER_OVERRIDE_AT(iParam88, 1912);
DRIVER_OVERRIDE_AT(iParam108, 1932);
DRIVER_OVERRIDE_AT(byRed112, 1936);
DRIVER_OVERRIDE_AT(byGreen112, 1940);
DRIVER_OVERRIDE_AT(byBlue112, 1944);
DRIVER_OVERRIDE_AT(iParam116, 1948);
DRIVER_OVERRIDE_AT(iParam1240, 1956);
DRIVER_OVERRIDE_AT(iParam1244, 1960);
DRIVER_OVERRIDE_AT(iParam1248, 1964);
DRIVER_OVERRIDE_AT(iParam1252, 1968);
DRIVER_OVERRIDE_AT(szParam1256, 1972);
DRIVER_OVERRIDE_AT(iProcessArgument, 2232);
DRIVER_OVERRIDE_AT(iParam1516, 2236);
DRIVER_OVERRIDE_AT(szParam1520, 2240);
// 2240 + 260 = 2500, which ties this offset to the length of szParam1520.
DRIVER_OVERRIDE_AT(iParam1780, 2500);
DRIVER_OVERRIDE_AT(iParam1784, 2504);
#undef DRIVER_OVERRIDE_AT

// The record the default operation writes: every field of the layout at its default, the
// override block zero, `bFileOutputPort` 0 (the port check sets it), fillers zero.
OemPrivateDevmode DefaultOemDevmode();

}  // namespace driver
