// The extra-colour build: the Vok8 build's tables with a longer record, the extra-colour fields in
// the image-processing records, model bit 16, and its own file version in the host block.
#include <cstddef>

#include "options/TransferFileChecks.h"
#include "vok8family/OptionRules.h"
#include "vok8family/RecordOperations.h"
#include "vok8family/Vok8Options.h"
#include "vok8family/Vok8SPOptions.h"

namespace vok8family {
namespace {

// Turns the Vok8 build into the extra-colour one and offers the family's shared operations as
// plain functions on Vok8SPPrintOption. The layout tables give the byte position of each field in
// the record, the job descriptor and the parameter block. MakeVok8SP puts them into a copy of the
// Vok8 build, and one RecordOperations object made from the result does the work of the check,
// normalise, figure, fill and default functions at the end. Both the build and that object are
// created on first use and then shared.
#define VOK8SP_AT(field) static_cast<RecordLayout::Offset>(offsetof(Vok8SPPrintOption, field))
// Offsets come from the struct itself, so they follow a change in the public header. A field set
// to nullopt does not exist in this record, and loading leaves its option empty.
constexpr RecordLayout kRecord = {
    .size = sizeof(Vok8SPPrintOption),
    .szFileName = VOK8SP_AT(szFileName),
    .uiCopies = VOK8SP_AT(uiCopies),
    .szJobName = VOK8SP_AT(szJobName),
    .byPrintMethod = VOK8SP_AT(byPrintMethod),
    .byPlatenSize = VOK8SP_AT(byPlatenSize),
    .bPlatenHeight = VOK8SP_AT(bPlatenHeight),
    .byPlatenHeight = VOK8SP_AT(byPlatenHeight),
    .byInk = VOK8SP_AT(byInk),
    .byWhiteInkVer = VOK8SP_AT(byWhiteInkVer),
    .byExtraColor = VOK8SP_AT(byExtraColor),
    .byColorMode = VOK8SP_AT(byColorMode),
    .byFFVolume = std::nullopt,
    .byResolution = VOK8SP_AT(byResolution),
    .bEcoMode = VOK8SP_AT(bEcoMode),
    .byHighlight = VOK8SP_AT(byHighlight),
    .byMask = VOK8SP_AT(byMask),
    .byInkVolume = VOK8SP_AT(byInkVolume),
    .byDoublePrint = VOK8SP_AT(byDoublePrint),
    .byWhiteEnhance = std::nullopt,
    .byWhiteEnhanceNonBleed = std::nullopt,
    .bDivide = VOK8SP_AT(bDivide),
    .byDivideSpan = VOK8SP_AT(byDivideSpan),
    .bPause = VOK8SP_AT(bPause),
    .byPauseSpan = VOK8SP_AT(byPauseSpan),
    .bMaterialBlack = VOK8SP_AT(bMaterialBlack),
    .bMultiple = VOK8SP_AT(bMultiple),
    .bTransColor = VOK8SP_AT(bTransColor),
    .colorTrans = VOK8SP_AT(colorTrans),
    .byTolerance = VOK8SP_AT(byTolerance),
    .byMinWhite = VOK8SP_AT(byMinWhite),
    .byChoke = VOK8SP_AT(byChoke),
    .bBleedReduce = VOK8SP_AT(bBleedReduce),
    .bySaturation = VOK8SP_AT(bySaturation),
    .byBrightness = VOK8SP_AT(byBrightness),
    .byContrast = VOK8SP_AT(byContrast),
    .iCyanBalance = VOK8SP_AT(iCyanBalance),
    .iMagentaBalance = VOK8SP_AT(iMagentaBalance),
    .iYellowBalance = VOK8SP_AT(iYellowBalance),
    .iBlackBalance = VOK8SP_AT(iBlackBalance),
    .iOrangeBalance = VOK8SP_AT(iOrangeBalance),
    .iGreenBalance = VOK8SP_AT(iGreenBalance),
    .bUniDirection = VOK8SP_AT(bUniDirection),
    .byTransLayer = VOK8SP_AT(byTransLayer),
    .szTransFile = VOK8SP_AT(szTransFile),
    .uiReserved1 = VOK8SP_AT(uiReserved1),
    .uiReserved2 = VOK8SP_AT(uiReserved2),
    .uiReserved3 = VOK8SP_AT(uiReserved3),
    .uiReserved4 = VOK8SP_AT(uiReserved4),
};
#undef VOK8SP_AT

// The Vok8 descriptor with the extra-colour switch at 4 and everything behind it 4 bytes up.
constexpr DescriptorLayout kDescriptor = {
    .size = sizeof(Vok8SpImgDescriptor),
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
    .printMethod = 380,
    .extraColor = 4,
};

// Offsets count from the start of the parameter block, but whiteBlockDtf and whiteBlockBleedReduce
// count from the start of the white-ink block inside it. Bleed reduction thus lands at 24 + 80 =
// 104. The 88-byte block ends at 24 + 88 = 112, exactly where transColor begins, so its size
// cannot grow without moving what follows.
constexpr ParamsLayout kParams = {
    .size = sizeof(Vok8SpImgParams),
    .clearedFrom = 24,
    .whiteInkBlock = 24,
    .whiteInkBlockSize = kVok8SPWhiteInkBlockSize,
    .transColor = 112,
    .colorTrans = 116,
    .tolerance = 120,
    .saturation = 124,
    .brightness = 128,
    .contrast = 132,
    .pause = 136,
    .pauseSpan = 140,
    .divide = 144,
    .divideSpan = 148,
    .cyanBalance = 152,
    .magentaBalance = 156,
    .yellowBalance = 160,
    .blackBalance = 164,
    .inkVolume = 180,
    .inkLimit = 964,
    .zeroWord = 976,
    .constantOne64 = 984,
    .transLayer = 992,
    .transFile = 996,
    .zero64 = 1256,
    .hostBlock = 1804,
    .whiteBlockDtf = 84,
    .whiteBlockBleedReduce = 80,
    .orangeBalance = 168,
    .greenBalance = 172,
    .colorMode = 176,
    .ownVersion = printoptions::OwnVersionRule::kOwnLibraryVersion,
};

// Whatever is not overwritten here stays as in the Vok8 build, so a change to the Vok8 tables also
// changes this build's figures.
Build MakeVok8SP() {
  Build build = Vok8Build();
  build.name = "Vok8SP";
  build.modelBit = 16;
  // The three layouts must match the three struct types given to RecordOperations below; a Vok8
  // layout left here would put values at the wrong bytes.
  build.record = kRecord;
  build.descriptor = kDescriptor;
  build.params = kParams;
  // The Default button turns the extra inks on.
  build.defaults.byExtraColor = 1;
  build.extraInkBands = true;
  return build;
}

using Vok8SPOperations = RecordOperations<Vok8SPPrintOption, Vok8SpImgDescriptor, Vok8SpImgParams>;
// The static inside the function avoids depending on initialisation order across source files. The
// build is complete before this object is, so it is also destroyed after it.
const Vok8SPOperations& Operations() {
  static const Vok8SPOperations operations{Vok8SPBuild()};
  return operations;
}

// The public header's codes are the family's.
static_assert(VOK8SP_E_OPTION_FILE_IS_FOLDER == kFileIsFolder && VOK8SP_E_OPTION_COPIES == kCopies &&
              VOK8SP_E_OPTION_PLATEN == kPlaten && VOK8SP_E_OPTION_INK == kInk &&
              VOK8SP_E_OPTION_RESOLUTION == kResolution && VOK8SP_E_OPTION_HIGHLIGHT == kHighlight &&
              VOK8SP_E_OPTION_MASK == kMask && VOK8SP_E_OPTION_INK_VOLUME == kInkVolume &&
              VOK8SP_E_OPTION_DOUBLE_PRINT == kDoublePrint && VOK8SP_E_OPTION_TOLERANCE == kTolerance &&
              VOK8SP_E_OPTION_MIN_WHITE == kMinWhite && VOK8SP_E_OPTION_CHOKE == kChoke &&
              VOK8SP_E_OPTION_SATURATION == kSaturation && VOK8SP_E_OPTION_BRIGHTNESS == kBrightness &&
              VOK8SP_E_OPTION_CONTRAST == kContrast && VOK8SP_E_OPTION_CYAN_BALANCE == kCyanBalance &&
              VOK8SP_E_OPTION_MAGENTA_BALANCE == kMagentaBalance && VOK8SP_E_OPTION_YELLOW_BALANCE == kYellowBalance &&
              VOK8SP_E_OPTION_TRANS_LAYER == kTransLayer && VOK8SP_E_OPTION_BLACK_BALANCE == kBlackBalance &&
              VOK8SP_E_OPTION_PAUSE_SPAN == kPauseSpan && VOK8SP_E_OPTION_DIVIDE_SPAN == kDivideSpan &&
              VOK8SP_E_OPTION_PLATEN_HEIGHT == kPlatenHeight && VOK8SP_E_OPTION_EXTRA_COLOR == kExtraColor &&
              VOK8SP_E_OPTION_COLOR_MODE == kColorMode && VOK8SP_E_OPTION_ORANGE_BALANCE == kOrangeBalance &&
              VOK8SP_E_OPTION_GREEN_BALANCE == kGreenBalance && VOK8SP_E_OPTION_PRINT_METHOD == kPrintMethod &&
              VOK8SP_E_OPTION_WHITE_INK_VERSION == kWhiteInkVersion);
// These codes come from the transfer-file checks, not from the family's rules. A renumbering on
// either side stops the compile instead of giving callers a wrong code.
static_assert(VOK8SP_E_OPTION_TRANS_FILE_OPEN == printoptions::kTransferFileCannotOpen &&
              VOK8SP_E_OPTION_TRANS_FILE_SHORT == printoptions::kTransferFileShort &&
              VOK8SP_E_OPTION_TRANS_FILE_HEADER == printoptions::kTransferFileBadHeader &&
              VOK8SP_E_OPTION_TRANS_FILE_RESOLUTION == printoptions::kTransferFileOtherResolution &&
              VOK8SP_E_OPTION_TRANS_FILE_PLATEN == printoptions::kTransferFileOtherPlaten);

}  // namespace

const Build& Vok8SPBuild() {
  static const Build build = MakeVok8SP();
  return build;
}

// Returns the code of the first failing test, or 0. With byInk 4 and byExtraColor 2 the result is
// kInk, because the ink test runs first.
int32_t Vok8SPCheckOptionRecord(const Vok8SPPrintOption& record) { return Operations().Check(record); }
// Changes the record in place, the extra-colour steps before the family's.
void Vok8SPNormalizeOptionRecord(Vok8SPPrintOption& record) { Operations().Normalize(record); }
int32_t Vok8SPCountPrintPasses(const Vok8SPPrintOption& record) { return Operations().CountPasses(record); }
// Default has highlight 5: 200 + 4 x 50 = 400. Highlight 9 gives 200 + 8 x 50 = 600.
int32_t Vok8SPCalcWhitenessPercent(const Vok8SPPrintOption& record) { return Operations().Whiteness(record); }
// Depends on "SetupMode" in the registry as well as on the record: four colour passes at HQ give
// 140, or 150 with the slow-HQ bit.
int32_t Vok8SPCalcPrintTimeFactor(const Vok8SPPrintOption& record) { return Operations().PrintTimeFactor(record); }
// Does not normalise: eco mode with bleed reduction still writes 1 at byte 80 unless the record
// was normalised first.
std::array<uint8_t, kVok8SPWhiteInkBlockSize> Vok8SPFillImageParams(const Vok8SPPrintOption& record) {
  return Operations().ImageParams<kVok8SPWhiteInkBlockSize>(record);
}
// A job name of 128 characters fills its field with no NUL after it, so readers must stop at the
// field's width.
Vok8SpImgDescriptor Vok8SPFillPlatenParams(const Vok8SPPrintOption& record) {
  return Operations().PlatenParams(record);
}
// Embeds the white-ink block at byte 24. The host block also draws on facts about the running
// program, so equal records can give different bytes.
Vok8SpImgParams Vok8SPFillDriverParams(const Vok8SPPrintOption& record, bool fileOutput) {
  return Operations().DriverParams(record, fileOutput);
}
Vok8SPPrintOption Vok8SPDefaultPrintOption() { return Operations().Default(); }

}  // namespace vok8family
