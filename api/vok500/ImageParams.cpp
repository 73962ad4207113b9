/*
 * Translates a print option record into the two blocks that open an image-processing context.
 * FillPlatenParams makes the descriptor; FillDriverParams makes the parameters and nests the
 * result of FillImageParams in them. Every block starts zeroed, so a field that is not assigned
 * reaches the library as 0. Records are not validated here: table lookups are bounded, but other
 * values are copied or computed as they come.
 */
#include "ImageParams.h"

#include <algorithm>
#include <cstring>

#include "OptionRecord.h"
#include "OptionRules.h"
#include "options/FixedText.h"
#include "options/HostBlock.h"

namespace vok500 {
namespace {

// Mask amounts by byMask 0 to 5.
constexpr uint32_t kMaskAmounts[6] = {20, 0, 10, 20, 30, 40};

// Copies the text without a terminator, so the destination must already be zeroed, as the {}
// initialisers ensure. The assertion guarantees that the longest source text fits.
template <size_t N, size_t M>
void CopyText(char (&to)[N], const char (&from)[M]) {
  static_assert(N >= M);
  const std::string_view text = printoptions::FixedText(from);
  std::memcpy(to, text.data(), text.size());
}

bool WhitePrinted(const PrintOption& r) { return r.byInk == kInkWhite || r.byInk == kInkColourAndWhite; }

// 5 gives 2 and 4 gives 0; every other value, including unknown ones, gives 1.
uint32_t ResolutionMode(uint8_t resolution) { return resolution == 5 ? 2 : resolution == 4 ? 0 : 1; }

}  // namespace

ImgDescriptor FillPlatenParams(const PrintOption& r) {
  ImgDescriptor descriptor{};
  descriptor.ink = r.byInk;
  // A checked record's platen lies in the table; any other leaves the platen zero.
  if (r.byPlatenSize < kPlatenTable.size()) descriptor.platen = kPlatenTable[r.byPlatenSize];
  descriptor.constant56 = 1;
  descriptor.constant60 = 99;
  descriptor.copies = r.uiCopies;
  CopyText(descriptor.jobName, r.szJobName);
  descriptor.constant328 = 1;
  descriptor.uniDirection = static_cast<uint32_t>(r.bUniDirection);
  descriptor.constant348 = 1;
  descriptor.materialBlack = static_cast<uint32_t>(r.bMaterialBlack);
  descriptor.multiple = static_cast<uint32_t>(r.bMultiple);
  descriptor.doublePrint = r.byDoublePrint;
  descriptor.printMethod = r.byPrintMethod;
  // The added 1 keeps quality 0 (code 1) apart from the DTG method, which sends 0 whatever the
  // quality.
  descriptor.qualityCode = r.byPrintMethod == kMethodDtg ? 0 : r.byQuality + 1u;
  descriptor.convIcc = r.bConvICC;
  return descriptor;
}

ImageSettings FillImageParams(const PrintOption& r) {
  ImageSettings image{};
  const bool white = WhitePrinted(r);
  image.whitePrinted = white ? 1 : 0;
  image.constant4 = 1;
  // Only colour with white looks at bMaterialBlack, giving 1 or 2; white alone and the remaining
  // inks give 3.
  image.inkMode = r.byInk == kInkColourAndWhite ? (r.bMaterialBlack != 0 ? 1 : 2) : 3;
  image.chokeWidth = r.byChoke;
  image.chokeHeight = r.byChoke;
  image.constant24 = 1;
  // An index past the table leaves the amount 0, the same amount that mask 1 selects.
  if (r.byMask < std::size(kMaskAmounts)) image.maskAmount = kMaskAmounts[r.byMask];
  image.mask = r.byMask;
  image.passes = static_cast<uint32_t>(CountPasses(r));
  image.highlight = r.byHighlight;
  image.whiteness = static_cast<uint32_t>(EstimateWhiteness(r));
  image.minWhite = r.byMinWhite;
  // The estimate must exceed 400, so exactly 400 keeps strength 2. With bMultiple set, bDivide or
  // bPause must be on as well.
  const bool strongWhite = white && EstimateWhiteness(r) > 400 && (r.bMultiple == 0 || r.bDivide != 0 || r.bPause != 0);
  image.whiteStrength = strongWhite ? 4 : 2;
  image.constant72 = 1;
  image.ecoMode = static_cast<uint32_t>(r.bEcoMode);
  image.fastMode = static_cast<uint32_t>(r.bFastMode);
  image.whiteEnhance = r.byWhiteEnhance;
  image.nonBleed = r.byWhiteEnhanceNonBleed;
  image.nonBleedOn1 = r.byWhiteEnhanceNonBleed != 0 ? 100 : 0;
  image.nonBleedOn2 = image.nonBleedOn1;
  // The whiteness the non-bleeding border keeps: the enhancement held to 3, less the border.
  PrintOption border = r;
  // Works on a copy so the caller's record keeps its value. With an enhancement of 5 and a border
  // of 2, the estimate is made for 3 and then reduced by 2.
  border.byWhiteEnhance = std::min<uint8_t>(r.byWhiteEnhance, 3);
  image.nonBleedWhiteness = static_cast<uint32_t>(EstimateWhiteness(border) - r.byWhiteEnhanceNonBleed);
  image.whiteFactor = r.byPrintMethod != kMethodDtg ? 0.95f : 0.88f;
  return image;
}

ImgParams FillDriverParams(const PrintOption& r, bool fileOutput) {
  ImgParams params{};
  params.constant0 = 3;
  params.constant4 = 3;
  params.resolutionMode = ResolutionMode(r.byResolution);
  // Layer 1 decides first, giving 0 even for file output; otherwise a file gives 1 and a printer
  // 2.
  params.transferMode = r.byTransLayer == 1 ? 0 : fileOutput ? 1 : 2;
  params.constant20 = 1;
  params.image = FillImageParams(r);
  params.transColorOn = static_cast<uint32_t>(r.bTransColor);
  params.transColor = r.colorTrans;
  params.tolerance = r.byTolerance + 1u;
  params.saturation = r.bySaturation;
  params.brightness = r.byBrightness;
  params.contrast = r.byContrast;
  params.pauseOn = static_cast<uint32_t>(r.bPause);
  params.pauseSpan = r.byPauseSpan;
  params.divideOn = static_cast<uint32_t>(r.bDivide);
  params.divideSpan = r.byDivideSpan;
  params.cyanBalance = r.iCyanBalance;
  params.magentaBalance = r.iMagentaBalance;
  params.yellowBalance = r.iYellowBalance;
  params.blackBalance = r.iBlackBalance;
  // A volume of 10 gives 0 and 7 gives 3. The subtraction is unsigned, so the volume must not
  // exceed 10.
  params.inkVolumeDown = 10u - r.byInkVolume;  // the colour ink volume counted down from 10
  params.constant972 = 180;
  params.constant992 = 1;
  params.bleedReduce = r.bBleedReduce;
  params.transferLayer = r.byTransLayer;
  CopyText(params.transferFile, r.szTransFile);
  params.host = printoptions::FillHostInformation(r.uiReserved1, r.uiReserved2, kModelBit,
                                                  printoptions::OwnVersionRule::kOwnLibraryVersion);
  return params;
}

}  // namespace vok500
