// The composite image of a Vok8-family job, the preview of one image entry (its extra inks folded
// into C, M and Y for the renderers), and the scaled setting value.
#include <algorithm>
#include <cmath>

#include "DotWeights.h"
#include "PlaneAmounts.h"
#include "PreviewRenderers.h"
#include "RendererChoice.h"
#include "Vok8ZkpFile.h"

namespace vok8family {
namespace {

// The sum is formed in 32 bits before it is capped, so two 16-bit cells cannot wrap. With a full
// cell of 16384, 12000 + 8000 is stored as 16384.
void AddCapped(uint16_t* sum, const uint16_t* add, uint64_t count) {
  for (uint64_t i = 0; i < count; ++i) {
    sum[i] = static_cast<uint16_t>(std::min<uint32_t>(printfile::kFullCell, uint32_t{sum[i]} + add[i]));
  }
}

}  // namespace

// Parse calls this once its byte loop has succeeded. The composite takes the next slot,
// planeCount, and its entry is pushed only after the loop over images_, so it is not added into
// its own sum. If memory fails, the entry and the slot are still counted, and the error code is
// returned at the end.
int CZkpFile::AppendCompositeImage(printfile::ErrorText& error) {
  const int slot = state_.planeCount;
  const bool withWhite = state_.whitePlaneMode == 2 || state_.whitePlaneMode == 3;
  const uint64_t pixels = planes_.Pixels();
  planes_.EnsureSlots(static_cast<size_t>(slot) + 1);
  int result = 0;
  // A job without any graphics section has no planes to sum: its composite stays empty.
  if (pixels != 0) {
    const uint64_t samples = pixels * ChannelCount();
    Planes::Buffer colour;
    Planes::Buffer white;
    // The budget is claimed before the buffer is allocated, so an oversized job fails on the limit
    // first. White is claimed only once the colour buffer exists.
    if (planes_.TakeBudget(planes_.ColorPlaneBytes(pixels))) colour = Planes::AllocateZeroed(samples);
    if (colour != nullptr && withWhite && planes_.TakeBudget(planes_.WhitePlaneBytes(pixels))) {
      white = Planes::AllocateZeroed(pixels);
    }
    if (colour == nullptr || (withWhite && white == nullptr)) {
      error.Write("alloc DIB memory");
      result = printfile::kWhitePlaneFailed;
    } else {
      for (const ImageEntry& entry : images_) {
        if (const uint16_t* plane = planes_.ColorPlane(entry.slot)) AddCapped(colour.get(), plane, samples);
        if (const uint16_t* plane = planes_.WhitePlane(entry.slot); plane != nullptr && white != nullptr) {
          AddCapped(white.get(), plane, pixels);
        }
      }
      planes_.colorPlanes[static_cast<size_t>(slot)] = std::move(colour);
      planes_.whitePlanes[static_cast<size_t>(slot)] = std::move(white);
    }
  }
  const uint8_t ink = state_.kept.inkByte;
  // The builds differ in which high bits count as colour here. Ink byte 0x21 gives 0x10 + 2, plus
  // 1 because both nibbles are set, so 0x13; where bit 4 is required it stays 0x12. SubInkCode
  // later reads 1 from either.
  const bool colourGroup = build_.compositeWhiteNeedsBit4 ? (ink & 0x10) != 0 : (ink & 0xF0) != 0;
  const int kind = ((ink >> 1) & ~0x0F) + 2 + (colourGroup && (ink & 0x0F) != 0 ? 1 : 0);
  images_.push_back({slot, kind});
  ++state_.planeCount;
  return result;
}

// After a complete parse the last entry is the composite, so four entries give 3, which is also
// the composite's index.
int CZkpFile::GetImageCount() const {
  const int count = static_cast<int>(images_.size());
  return count >= 2 ? count - 1 : count;
}

// The two four-argument overloads are told apart by their last argument: a renderer chooser here,
// a background colour in the next one.
int CZkpFile::DecodePage(int imageIndex, int previewMode, uint32_t background, printfile::RendererChooser choose) {
  return DecodePageWith(imageIndex, previewMode, PreviewInks{}, background, choose);
}

int CZkpFile::DecodePage(int imageIndex, int previewMode, int extraOnly, uint32_t background) {
  return DecodePageWith(imageIndex, previewMode, PreviewInks{.foldBySubInkCode = true, .extraOnly = extraOnly != 0},
                        background);
}

int CZkpFile::DecodePage(int imageIndex, int previewMode, int foldFirstPair, int /*foldSecondPair*/,
                         uint32_t background) {
  const ExtraInkFold fold = foldFirstPair != 0 ? ExtraInkFold::kGreenOrange : ExtraInkFold::kNone;
  return DecodePageWith(imageIndex, previewMode, PreviewInks{.fold = fold}, background);
}

// DecodePageWith passes the slot of the rendered entry, not its index, so the range is checked
// again here. A kind of 0x13 gives 1.
int CZkpFile::SubInkCode(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= images_.size()) return 0;
  return images_[static_cast<size_t>(slot)].kind >> 4;
}

// The 16-bit planes are first reduced to byte amounts, then drawn into the one shared preview
// image, so each call overwrites the page before it. Each return of 0 comes before drawing starts
// and leaves the previous picture in place.
int CZkpFile::DecodePageWith(int imageIndex, int previewMode, const PreviewInks& inks, uint32_t background,
                             printfile::RendererChooser choose) {
  if (imageIndex < 0 || static_cast<size_t>(imageIndex) >= images_.size()) return 0;
  const int slot = images_[static_cast<size_t>(imageIndex)].slot;
  const uint16_t* colour = planes_.ColorPlane(slot);
  if (planes_.preview == nullptr || colour == nullptr) return 0;
  const size_t pixels = size_t{state_.previewWidth} * state_.previewHeight;
  const auto colourBytes = printfile::PlaneSampleAmounts(colour, pixels * ChannelCount());
  if (colourBytes == nullptr) return 0;

  std::unique_ptr<uint8_t[]> whiteBytes;
  if (state_.whitePlaneMode == 2 || state_.whitePlaneMode == 3) {
    const uint16_t* white = planes_.WhitePlane(slot);
    if (white == nullptr) {
      // The slot printed no white: the white of the last slot with images stands in for it.
      const int count = static_cast<int>(images_.size());
      white = planes_.WhitePlane(count <= 1 ? count : count - 1);
    }
    // White may still be missing here; RenderPreview then gets a null pointer and does not ask for
    // the composition on black.
    if (white != nullptr) whiteBytes = printfile::PlaneSampleAmounts(white, pixels);
  }
  RenderPreview(colourBytes.get(), whiteBytes.get(), previewMode, background, inks, SubInkCode(slot), choose);
  return 1;
}

void CZkpFile::RenderPreview(const uint8_t* colourBytes, const uint8_t* whiteBytes, int previewMode,
                             uint32_t background, const PreviewInks& inks, int subInkCode,
                             printfile::RendererChooser choose) {
  const bool withWhitePlanes = state_.whitePlaneMode == 2 || state_.whitePlaneMode == 3;
  printfile::RenderRequest request;
  request.resolutionCode = state_.kept.resolutionCode;
  request.xResolution = state_.xResolution;
  // Every renderer of this build draws the white it is given; without white bytes the set's first
  // renderers draw the colour alone, and the white composition is drawn on black.
  request.withWhite = true;
  request.onBlack = withWhitePlanes && state_.kept.driver11 == 0 && whiteBytes != nullptr;
  request.previewVariant = state_.kept.driver12Bit0 ? 1 : 0;
  const printfile::PreviewLineRenderer render = choose(printfile::ApiPreviewRenderers(), request);
  // A job without white planes ignores the caller's mode and background and is drawn on white.
  // This comes after the renderer is chosen, which is harmless to the request: onBlack already
  // depends on the same flag.
  if (!withWhitePlanes) {
    whiteBytes = nullptr;
    previewMode = 0;
    background = 0xFFFFFF;
  }
  const size_t width = state_.previewWidth;
  const size_t samples = ChannelCount();
  const ExtraInkFold fold = inks.foldBySubInkCode ? FoldOfSubInkCode(subInkCode) : inks.fold;
  // Cells of more than four samples are folded row by row into the renderers' C, M, Y, K cells.
  std::unique_ptr<uint8_t[]> folded;
  if (samples > 4) folded = std::make_unique<uint8_t[]>(width * 4);
  uint8_t* image = planes_.preview.get();
  for (size_t row = 0; row < state_.previewHeight; ++row) {
    // Each buffer has its own row stride. At width 100 with 8 samples a pixel, row 2 starts at
    // colour byte 1600, white byte 200 and image byte 800.
    const uint8_t* cells = colourBytes + row * width * samples;
    if (folded != nullptr) {
      FoldExtraInkCells(cells, samples, width, fold, inks.extraOnly, folded.get());
      cells = folded.get();
    }
    render(image + row * width * 4, cells, whiteBytes != nullptr ? whiteBytes + row * width : nullptr, width,
           previewMode, background);
  }
}

// Only a job without white planes gets a value written to background, so the caller must set it
// beforehand.
int CZkpFile::ParseJob(char16_t* text, size_t textLength, uint32_t& background) {
  return ParseFile(text, textLength, 0, &background, 0, 0, 0);
}

bool CZkpFile::DrawJobPage(int index, uint32_t background, printfile::RendererChooser choose) {
  return DecodePageWith(index, 0, jobPreviewInks_, background, choose) != 0;
}

// The view borrows the preview image, which this object keeps owning, and so must not outlive it.
printfile::PreviewView CZkpFile::JobPreview() const {
  return printfile::PreviewView{planes_.preview.get(), static_cast<int>(state_.previewWidth),
                                static_cast<int>(state_.previewHeight), state_.xResolution, state_.yResolution,
                                state_.colourBitsCode != 0 || state_.whiteBitsCode != 0};
}

int32_t CZkpFile::ScaledSettingValue() const {
  const KeptSettings& kept = state_.kept;
  const uint8_t speed = kept.speedCharacter;
  // The speed character picks the weight of one setting step; a character not listed here, or none
  // set, counts as 10.
  const int k = speed == '#' ? 12 : speed == '<' ? 14 : speed == ';' ? 15 : 10;
  // The white adjustment d of settings2 byte 18 (254 read as 0): 2 above 2 in a job with white, 1
  // above 0, else 0.
  int32_t d = 0;
  if (build_.settingValue == SettingValueRule::kWhiteAdjustment) {
    const uint8_t byte18 = kept.settings2[18] == 254 ? 0 : kept.settings2[18];
    d = byte18 > 2 && (kept.inkByte & 0x0F) != 0 ? 2 : byte18 > 0 ? 1 : 0;
  }
  int32_t value = kept.driver14 - d;
  // With multiple pass only the steps above 8 are weighted, and the first 8 count as 80. For
  // setting 10, k 12 and d 1 this gives 92, or 108 without multiple pass; adding 10 * d makes 102
  // or 118. At k 10 the adjustment cancels out.
  value = kept.multiplePass != 0 ? (value - 8) * k + 80 : value * k;
  value += 10 * d;
  if (kept.driver10 != 0) value *= 2;
  // An odd value leaves a half that is cut off toward zero: 135 becomes 337.5 and returns 337.
  return static_cast<int32_t>(std::trunc(value * 2.5));
}

}  // namespace vok8family
