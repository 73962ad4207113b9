// Drawing a page of a parsed print file into the preview image through the renderer set the
// reader was made with.
#include <new>

#include "JobInfoRecord.h"
#include "ZkpFile.h"

namespace printfile {
namespace {

// A 16-bit plane sample (0..16384) as an ink amount (s + 128) / 256; out-of-range samples stay
// full ink (a byte).
uint8_t Amount(uint16_t sample) {
  const uint32_t amount = (uint32_t{sample} + 128) / 256;
  return static_cast<uint8_t>(amount > 255 ? 255 : amount);
}

std::unique_ptr<uint8_t[]> Amounts(const uint16_t* samples, size_t count) {
  std::unique_ptr<uint8_t[]> amounts(new (std::nothrow) uint8_t[count > 0 ? count : 1]);
  if (amounts != nullptr) {
    for (size_t i = 0; i < count; ++i) amounts[i] = Amount(samples[i]);
  }
  return amounts;
}

}  // namespace

int CZkpFile::DecodePage(int index, int whiteOnly, uint32_t backgroundColor) {
  if (index < 0 || index >= imageCount || static_cast<size_t>(index) >= imagePage.size()) return 0;
  const int page = imagePage[static_cast<size_t>(index)];
  if (previewImage == nullptr || ColorPlane(page) == nullptr) return 0;
  return RenderPage(page, whiteOnly, backgroundColor, blackBackground == 0 ? 1 : 0) == 0 ? 1 : 0;
}

int CZkpFile::RenderPage(int page, int whiteOnly, uint32_t backgroundColor, int blackBackgroundFlag) {
  const uint16_t* color = ColorPlane(page);
  if (previewImage == nullptr || color == nullptr || previewWidth <= 0 || previewHeight <= 0 ||
      static_cast<uint32_t>(previewWidth) > planeStride_) {
    return -1;
  }
  const size_t count = static_cast<size_t>(previewWidth) * static_cast<size_t>(previewHeight);
  const bool withWhite = mode == 2 || mode == 3;
  const uint16_t* whiteSamples = withWhite ? WhitePlane(page) : nullptr;

  const std::unique_ptr<uint8_t[]> cmyk = Amounts(color, count * 4);
  const std::unique_ptr<uint8_t[]> white = whiteSamples != nullptr ? Amounts(whiteSamples, count) : nullptr;
  if (cmyk == nullptr || (whiteSamples != nullptr && white == nullptr)) return -1;

  if (mode == 1) {
    whiteOnly = 0;
    backgroundColor = 0xFFFFFF;
  }
  // A page without a white plane in a job with white (a colour-only section) is drawn as the
  // colour-only renderers draw it: the set's default renderers hand it to them.
  const bool onBlack = withWhite && blackBackgroundFlag != 0 && white != nullptr;
  PreviewLineRenderer render;
  if (onBlack) {
    if (resolutionCode == 0) {
      render = previewVariant == 0 ? renderers_->line1c : renderers_->line1b;
    } else {
      render = previewVariant == 0 ? renderers_->line2b : renderers_->line3;
    }
  } else {
    render = resolutionCode == 0 ? renderers_->line1a : renderers_->line2a;
  }
  render(previewImage.get(), cmyk.get(), white.get(), count, whiteOnly, backgroundColor);
  return 0;
}

int32_t CZkpFile::ScaledSettingValue() const { return PrintTimeFactor(*this); }

}  // namespace printfile
