/*
 * Translates an option record into the binary parameter blocks, writing 32-bit and 64-bit values
 * and fixed texts at offsets that come mostly from the build's layout tables. FillDriverParams
 * fills the large block and calls FillImageParams for the white ink part inside it;
 * FillPlatenParams fills a separate descriptor. Each of them returns without writing anything when
 * the span does not have exactly the size the build states. Fields that only some builds have
 * carry optional offsets and are skipped where the offset is absent.
 */
#include <algorithm>
#include <cstring>
#include <string_view>

#include "options/FixedText.h"
#include "options/ImageParams.h"
#include "vok8family/OptionRules.h"

namespace vok8family {
namespace {

// Copies bytes instead of storing through a pointer, so the offset need not be aligned. Nothing
// checks the bounds: the offset plus 4 must lie inside the block.
void Put32(std::span<uint8_t> bytes, size_t offset, int32_t value) { std::memcpy(bytes.data() + offset, &value, 4); }
void Put64(std::span<uint8_t> bytes, size_t offset, int64_t value) { std::memcpy(bytes.data() + offset, &value, 8); }

// A text field copied as strncpy copies it: up to its first NUL, zeros after, no terminator
// when the text fills the field.
template <size_t N>
void PutText(std::span<uint8_t> bytes, size_t offset, const char (&field)[N]) {
  const std::string_view text = printoptions::FixedText(field);
  std::memcpy(bytes.data() + offset, text.data(), text.size());
  std::fill_n(bytes.data() + offset + text.size(), N - text.size(), uint8_t{0});
}

bool IsFullResolution(const Build& build, uint8_t resolution) {
  return std::ranges::find(build.fullResolutions, resolution) != build.fullResolutions.end();
}

// An index beyond the table gives 0 instead of reading past its end.
int32_t At(std::span<const int32_t> table, size_t index) { return index < table.size() ? table[index] : 0; }

}  // namespace

void FillImageParams(const Build& build, const Options& o, std::span<uint8_t> block) {
  if (block.size() != build.params.whiteInkBlockSize) return;
  std::ranges::fill(block, uint8_t{0});
  const bool white = UsesWhite(o);
  Put32(block, 0, white ? 1 : 0);
  // A record without a white ink version has version 1.
  Put32(block, 4, o.byWhiteInkVer.value_or(1));
  // Colour and white gives 1 when the material serves as black and 2 when it does not; any other
  // ink gives 3.
  Put32(block, 8, o.byInk == kInkColourAndWhite ? (o.bMaterialBlack != 0 ? 1 : 2) : 3);
  Put32(block, 16, o.byChoke);
  Put32(block, 20, o.byChoke);
  Put32(block, 24, 1);
  Put32(block, 28, At(build.maskAmounts, o.byMask));
  Put32(block, 32, o.byMask);
  Put32(block, 36, CountPrintPasses(build, o));
  Put32(block, 40, o.byHighlight);
  Put32(block, 56, CalcWhitenessPercent(build, o));
  Put32(block, 60, o.byMinWhite);
  // White gets 4 when multiple is off, when pause is on, or when divide is on at a full
  // resolution. With multiple on, no pause and divide at another resolution it gets 2, as does a
  // job without white.
  const bool fourPassWhite =
      white && (o.bMultiple == 0 || o.bPause != 0 || (o.bDivide != 0 && IsFullResolution(build, o.byResolution)));
  Put32(block, 64, fourPassWhite ? 4 : 2);
  Put32(block, 72, 1);
  Put32(block, 76, o.bEcoMode);
  const ParamsLayout& at = build.params;
  if (at.whiteBlockBleedReduce) Put32(block, *at.whiteBlockBleedReduce, o.bBleedReduce.value_or(0));
  Put32(block, at.whiteBlockDtf, o.byPrintMethod != kMethodDtg ? 1 : 0);
  if (at.whiteBlockWhiteEnhance) {
    // The five words of the enhance lie one after another from this offset, 20 bytes in all.
    const size_t w = *at.whiteBlockWhiteEnhance;
    const uint8_t enhance = o.byWhiteEnhance.value_or(0);
    const uint8_t border = o.byWhiteEnhanceNonBleed.value_or(0);
    Put32(block, w, enhance);
    Put32(block, w + 4, border);
    Put32(block, w + 8, border != 0 ? 100 : 0);
    Put32(block, w + 12, border != 0 ? 100 : 0);
    // The whiteness of the enhance the border leaves: at most 3 steps, less the border's.
    Options left = o;
    // Enhance 10 with border 1 leaves 3 - 1 = 2; enhance 2 with border 2 leaves 0. The result
    // cannot go below 0 for a record that passed CheckWhiteEnhance, which holds the border to the
    // smaller of the enhance and 3. The change is made in a copy, as the whiteness calculation
    // reads the enhance from the options.
    left.byWhiteEnhance = static_cast<uint8_t>(std::min<int>(enhance, 3) - border);
    Put32(block, w + 16, CalcWhitenessPercent(build, left));
  }
}

void FillPlatenParams(const Build& build, const Options& o, std::span<uint8_t> descriptor) {
  const DescriptorLayout& at = build.descriptor;
  if (descriptor.size() != at.size) return;
  std::ranges::fill(descriptor, uint8_t{0});
  Put32(descriptor, at.ink, o.byInk);
  if (at.extraColor) Put32(descriptor, *at.extraColor, o.byExtraColor.value_or(0));
  // The flag is 3 for any volume other than 0; the volume itself follows in its own field.
  if (at.finishingFlag) Put32(descriptor, *at.finishingFlag, o.byFFVolume.value_or(0) != 0 ? 3 : 0);
  if (at.finishingVolume) Put32(descriptor, *at.finishingVolume, o.byFFVolume.value_or(0));
  // A checked record's platen lies in the table; any other leaves the platen bytes zero.
  if (o.byPlatenSize < build.platens.size()) {
    // The table entry is copied as raw bytes, so the layout of PlatenEntry is part of the
    // descriptor format.
    std::memcpy(descriptor.data() + at.platenEntry, &build.platens[o.byPlatenSize], sizeof(PlatenEntry));
  }
  Put32(descriptor, at.platenHeightOn, o.bPlatenHeight);
  Put32(descriptor, at.platenHeight, o.byPlatenHeight);
  Put32(descriptor, at.constantOne, 1);
  Put32(descriptor, at.constant99, 99);
  Put32(descriptor, at.copies, static_cast<int32_t>(o.uiCopies));
  PutText(descriptor, at.jobName, o.szJobName);
  Put32(descriptor, at.constantOneAfterName, 1);
  Put32(descriptor, at.uniDirection, o.bUniDirection);
  Put32(descriptor, at.constantOneBeforeBlack, 1);
  Put32(descriptor, at.materialBlack, o.bMaterialBlack);
  Put32(descriptor, at.multiple, o.bMultiple);
  Put32(descriptor, at.doublePrint, o.byDoublePrint);
  // Every method other than DTG is written as 2, not as its own number.
  Put32(descriptor, at.printMethod, o.byPrintMethod != kMethodDtg ? 2 : 0);
}

void FillDriverParams(const Build& build, const Options& o, bool fileOutput, std::span<uint8_t> params) {
  const ParamsLayout& at = build.params;
  if (params.size() != at.size) return;
  // Clears only from clearedFrom to the end. Bytes before it that nothing below writes keep what
  // the caller had there.
  std::fill(params.begin() + static_cast<ptrdiff_t>(at.clearedFrom), params.end(), uint8_t{0});
  Put32(params, 0, At(build.horizontalResolutionCodes, o.byResolution));
  Put32(params, 4, At(build.verticalResolutionCodes, o.byResolution));
  // Resolution 5 gives 2, resolution 4 gives 0, and the others give 1.
  Put32(params, 8, o.byResolution == 5 ? 2 : o.byResolution == 4 ? 0 : 1);
  Put32(params, 12, 0);
  // Transfer layer 1 gives 0 whether or not the output is a file; otherwise a file gives 1 and
  // other output 2.
  Put32(params, 16, o.byTransLayer == 1 ? 0 : fileOutput ? 1 : 2);
  Put32(params, 20, 1);
  // The part is cut to the size FillImageParams demands, so its size check passes. That call
  // clears and fills this part only.
  FillImageParams(build, o, params.subspan(at.whiteInkBlock, at.whiteInkBlockSize));
  Put32(params, at.transColor, o.bTransColor);
  Put32(params, at.colorTrans, static_cast<int32_t>(o.colorTrans));
  // Stored one higher than the option, so a checked tolerance of 0 to 50 becomes 1 to 51.
  Put32(params, at.tolerance, o.byTolerance + 1);
  Put32(params, at.saturation, o.bySaturation);
  Put32(params, at.brightness, o.byBrightness);
  Put32(params, at.contrast, o.byContrast);
  Put32(params, at.pause, o.bPause);
  Put32(params, at.pauseSpan, o.byPauseSpan);
  Put32(params, at.divide, o.bDivide);
  Put32(params, at.divideSpan, o.byDivideSpan);
  Put32(params, at.cyanBalance, o.iCyanBalance);
  Put32(params, at.magentaBalance, o.iMagentaBalance);
  Put32(params, at.yellowBalance, o.iYellowBalance);
  Put32(params, at.blackBalance, o.iBlackBalance);
  if (at.orangeBalance) Put32(params, *at.orangeBalance, o.iOrangeBalance.value_or(0));
  if (at.greenBalance) Put32(params, *at.greenBalance, o.iGreenBalance.value_or(0));
  if (at.colorMode) Put32(params, *at.colorMode, o.byColorMode.value_or(0));
  // The scale is reversed: volume 10 is stored as 0 and volume 1 as 9.
  Put32(params, at.inkVolume, 10 - o.byInkVolume);
  Put32(params, at.inkLimit, 180);
  Put32(params, at.zeroWord, 0);
  Put64(params, at.constantOne64, 1);
  Put32(params, at.transLayer, o.byTransLayer);
  PutText(params, at.transFile, o.szTransFile);
  Put64(params, at.zero64, 0);
  const ZkHostInformation host =
      printoptions::FillHostInformation(o.uiReserved1, o.uiReserved2, build.modelBit, at.ownVersion);
  // The block below is a raw copy of the struct, so a change in its size would shift or overwrite
  // neighbouring fields; this stops the build instead.
  static_assert(sizeof host == 76);
  std::memcpy(params.data() + at.hostBlock, &host, sizeof host);
}

}  // namespace vok8family
