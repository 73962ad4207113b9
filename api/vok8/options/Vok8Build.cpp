// The Vok8 build: its record layout, tables and image-processing record layouts.
#include <cstddef>

#include "options/TransferFileChecks.h"
#include "vok8family/OptionRules.h"
#include "vok8family/RecordOperations.h"
#include "vok8family/Vok8Options.h"

namespace vok8family {
namespace {

APIFRAME_CHECK_PLATEN_ENTRY(Vok8PlatenEntry, name, width, height, xOffset, yOffset);

// The row order is part of the record format, since byPlatenSize is the index. Sizes are the
// name's numbers times 600: 16x21 gives 9600 by 12600. The x offset centres a platen across the
// 14x16 one, as in (8400 - 6000) / 2 = 1200 for 10x12. The y offset follows no such rule
// throughout (7 x 8 has 1800, not 2400), so it can't be recomputed from the size.
constexpr PlatenEntry kPlatens[] = {
    {"16x21", 9600, 12600, -600, -591},     {"16x18", 9600, 10800, -600, -600},
    {"14x16", 8400, 9600, 0, 0},            {"10x12", 6000, 7200, 1200, 1200},
    {"7 x 8", 4200, 4800, 2100, 1800},      {"24x24", 14400, 14400, -3000, -1169},
    {"18x22", 10800, 13200, -1200, -694},   {"24x34", 14400, 20400, -3000, -1169},
};

// CountPrintPasses reads column 0 for two-layer white and counts the layer twice: white ink alone
// at resolution 5 under DTG takes 2 * 6 = 12 passes, against 6 for one layer at highlight 5.
constexpr WhitePassRow kWhitePasses[] = {
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},    {4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8},
    {3, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},    {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},
    {4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8},    {6, 6, 6, 6, 6, 6, 7, 8, 9, 9, 10, 11, 12, 12},
};
// Needs a row for each resolution in kWhitePasses, because an index past the end counts as 0
// passes. Colour ink alone at resolution 5 under DTG takes 6 passes, or 12 with multiple-pass
// printing.
constexpr uint8_t kColourPasses[] = {2, 4, 3, 2, 4, 6};

// Level 0 is 0; then 200 + 50 (h - 1) for DTG and 50 + 25 (h - 1) for DTF.
constexpr WhitenessTable Whiteness(int32_t first, int32_t step) {
  WhitenessTable table{};
  // Starting at 1 leaves level 0 at the zero the table was made with and keeps h - 1 from wrapping
  // round. Level 5 gives 200 + 50 * 4 = 400 for DTG and 50 + 25 * 4 = 150 for DTF.
  for (size_t h = 1; h < table.size(); ++h) table[h] = first + step * static_cast<int32_t>(h - 1);
  return table;
}

// Index 0 repeats the amount of index 3, which is the default mask.
constexpr int32_t kMaskAmounts[] = {20, 0, 10, 20, 30, 40};
// Read together with kVerticalCodes by the same index. Resolutions 1, 4 and 5 all give the pair 3
// and 3, so the codes alone can't tell these apart.
constexpr int32_t kHorizontalCodes[] = {0, 3, 3, 3, 3, 3};
constexpr int32_t kVerticalCodes[] = {0, 3, 4, 0, 3, 3};
// Resolution 1 has to stay in this list: NormalizeOptions moves a DTF record with an unlisted
// resolution to 1, and its later test would otherwise clear multiple-pass and one-direction
// printing from it.
constexpr uint8_t kFullResolutions[] = {1, 4, 5};

// Offsets follow the struct when its members move. Widths don't, because the copies take those
// from the members of Options.
#define VOK8_AT(field) static_cast<RecordLayout::Offset>(offsetof(Vok8PrintOption, field))
// The fields the Vok8 record lacks are named absent.
constexpr RecordLayout kRecord = {
    .size = sizeof(Vok8PrintOption),
    .szFileName = VOK8_AT(szFileName),
    .uiCopies = VOK8_AT(uiCopies),
    .szJobName = VOK8_AT(szJobName),
    .byPrintMethod = VOK8_AT(byPrintMethod),
    .byPlatenSize = VOK8_AT(byPlatenSize),
    .bPlatenHeight = VOK8_AT(bPlatenHeight),
    .byPlatenHeight = VOK8_AT(byPlatenHeight),
    .byInk = VOK8_AT(byInk),
    .byWhiteInkVer = VOK8_AT(byWhiteInkVer),
    .byExtraColor = std::nullopt,
    .byColorMode = std::nullopt,
    .byFFVolume = std::nullopt,
    .byResolution = VOK8_AT(byResolution),
    .bEcoMode = VOK8_AT(bEcoMode),
    .byHighlight = VOK8_AT(byHighlight),
    .byMask = VOK8_AT(byMask),
    .byInkVolume = VOK8_AT(byInkVolume),
    .byDoublePrint = VOK8_AT(byDoublePrint),
    .byWhiteEnhance = std::nullopt,
    .byWhiteEnhanceNonBleed = std::nullopt,
    .bDivide = VOK8_AT(bDivide),
    .byDivideSpan = VOK8_AT(byDivideSpan),
    .bPause = VOK8_AT(bPause),
    .byPauseSpan = VOK8_AT(byPauseSpan),
    .bMaterialBlack = VOK8_AT(bMaterialBlack),
    .bMultiple = VOK8_AT(bMultiple),
    .bTransColor = VOK8_AT(bTransColor),
    .colorTrans = VOK8_AT(colorTrans),
    .byTolerance = VOK8_AT(byTolerance),
    .byMinWhite = VOK8_AT(byMinWhite),
    .byChoke = VOK8_AT(byChoke),
    .bBleedReduce = std::nullopt,
    .bySaturation = VOK8_AT(bySaturation),
    .byBrightness = VOK8_AT(byBrightness),
    .byContrast = VOK8_AT(byContrast),
    .iCyanBalance = VOK8_AT(iCyanBalance),
    .iMagentaBalance = VOK8_AT(iMagentaBalance),
    .iYellowBalance = VOK8_AT(iYellowBalance),
    .iBlackBalance = VOK8_AT(iBlackBalance),
    .iOrangeBalance = std::nullopt,
    .iGreenBalance = std::nullopt,
    .bUniDirection = VOK8_AT(bUniDirection),
    .byTransLayer = VOK8_AT(byTransLayer),
    .szTransFile = VOK8_AT(szTransFile),
    .uiReserved1 = VOK8_AT(uiReserved1),
    .uiReserved2 = VOK8_AT(uiReserved2),
    .uiReserved3 = VOK8_AT(uiReserved3),
    .uiReserved4 = VOK8_AT(uiReserved4),
};
#undef VOK8_AT

// Only the size is taken from the struct; the offsets are plain numbers and must be changed by
// hand along with Vok8ImgDescriptor. The extra-colour and finishing-fluid offsets keep their empty
// defaults, as the Vok8 record has neither setting.
constexpr DescriptorLayout kDescriptor = {
    .size = sizeof(Vok8ImgDescriptor),
    .ink = 0,
    .platenEntry = 4,
    .platenHeightOn = 56,
    .platenHeight = 60,
    .constantOne = 64,
    .constant99 = 68,
    .copies = 72,
    .jobName = 205,
    .constantOneAfterName = 336,
    .uniDirection = 344,
    .constantOneBeforeBlack = 356,
    .materialBlack = 360,
    .multiple = 364,
    .doublePrint = 368,
    .printMethod = 376,
};

// Clearing starts where the white-ink block does, so that block must be written after the
// clearing, and the 24 bytes before it are left alone. The DTF flag keeps its default place of 80
// inside the block, which is 24 + 80 = 104 here, just ahead of transColor at 108. These offsets
// are plain numbers too.
constexpr ParamsLayout kParams = {
    .size = sizeof(Vok8ImgParams),
    .clearedFrom = 24,
    .whiteInkBlock = 24,
    .whiteInkBlockSize = kVok8WhiteInkBlockSize,
    .transColor = 108,
    .colorTrans = 112,
    .tolerance = 116,
    .saturation = 120,
    .brightness = 124,
    .contrast = 128,
    .pause = 132,
    .pauseSpan = 136,
    .divide = 140,
    .divideSpan = 144,
    .cyanBalance = 148,
    .magentaBalance = 152,
    .yellowBalance = 156,
    .blackBalance = 160,
    .inkVolume = 164,
    .inkLimit = 948,
    .zeroWord = 960,
    .constantOne64 = 968,
    .transLayer = 976,
    .transFile = 980,
    .zero64 = 1240,
    .hostBlock = 1788,
};

Options DefaultOptions() {
  // The optional fields are not set here, since kRecord has no place for them and storing would
  // drop their values.
  Options o;
  o.uiCopies = 1;
  // Row 2 of kPlatens, the 14x16 platen whose offsets are both 0.
  o.byPlatenSize = 2;
  o.byInk = kInkColourAndWhite;
  o.byWhiteInkVer = 1;
  o.byResolution = 1;
  o.byHighlight = 5;
  o.byMask = 3;
  o.byInkVolume = 10;
  // Under DTG with the default ink, NormalizeOptions sets this to 0 unless white is printed as
  // DTF; it counts once the user changes to colour or black ink.
  o.byDoublePrint = 1;
  o.byDivideSpan = 20;
  o.byPauseSpan = 20;
  // The same value NormalizeOptions puts back when the ink uses no white.
  o.colorTrans = 0xFFFFFF;
  o.byTolerance = 30;
  o.byMinWhite = 1;
  o.byChoke = 2;
  o.bySaturation = 5;
  o.byBrightness = 5;
  o.byContrast = 5;
  return o;
}

Build MakeVok8() {
  // The spans own nothing and point at the arrays above, which live as long as the program; arrays
  // local to this function would leave them dangling. Members not named, such as the rule choices,
  // keep the defaults in Build.
  return {
    .name = "Vok8",
    .modelBit = 8,
    .record = kRecord,
    .platens = kPlatens,
    .whitePasses = kWhitePasses,
    .colourPasses = kColourPasses,
    .whitenessDtg = Whiteness(200, 50),
    .whitenessDtf = Whiteness(50, 25),
    .maskAmounts = kMaskAmounts,
    .horizontalResolutionCodes = kHorizontalCodes,
    .verticalResolutionCodes = kVerticalCodes,
    .fullResolutions = kFullResolutions,
    .descriptor = kDescriptor,
    .params = kParams,
    .defaults = DefaultOptions(),
    .tempStreamCount = 3,
  };
}

using Vok8Operations = RecordOperations<Vok8PrintOption, Vok8ImgDescriptor, Vok8ImgParams>;
// Made at first use, so that callers in other files' static initialisers find it made.
const Vok8Operations& Operations() {
  // The call to Vok8Build completes the profile first, so it exists before these operations and is
  // destroyed after them.
  static const Vok8Operations operations{Vok8Build()};
  return operations;
}

// The public header's codes are the family's.
static_assert(VOK8_E_OPTION_FILE_IS_FOLDER == kFileIsFolder && VOK8_E_OPTION_COPIES == kCopies &&
              VOK8_E_OPTION_PLATEN == kPlaten && VOK8_E_OPTION_INK == kInk &&
              VOK8_E_OPTION_RESOLUTION == kResolution && VOK8_E_OPTION_HIGHLIGHT == kHighlight &&
              VOK8_E_OPTION_MASK == kMask && VOK8_E_OPTION_INK_VOLUME == kInkVolume &&
              VOK8_E_OPTION_DOUBLE_PRINT == kDoublePrint && VOK8_E_OPTION_TOLERANCE == kTolerance &&
              VOK8_E_OPTION_MIN_WHITE == kMinWhite && VOK8_E_OPTION_CHOKE == kChoke &&
              VOK8_E_OPTION_SATURATION == kSaturation && VOK8_E_OPTION_BRIGHTNESS == kBrightness &&
              VOK8_E_OPTION_CONTRAST == kContrast && VOK8_E_OPTION_CYAN_BALANCE == kCyanBalance &&
              VOK8_E_OPTION_MAGENTA_BALANCE == kMagentaBalance && VOK8_E_OPTION_YELLOW_BALANCE == kYellowBalance &&
              VOK8_E_OPTION_TRANS_LAYER == kTransLayer && VOK8_E_OPTION_BLACK_BALANCE == kBlackBalance &&
              VOK8_E_OPTION_PAUSE_SPAN == kPauseSpan && VOK8_E_OPTION_DIVIDE_SPAN == kDivideSpan &&
              VOK8_E_OPTION_PLATEN_HEIGHT == kPlatenHeight && VOK8_E_OPTION_PRINT_METHOD == kPrintMethod &&
              VOK8_E_OPTION_WHITE_INK_VERSION == kWhiteInkVersion);
// These codes come from the shared transfer file checks, not from OptionCode, so they are compared
// apart. Renumbering one side alone stops compilation instead of giving callers a code with
// another meaning.
static_assert(VOK8_E_OPTION_TRANS_FILE_OPEN == printoptions::kTransferFileCannotOpen &&
              VOK8_E_OPTION_TRANS_FILE_SHORT == printoptions::kTransferFileShort &&
              VOK8_E_OPTION_TRANS_FILE_HEADER == printoptions::kTransferFileBadHeader &&
              VOK8_E_OPTION_TRANS_FILE_RESOLUTION == printoptions::kTransferFileOtherResolution &&
              VOK8_E_OPTION_TRANS_FILE_PLATEN == printoptions::kTransferFileOtherPlaten);

}  // namespace

const Build& Vok8Build() {
  // Made once, even when threads race for the first call, so the returned reference stays valid
  // and names the same object each time.
  static const Build build = MakeVok8();
  return build;
}

int32_t Vok8CheckOptionRecord(const Vok8PrintOption& record) { return Operations().Check(record); }
// Changes the caller's record in place; the other functions here that take a record only read it.
void Vok8NormalizeOptionRecord(Vok8PrintOption& record) { Operations().Normalize(record); }
int32_t Vok8CountPrintPasses(const Vok8PrintOption& record) { return Operations().CountPasses(record); }
int32_t Vok8CalcWhitenessPercent(const Vok8PrintOption& record) { return Operations().Whiteness(record); }
int32_t Vok8CalcPrintTimeFactor(const Vok8PrintOption& record) { return Operations().PrintTimeFactor(record); }
// The array's length is the constant that kParams gives as the white-ink block's size. The two
// must stay equal, because FillImageParams fills exactly the build's size.
std::array<uint8_t, kVok8WhiteInkBlockSize> Vok8FillImageParams(const Vok8PrintOption& record) {
  return Operations().ImageParams<kVok8WhiteInkBlockSize>(record);
}
Vok8ImgDescriptor Vok8FillPlatenParams(const Vok8PrintOption& record) { return Operations().PlatenParams(record); }
// The record doesn't say whether the printer's port is file output, so the caller has to pass it.
Vok8ImgParams Vok8FillDriverParams(const Vok8PrintOption& record, bool fileOutput) {
  return Operations().DriverParams(record, fileOutput);
}
// Returned by value, so a caller may edit its copy without touching the build's defaults.
Vok8PrintOption Vok8DefaultPrintOption() { return Operations().Default(); }

}  // namespace vok8family
