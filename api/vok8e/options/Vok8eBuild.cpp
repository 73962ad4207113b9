// The Vok8e build: its record layout, image-processing record layouts and the Vok8 tables it keeps.
#include <cstddef>

#include "options/TransferFileChecks.h"
#include "vok8family/OptionRules.h"
#include "vok8family/RecordOperations.h"
#include "vok8family/Vok8Options.h"
#include "vok8family/Vok8eOptions.h"

namespace vok8family {
namespace {

// Describes one printer model as data and leaves the work to code shared with its family.
// Vok8eBuild() joins the layouts and rules below to tables taken from the Vok8 build, and
// Operations() binds that profile to the three Vok8e structs. The public functions at the end
// forward to that one object, so a change of behaviour here is mostly a change of table. The print
// figures are meant for a record that has been checked and then normalised, since normalising
// changes fields they read.
APIFRAME_CHECK_PLATEN_ENTRY(Vok8ePlatenEntry, name, width, height, xOffset, yOffset);

// The Vok8 tables without the 24x34 platen, the PQ resolution's pass row and colour passes.
constexpr size_t kPlatenCount = 7;
// Both counts go to first(), which keeps leading entries, so what the Vok8e drops must stand at
// the end of the Vok8 tables. With 7 platens, byPlatenSize 6 passes the check and 7 gives kPlaten.
constexpr size_t kResolutionCount = 5;
// The resolutions a DTF print may use: the check refuses others with kResolution, and normalising
// turns 2 into 1 but leaves 4.
constexpr uint8_t kFullResolutions[] = {1, 4};

// Takes the offset from the struct itself, so a field moved in Vok8ePrintOption moves its entry
// too. The descriptor and parameter layouts below hold literal offsets and must be changed by
// hand.
#define VOK8E_AT(field) static_cast<RecordLayout::Offset>(offsetof(Vok8ePrintOption, field))
// The fields the Vok8e record lacks are named absent.
constexpr RecordLayout kRecord = {
    .size = sizeof(Vok8ePrintOption),
    .szFileName = VOK8E_AT(szFileName),
    .uiCopies = VOK8E_AT(uiCopies),
    .szJobName = VOK8E_AT(szJobName),
    .byPrintMethod = VOK8E_AT(byPrintMethod),
    .byPlatenSize = VOK8E_AT(byPlatenSize),
    .bPlatenHeight = VOK8E_AT(bPlatenHeight),
    .byPlatenHeight = VOK8E_AT(byPlatenHeight),
    .byInk = VOK8E_AT(byInk),
    .byWhiteInkVer = std::nullopt,
    .byExtraColor = std::nullopt,
    .byColorMode = std::nullopt,
    .byFFVolume = VOK8E_AT(byFFVolume),
    .byResolution = VOK8E_AT(byResolution),
    .bEcoMode = VOK8E_AT(bEcoMode),
    .byHighlight = VOK8E_AT(byHighlight),
    .byMask = VOK8E_AT(byMask),
    .byInkVolume = VOK8E_AT(byInkVolume),
    .byDoublePrint = VOK8E_AT(byDoublePrint),
    .byWhiteEnhance = VOK8E_AT(byWhiteEnhance),
    .byWhiteEnhanceNonBleed = VOK8E_AT(byWhiteEnhanceNonBleed),
    .bDivide = VOK8E_AT(bDivide),
    .byDivideSpan = VOK8E_AT(byDivideSpan),
    .bPause = VOK8E_AT(bPause),
    .byPauseSpan = VOK8E_AT(byPauseSpan),
    .bMaterialBlack = VOK8E_AT(bMaterialBlack),
    .bMultiple = VOK8E_AT(bMultiple),
    .bTransColor = VOK8E_AT(bTransColor),
    .colorTrans = VOK8E_AT(colorTrans),
    .byTolerance = VOK8E_AT(byTolerance),
    .byMinWhite = VOK8E_AT(byMinWhite),
    .byChoke = VOK8E_AT(byChoke),
    .bBleedReduce = std::nullopt,
    .bySaturation = VOK8E_AT(bySaturation),
    .byBrightness = VOK8E_AT(byBrightness),
    .byContrast = VOK8E_AT(byContrast),
    .iCyanBalance = VOK8E_AT(iCyanBalance),
    .iMagentaBalance = VOK8E_AT(iMagentaBalance),
    .iYellowBalance = VOK8E_AT(iYellowBalance),
    .iBlackBalance = VOK8E_AT(iBlackBalance),
    .iOrangeBalance = std::nullopt,
    .iGreenBalance = std::nullopt,
    .bUniDirection = VOK8E_AT(bUniDirection),
    .byTransLayer = VOK8E_AT(byTransLayer),
    .szTransFile = VOK8E_AT(szTransFile),
    .uiReserved1 = VOK8E_AT(uiReserved1),
    .uiReserved2 = VOK8E_AT(uiReserved2),
    .uiReserved3 = VOK8E_AT(uiReserved3),
    .uiReserved4 = VOK8E_AT(uiReserved4),
};
#undef VOK8E_AT

// Byte offsets in Vok8eImgDescriptor. Designated initialisers follow the declaration order of
// DescriptorLayout, not the offsets, which is why finishingFlag at 4 comes near the end although
// it lies between ink at 0 and platenEntry at 8.
constexpr DescriptorLayout kDescriptor = {
    .size = sizeof(Vok8eImgDescriptor),
    .ink = 0,
    .platenEntry = 8,
    .platenHeightOn = 60,
    .platenHeight = 64,
    .constantOne = 68,
    .constant99 = 72,
    .copies = 76,
    .jobName = 209,
    .constantOneAfterName = 340,
    .uniDirection = 348,
    .constantOneBeforeBlack = 360,
    .materialBlack = 364,
    .multiple = 368,
    .doublePrint = 372,
    .printMethod = 384,
    .finishingFlag = 4,
    .finishingVolume = 376,
};

// The white ink block starts at 24 and runs for 108 bytes, so it ends at 132, just where
// transColor begins. A larger kVok8eWhiteInkBlockSize would overlap the fields after it unless
// their offsets moved as well.
constexpr ParamsLayout kParams = {
    .size = sizeof(Vok8eImgParams),
    .clearedFrom = 24,
    .whiteInkBlock = 24,
    .whiteInkBlockSize = kVok8eWhiteInkBlockSize,
    .transColor = 132,
    .colorTrans = 136,
    .tolerance = 140,
    .saturation = 144,
    .brightness = 148,
    .contrast = 152,
    .pause = 156,
    .pauseSpan = 160,
    .divide = 164,
    .divideSpan = 168,
    .cyanBalance = 172,
    .magentaBalance = 176,
    .yellowBalance = 180,
    .blackBalance = 184,
    .inkVolume = 200,
    .inkLimit = 984,
    .zeroWord = 996,
    .constantOne64 = 1004,
    .transLayer = 1012,
    .transFile = 1016,
    .zero64 = 1276,
    .hostBlock = 1824,
    .whiteBlockDtf = 84,
    .whiteBlockWhiteEnhance = 88,
};

// The rules where the Vok8e parts from the Vok8: DTF highlights by resolution (1200 x 600 to 7,
// 1200 x 900 to 11, else 13), a minimum whiteness lowered by "SetupMode" only, and DTF prints
// that keep the ink volume of white only and take platen height 18.
constexpr RuleChoices kRules = {
    .dtfHighestHighlight = {13, 13, 11, 7, 13, 13},
    .minWhiteZeroBySetupModeOnly = true,
    .dtfWhiteKeepsInkVolume = true,
    .dtfPlatenHeight = true,
};

// The Vok8 defaults with a finishing-fluid volume of 2 and no white ink version.
Options DefaultOptions() {
  // A copy, so the changes below leave the Vok8 profile as it is.
  Options o = Vok8Build().defaults;
  // Matches kRecord, which has no offset for this field.
  o.byWhiteInkVer = std::nullopt;
  // Volume 2 costs a pass: the default record takes 5 passes, against 4 with volume 0.
  o.byFFVolume = 2;
  // The border may not exceed the enhance, so the two are cleared together; a border of 1 over an
  // enhance of 0 would fail the check.
  o.byWhiteEnhance = 0;
  o.byWhiteEnhanceNonBleed = 0;
  return o;
}

Build MakeVok8e() {
  const Build& vok8 = Vok8Build();
  return {
    .name = "Vok8e",
    .modelBit = 256,
    .record = kRecord,
    .platens = vok8.platens.first(kPlatenCount),
    .whitePasses = vok8.whitePasses.first(kResolutionCount),
    .colourPasses = vok8.colourPasses.first(kResolutionCount),
    .whitenessDtg = vok8.whitenessDtg,
    .whitenessDtf = vok8.whitenessDtf,
    .maskAmounts = vok8.maskAmounts,
    .horizontalResolutionCodes = vok8.horizontalResolutionCodes,
    .verticalResolutionCodes = vok8.verticalResolutionCodes,
    .fullResolutions = kFullResolutions,
    .descriptor = kDescriptor,
    .params = kParams,
    .defaults = DefaultOptions(),
    .tempStreamCount = 4,
    // Its image-processing library takes RGBA bands with an extra-ink plane.
    .extraInkBands = true,
    .rules = kRules,
  };
}

using Vok8eOperations = RecordOperations<Vok8ePrintOption, Vok8eImgDescriptor, Vok8eImgParams>;
// Made at first use, so that callers in other files' static initialisers find it made.
const Vok8eOperations& Operations() {
  // Vok8eBuild() finishes its own static before this one is complete, so the profile is destroyed
  // after the operations that were made from it.
  static const Vok8eOperations operations{Vok8eBuild()};
  return operations;
}

// The public header's codes are the family's.
static_assert(VOK8E_E_OPTION_FILE_IS_FOLDER == kFileIsFolder && VOK8E_E_OPTION_COPIES == kCopies &&
              VOK8E_E_OPTION_PLATEN == kPlaten && VOK8E_E_OPTION_INK == kInk &&
              VOK8E_E_OPTION_RESOLUTION == kResolution && VOK8E_E_OPTION_HIGHLIGHT == kHighlight &&
              VOK8E_E_OPTION_MASK == kMask && VOK8E_E_OPTION_INK_VOLUME == kInkVolume &&
              VOK8E_E_OPTION_DOUBLE_PRINT == kDoublePrint && VOK8E_E_OPTION_TOLERANCE == kTolerance &&
              VOK8E_E_OPTION_MIN_WHITE == kMinWhite && VOK8E_E_OPTION_CHOKE == kChoke &&
              VOK8E_E_OPTION_SATURATION == kSaturation && VOK8E_E_OPTION_BRIGHTNESS == kBrightness &&
              VOK8E_E_OPTION_CONTRAST == kContrast && VOK8E_E_OPTION_CYAN_BALANCE == kCyanBalance &&
              VOK8E_E_OPTION_MAGENTA_BALANCE == kMagentaBalance && VOK8E_E_OPTION_YELLOW_BALANCE == kYellowBalance &&
              VOK8E_E_OPTION_TRANS_LAYER == kTransLayer && VOK8E_E_OPTION_BLACK_BALANCE == kBlackBalance &&
              VOK8E_E_OPTION_PAUSE_SPAN == kPauseSpan && VOK8E_E_OPTION_DIVIDE_SPAN == kDivideSpan &&
              VOK8E_E_OPTION_PLATEN_HEIGHT == kPlatenHeight && VOK8E_E_OPTION_PRINT_METHOD == kPrintMethod &&
              VOK8E_E_OPTION_WHITE_ENHANCE == kWhiteEnhance &&
              VOK8E_E_OPTION_WHITE_ENHANCE_NON_BLEED == kWhiteEnhanceNonBleed && VOK8E_E_OPTION_FF_VOLUME == kFFVolume);
// The check's result is returned untranslated, so the transfer file codes, which come from another
// namespace, must equal the public ones too. A mismatch stops the compilation.
static_assert(VOK8E_E_OPTION_TRANS_FILE_OPEN == printoptions::kTransferFileCannotOpen &&
              VOK8E_E_OPTION_TRANS_FILE_SHORT == printoptions::kTransferFileShort &&
              VOK8E_E_OPTION_TRANS_FILE_HEADER == printoptions::kTransferFileBadHeader &&
              VOK8E_E_OPTION_TRANS_FILE_RESOLUTION == printoptions::kTransferFileOtherResolution &&
              VOK8E_E_OPTION_TRANS_FILE_PLATEN == printoptions::kTransferFileOtherPlaten);

}  // namespace

const Build& Vok8eBuild() {
  // Built once, on the first call, and valid until the program ends, so callers may keep the
  // reference. Nothing reached from MakeVok8e() may call back here, as re-entering a static's
  // initialiser is undefined.
  static const Build build = MakeVok8e();
  return build;
}

// Returns 0 or the code of the first failing test, so the order of tests matters: enhance 30 with
// fluid volume 4 reports kWhiteEnhance, not kFFVolume.
int32_t Vok8eCheckOptionRecord(const Vok8ePrintOption& record) { return Operations().Check(record); }
// Changes the record in place and does not replace the check: a border of 5 under an enhance of 6
// stays 5, though the check allows at most 3.
void Vok8eNormalizeOptionRecord(Vok8ePrintOption& record) { Operations().Normalize(record); }
int32_t Vok8eCountPrintPasses(const Vok8ePrintOption& record) { return Operations().CountPasses(record); }
// Reads the record as passed. With white as DTF an enhance of 3 gives 150 + 37.5, rounded to 188,
// but 150 once normalising has cleared the enhance.
int32_t Vok8eCalcWhitenessPercent(const Vok8ePrintOption& record) { return Operations().Whiteness(record); }
// Not a fixed multiple of the passes: 5 passes give 125, or 250 in one direction, and 4 plain DTF
// passes give 150.
int32_t Vok8eCalcPrintTimeFactor(const Vok8ePrintOption& record) { return Operations().PrintTimeFactor(record); }
// The array size is the same constant as whiteInkBlockSize in kParams, which keeps the two in
// step.
std::array<uint8_t, kVok8eWhiteInkBlockSize> Vok8eFillImageParams(const Vok8ePrintOption& record) {
  return Operations().ImageParams<kVok8eWhiteInkBlockSize>(record);
}
Vok8eImgDescriptor Vok8eFillPlatenParams(const Vok8ePrintOption& record) { return Operations().PlatenParams(record); }
// The port class is not part of the record, so the caller has to supply it.
Vok8eImgParams Vok8eFillDriverParams(const Vok8ePrintOption& record, bool fileOutput) {
  return Operations().DriverParams(record, fileOutput);
}
// Comes from DefaultOptions() by way of the profile, so new default values belong there.
Vok8ePrintOption Vok8eDefaultPrintOption() { return Operations().Default(); }

}  // namespace vok8family
