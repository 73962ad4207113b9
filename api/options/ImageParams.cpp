/*
 * Turns a print record into the structures that the image processing takes: the platen and job
 * descriptor, the white-ink block and the driver parameters. FillDriverParams builds the white-ink
 * block through FillImageParams and lays it into its own structure, then adds the host block. The
 * values aren't checked again here, so the ranges are those that CheckOptionRecord lets through.
 * Each structure starts zeroed, and whatever isn't set stays 0.
 */
#include "options/ImageParams.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "options/FixedText.h"
#include "options/PrintOptions.h"
#include "toolsregistry/ToolsRegistry.h"

namespace printoptions {
namespace {

constexpr int32_t kDtgQualityCode = 254;
// Film quality codes by byQuality: the first two swap, higher values stand for themselves.
constexpr int32_t FilmQualityCode(uint8_t quality) { return quality == 0 ? 1 : quality == 1 ? 0 : quality; }

// Resolution 4 becomes 0 and 5 becomes 2; every other value, 1 included, becomes 1.
constexpr int32_t ResolutionCode(uint8_t resolution) { return resolution == 4 ? 0 : resolution == 5 ? 2 : 1; }

// Mask widths by byMask 0..5.
constexpr int32_t kMaskWidths[6] = {20, 0, 10, 20, 30, 40};

// Copies the value in the machine's own byte order, so the result is little-endian only on a
// little-endian machine.
void PutLe32(WhiteInkBlock& block, size_t offset, int32_t value) { std::memcpy(block.data() + offset, &value, 4); }

// Writes no terminator, so the target must already be zeroed, as it is in both callers. The size
// check makes sure that the longest source text fits.
template <size_t N, size_t M>
void CopyText(char (&to)[N], const char (&from)[M]) {
  static_assert(N >= M);
  const std::string_view text = FixedText(from);
  std::memcpy(to, text.data(), text.size());
}

}  // namespace

ZkImgProcessDescriptor FillPlatenParams(PrintOption record) {
  ZkImgProcessDescriptor descriptor{};
  descriptor.inkSet = record.byInk;
  // A checked record's platen index lies in the table; any other leaves the platen fields zero.
  if (record.byPlatenSize < std::size(kPlatenTable)) {
    const PlatenEntry& platen = kPlatenTable[record.byPlatenSize];
    // Reads as many bytes as the target holds, so the table's name field must be at least that
    // long.
    std::memcpy(descriptor.platenName, platen.name, sizeof descriptor.platenName);
    descriptor.platenWidth = platen.width;
    descriptor.platenHeight = platen.height;
    descriptor.platenOffsetX = platen.xOffset;
    descriptor.platenOffsetY = platen.yOffset;
  }
  descriptor.compression = 1;
  descriptor.compressionPercent = 99;
  descriptor.copies = static_cast<int32_t>(record.uiCopies);
  CopyText(descriptor.jobName, record.szJobName);
  descriptor.option08Value = 1;
  descriptor.uniDirection = record.bUniDirection;
  descriptor.configKey = 1;
  descriptor.materialBlack = record.bMaterialBlack;
  descriptor.multiple = record.bMultiple;
  descriptor.whiteEnhance = record.byDoublePrint;
  descriptor.printMethod = record.byPrintMethod;
  // DTG ignores the quality byte. For film, quality 0 gives 1, 1 gives 0 and 3 stays 3.
  descriptor.inkVolumeCode = record.byPrintMethod == kMethodDtg ? kDtgQualityCode : FilmQualityCode(record.byQuality);
  return descriptor;
}

WhiteInkBlock FillImageParams(PrintOption record) {
  WhiteInkBlock block{};
  const bool white = UsesWhite(record);
  PutLe32(block, 0, white ? 1 : 0);
  block[4] = record.byWhiteInkVer;
  int32_t inkMode = 3;
  // Colour with white gives 1 on black material and 2 on other material; all other ink choices
  // keep 3.
  if (record.byInk == kInkColourAndWhite) inkMode = record.bMaterialBlack != 0 ? 1 : 2;
  PutLe32(block, 8, inkMode);
  PutLe32(block, 16, record.byChoke);
  PutLe32(block, 20, record.byChoke);
  PutLe32(block, 24, 1);
  // A mask above 5 leaves the width at 0, although the raw mask number is still stored below.
  if (record.byMask < std::size(kMaskWidths)) PutLe32(block, 28, kMaskWidths[record.byMask]);
  PutLe32(block, 32, record.byMask);
  PutLe32(block, 36, CalcPassCount(record));
  PutLe32(block, 40, record.byHighlight);
  PutLe32(block, 56, CalcWhiteness(record));
  PutLe32(block, 60, record.byMinWhite);
  // Multiple printing without a divide or a pause rules the higher value out: highlight 7 with
  // bMultiple set gives 2, and switching the pause on gives 4. Highlight 5 gives 2 in any case.
  const bool strongWhite =
      white && record.byHighlight > 5 && (record.bMultiple == 0 || record.bDivide != 0 || record.bPause != 0);
  PutLe32(block, 64, strongWhite ? 4 : 2);
  PutLe32(block, 72, 1);
  PutLe32(block, 76, record.bEcoMode);
  PutLe32(block, 80, record.bFastMode);
  return block;
}

ZkHostInformation FillHostInformation(const PrintOption& record) {
  return FillHostInformation(record.uiReserved1, record.uiReserved2, toolsregistry::kVokProModelBit,
                             OwnVersionRule::kOwnLibraryVersion);
}

ZkImgProcessParams FillDriverParams(PrintOption record, bool fileOutput) {
  ZkImgProcessParams params{};
  params.horizontalResolution = 3;
  params.verticalResolution = 3;
  params.qualityCode = ResolutionCode(record.byResolution);
  params.pageOption = 0;
  // A transfer layer of 1 gives 0 whether or not the output goes to a file.
  params.thumbnailMode = record.byTransLayer == 1 ? 0 : fileOutput ? 1 : 2;  // the output kind
  params.autoSettingFiles = 1;
  const WhiteInkBlock white = FillImageParams(record);
  // Overwrites the whole range of the block, so a field inside it must not be set before this
  // line.
  std::memcpy(reinterpret_cast<uint8_t*>(&params) + kWhiteInkBlockOffset, white.data(), white.size());
  params.transparentColourOn = record.bTransColor;
  // The whole 32-bit 0x00BBGGRR word: red, green, blue and its high byte.
  const uint32_t colour = record.colorTrans;
  // Copying the word as a whole also keeps its high byte, which setting three separate colour
  // bytes would lose.
  std::memcpy(reinterpret_cast<uint8_t*>(&params) + offsetof(ZkImgProcessParams, transparentColour), &colour, 4);
  // The record counts from 0 and this field from 1, so the permitted 0 to 50 become 1 to 51.
  params.transparentTolerance = record.byTolerance + 1;
  params.saturation = record.bySaturation;
  params.brightness = record.byBrightness;
  params.contrast = record.byContrast;
  params.pauseOn = record.bPause;
  params.pauseSpan = record.byPauseSpan;
  params.divideOn = record.bDivide;
  params.divideSpan = record.byDivideSpan;
  params.cyanBalance = record.iCyanBalance;
  params.magentaBalance = record.iMagentaBalance;
  params.yellowBalance = record.iYellowBalance;
  params.blackBalance = record.iBlackBalance;
  // Volume 10 gives 0 and volume 1 gives 9.
  params.maskLevel = 10 - record.byInkVolume;  // the colour ink volume counted down from 10
  params.inkLimitPercent = 180;
  params.reserved968 = 1;
  params.transferMode = record.byTransLayer;
  CopyText(params.transferPath, record.szTransFile);
  params.hostInformation = FillHostInformation(record);
  return params;
}

}  // namespace printoptions
