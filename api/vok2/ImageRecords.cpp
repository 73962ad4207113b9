/*
 * Translates a checked option record into the job descriptor and the parameter block, working out
 * pass counts, white levels and page sizes on the way. FillParameterBlock is the wider path: it
 * takes in FillPrintMode, which gets its pass count from PassCount and the white pass table, and
 * then the driver record. FillDescriptor stands apart but shares the rule on which inks hand on
 * colour settings. Nothing is kept between calls, so their order is free. The records built here
 * start zeroed, and a table index out of range yields 0 instead of a read past the end.
 */
#include "ImageRecords.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "OptionCheck.h"
#include "options/FixedText.h"
#include "options/HostBlock.h"

namespace vok2 {
namespace {

constexpr uint32_t kResolutionCode1200 = 3;
// White in 0x00BBGGRR order; it replaces colorTrans when the job prints no white.
constexpr uint32_t kNoTransparentColour = 0x00FFFFFF;
// Mask levels by byMask.
constexpr uint32_t kMaskLevels[] = {20, 0, 10, 20, 30, 40};
// Highlight levels by byHighlight: A under the extended white modes, B otherwise.
constexpr uint32_t kHighlightLevelsA[] = {0, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 325, 350};
// WhitenessOfHighlight reads this table even for a record with the extended bit, so highlight 3
// shows as 300 there while the print mode carries 100 from table A.
constexpr uint32_t kHighlightLevelsB[] = {0, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800};
// White passes by row (twice the machine mode plus the resolution flag) and highlight.
constexpr uint32_t kWhitePasses[4][14] = {
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8},
};

bool Set(int32_t flag) { return flag != 0; }
bool Extended(const Vok2PrintOption& r) { return (r.uiReserved1 & kExtendedWhiteBit) != 0; }
bool At1200(const Vok2PrintOption& r) { return r.byResolution == 1; }

// The entry of a table, 0 for an index beyond it (a field the check leaves unchecked for the ink).
template <size_t N>
uint32_t At(const uint32_t (&table)[N], size_t index) {
  return index < N ? table[index] : 0;
}

// The double printing and the ink volume are handed on for these jobs only.
bool HandsOnColourSettings(const Vok2PrintOption& r) {
  // A colour-and-white job therefore passes its double printing and ink volume on under the
  // extended bit, and sends 0 for both without it.
  return Extended(r) ? r.byInk != kInkWhite : r.byInk == kInkColour || r.byInk == kInkBlack;
}

uint32_t WhitePasses(const Vok2PrintOption& r) {
  const size_t mode = Extended(r) ? 0 : r.byMachineMode;
  // Machine mode 1 at 1200 dpi gives row 3, where highlight 6 means 5 passes. Extended white
  // ignores the machine mode and stays in rows 0 and 1. The division flag forces column 0, since
  // PassCount then counts the white twice.
  const size_t row = 2 * mode + r.byResolution;
  const size_t column = Set(r.bDivide) ? 0 : r.byHighlight;
  if (row >= std::size(kWhitePasses)) return 0;
  return At(kWhitePasses[row], column);
}

template <size_t N, size_t M>
void CopyText(char (&to)[N], const char (&from)[M]) {
  // No terminator is written: the target must already be zeroed, as both callers' records are, and
  // text filling all N bytes stays unterminated.
  const std::string_view text = printoptions::FixedText(from);
  std::memcpy(to, text.data(), std::min(text.size(), N));
}

}  // namespace

int32_t PixelsPerHundredth(const Vok2PrintOption& record) { return At1200(record) ? 12 : 6; }

int32_t PageWidth(const Vok2PrintOption& record) {
  // The 14x16 platen is 1400 * 6 = 8400 pixels wide at 600 dpi and 16800 at 1200; an unknown
  // platen gives 0.
  return record.byPlatenSize < std::size(kPlatens) ? kPlatens[record.byPlatenSize].width * PixelsPerHundredth(record)
                                                   : 0;
}

int32_t PageHeight(const Vok2PrintOption& record) {
  return record.byPlatenSize < std::size(kPlatens) ? kPlatens[record.byPlatenSize].height * PixelsPerHundredth(record)
                                                   : 0;
}

OutputKind OutputKindOf(const Vok2PrintOption& record, std::optional<std::string_view> portName) {
  // Transfer data wins over the port, so such a job never counts as file output even on that port.
  if (record.byTransLayer == 1) return OutputKind::kTransferData;
  return portName && *portName == kFileOutputPortName ? OutputKind::kFileOutputPort : OutputKind::kPrinter;
}

uint32_t PassCount(const Vok2PrintOption& r) {
  uint32_t colour = At1200(r) ? 4 : 2;
  if (Set(r.bMultiple)) colour *= 2;
  switch (r.byInk) {
    case kInkWhite:
      // At 1200 dpi in machine mode 1, highlight 10 takes 8 passes undivided; divided, it takes
      // column 0 twice, 2 * 4 = 8.
      return WhitePasses(r) * (Set(r.bDivide) ? 2 : 1);
    case kInkColourAndWhite: {
      const uint32_t white = WhitePasses(r);
      // With 2 colour and 2 white passes, pause and division together make 6, either one alone 4,
      // and neither 2, where the larger count covers both inks.
      if (Set(r.bPause) && Set(r.bDivide)) return colour + 2 * white;
      if (Set(r.bPause) || Set(r.bDivide)) return colour + white;
      return std::max(colour, white);
    }
    default:
      return colour;
  }
}

uint32_t WhitenessOfHighlight(uint8_t highlight) { return At(kHighlightLevelsB, highlight); }

PrintModeRecord FillPrintMode(const Vok2PrintOption& r) {
  PrintModeRecord mode{};
  const bool white = UsesWhite(r);
  const bool both = r.byInk == kInkColourAndWhite;
  mode.whiteInk = white ? 1 : 0;
  mode.whiteInkVersion = r.byWhiteInkVer;
  mode.colourMode = both ? (Set(r.bMaterialBlack) ? 1 : 2) : 3;
  // The choke is counted in pixels, so it doubles at 1200 dpi to keep its printed width: 3 becomes
  // 6.
  const uint32_t choke = both ? r.byChoke * (At1200(r) ? 2u : 1u) : 0;
  mode.chokeWidth = choke;
  mode.chokeHeight = choke;
  mode.option24 = 1;
  mode.maskLevel = At(kMaskLevels, r.byMask);
  mode.mask = r.byMask;
  mode.passCount = PassCount(r);
  mode.highlight = r.byHighlight;
  mode.highlightLevel = At(Extended(r) ? kHighlightLevelsA : kHighlightLevelsB, r.byHighlight);
  mode.minWhite = r.byMinWhite;
  // Multiple printing alone cancels strong white: highlight 6 with bMultiple gives 2 layers, but
  // adding bPause or bDivide brings back 4.
  const bool strongWhite =
      white && r.byHighlight > 5 && (!Set(r.bMultiple) || Set(r.bDivide) || Set(r.bPause));
  mode.whiteLayers = strongWhite ? 4 : 2;
  mode.option72 = 1;
  mode.ecoMode = both ? static_cast<uint32_t>(r.bEcoMode) : 0;
  return mode;
}

JobDescriptor FillDescriptor(const Vok2PrintOption& r) {
  JobDescriptor descriptor{};
  descriptor.ink = r.byInk;
  if (r.byPlatenSize < std::size(kPlatens)) {
    const Platen& platen = kPlatens[r.byPlatenSize];
    // At most 35 bytes are copied, so the zeroed last byte keeps the name terminated.
    std::strncpy(descriptor.platenName, platen.name, sizeof descriptor.platenName - 1);
    descriptor.platenWidth = platen.width;
    descriptor.platenHeight = platen.height;
    descriptor.platenOffsetX = platen.xOffset;
    descriptor.platenOffsetY = platen.yOffset;
  }
  descriptor.compression = 1;
  descriptor.compressionPercent = 99;
  descriptor.copies = r.uiCopies;
  CopyText(descriptor.jobName, r.szJobName);
  descriptor.option328 = 1;
  // The flags go over with their raw value, whereas Set treats every nonzero value as on.
  descriptor.uniDirection = static_cast<uint32_t>(r.bUniDirection);
  descriptor.machineMode = r.byMachineMode;
  descriptor.materialBlack = static_cast<uint32_t>(r.bMaterialBlack);
  descriptor.multiple = static_cast<uint32_t>(r.bMultiple);
  descriptor.doublePrint = HandsOnColourSettings(r) ? r.byDoublePrint : 0;
  return descriptor;
}

DriverRecord FillDriverRecord(const Vok2PrintOption& r) {
  // A version word of 0 asks for the calling program's file; every caller kind has one layout.
  const printoptions::HostBlockRules rules{printoptions::OwnVersionRule::kOwnLibraryVersion, 0, false};
  return printoptions::FillHostInformation(r.uiReserved1, r.uiReserved2, kVok2ModelBit, rules);
}

ParameterBlock FillParameterBlock(const Vok2PrintOption& r, OutputKind outputKind) {
  ParameterBlock block{};
  const uint32_t resolution = At1200(r) ? kResolutionCode1200 : 0;
  block.horizontalResolution = resolution;
  block.verticalResolution = resolution;
  block.outputKind = static_cast<uint32_t>(outputKind);
  block.option16 = 1;
  block.printMode = FillPrintMode(r);
  const bool white = UsesWhite(r);
  block.transparentColourOn = white ? static_cast<uint32_t>(r.bTransColor) : 0;
  block.transparentColour = white ? r.colorTrans : kNoTransparentColour;
  // The unsigned 1 is added after widening, so 255 becomes 256 and does not wrap to 0.
  block.transparentTolerance = r.byTolerance + 1u;
  block.saturation = r.bySaturation;
  block.brightness = r.byBrightness;
  block.contrast = r.byContrast;
  block.pauseOn = static_cast<uint32_t>(r.bPause);
  block.pauseSpan = r.byPauseSpan;
  block.divideOn = static_cast<uint32_t>(r.bDivide);
  block.divideSpan = r.byDivideSpan;
  block.cyanBalance = r.iCyanBalance;
  block.magentaBalance = r.iMagentaBalance;
  block.yellowBalance = r.iYellowBalance;
  block.blackBalance = r.iBlackBalance;
  // Volume 10 gives step 0 and volume 3 gives 7. The subtraction is unsigned, so it relies on a
  // volume of at most 10; 11 would wrap to a huge step.
  block.inkVolumeStep = HandsOnColourSettings(r) ? 10u - r.byInkVolume : 0;
  block.inkLimitPercent = 180;
  block.machineMode = r.byMachineMode;
  block.transferLayer = r.byTransLayer;
  CopyText(block.transferFile, r.szTransFile);
  // The bit stays in its place, so the field holds 0 or 0x20000, not 0 or 1.
  block.extendedWhite = r.uiReserved1 & kExtendedWhiteBit;
  block.driver = FillDriverRecord(r);
  return block;
}

}  // namespace vok2
