// Scaling and writing the job picture.
#include "JobPicture.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "ImageHelpers.h"

namespace printfile {
namespace {

// Only the part from the last dot counts: "a.b.PNG" passes and "a.png.bak" does not. Only ASCII
// capitals are folded, so the locale plays no part.
bool EndsInPng(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos) return false;
  const std::u16string_view extension = name.substr(dot);
  if (extension.size() != 4) return false;
  const char16_t lower[] = u".png";
  for (size_t i = 0; i < 4; ++i) {
    char16_t c = extension[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

// Fits the picture into the requested box and keeps its proportions. An 800 x 600 preview with a
// 400 x 400 request compares 320,000 with 240,000, so the width decides: 400 x 300.
PictureSize JobPictureSize(const PreviewView& view, uint64_t sizeRequest) {
  const bool multiLevel = view.bitsCodeSet;
  const uint64_t w0 = static_cast<uint64_t>(view.width > 0 ? view.width : 0) / (multiLevel ? 2 : 1);
  const uint64_t h0 = static_cast<uint64_t>(view.height > 0 ? view.height : 0);
  if (w0 == 0 || h0 == 0) return {};
  const uint64_t requestedWidth = sizeRequest & 0xFFFFFFFFu;
  const uint64_t requestedHeight = sizeRequest >> 32;
  const uint64_t wanted = requestedWidth != 0 ? requestedWidth : w0;
  const uint64_t wantedHeight = requestedHeight != 0 ? requestedHeight : h0;
  PictureSize size;
  uint64_t width = w0;
  uint64_t height = h0;
  // A 2-bit preview is scaled even when its size already fits, because its pixel rows still have
  // the full width and cannot be copied as they are.
  if (w0 > wanted || h0 > wantedHeight || multiLevel) {
    size.scaled = true;
    // Cross products compare the two ratios without rounding. A 32-bit request times a 31-bit side
    // fits in 64 bits.
    if (wantedHeight * w0 > h0 * wanted) {
      width = wanted;
      height = h0 * wanted / w0;
    } else {
      width = wantedHeight * w0 / h0;
      height = wantedHeight;
    }
  }
  // Each side is checked before the product, which therefore cannot overflow. A side rounded down
  // to 0 is refused too: 1000 x 1 at width 100 would have height 0.
  if (width == 0 || height == 0 || width > kJobPictureMaxPixels || height > kJobPictureMaxPixels ||
      width * height > kJobPictureMaxPixels) {
    return {};
  }
  size.width = static_cast<uint32_t>(width);
  size.height = static_cast<uint32_t>(height);
  return size;
}

int WriteJobPicture(const PreviewView& view, const char16_t* pngName, uint64_t sizeRequest) {
  if (view.pixels == nullptr) return kJobPictureScaleFailed;
  const PictureSize size = JobPictureSize(view, sizeRequest);
  if (size.width == 0) return kJobPictureScaleFailed;

  api::ImageBuffer preview;
  preview.width = view.width;
  preview.height = view.height;
  preview.channels = 4;
  preview.bitDepth = 8;
  // The scaler only reads the source.
  preview.pixels = const_cast<uint8_t*>(view.pixels);

  // The copy takes over the channels and bit depth; size and pixels are then replaced.
  api::ImageBuffer picture = preview;
  picture.width = static_cast<int32_t>(size.width);
  picture.height = static_cast<int32_t>(size.height);
  const size_t bytes = static_cast<size_t>(size.width) * size.height * 4;
  std::unique_ptr<uint8_t[]> pixels(new (std::nothrow) uint8_t[bytes]);
  if (pixels == nullptr) return kJobPictureScaleFailed;
  picture.pixels = pixels.get();
  if (size.scaled) {
    if (api::ResizeImageBilinear(preview, picture) != 1) return kJobPictureScaleFailed;
  } else {
    std::memcpy(picture.pixels, preview.pixels, bytes);
  }

  // The resolution is divided by 8 first, then follows the scaling: 1200 gives 150, and 75 at half
  // width. The view's sides are not 0 here, since JobPictureSize has accepted them.
  picture.xDensity = (view.xResolution / 8) * picture.width / view.width;
  picture.yDensity = (view.yResolution / 8) * picture.height / view.height;
  picture.densityFlag = 1;
  const std::u16string_view name = pngName == nullptr ? std::u16string_view() : std::u16string_view(pngName);
  // The name is checked after scaling, so a scaling failure is reported first. A null name counts
  // as empty and ends here.
  if (!EndsInPng(name)) return kJobPictureNotPng;
  return api::WritePngFile(name, picture) ? 0 : kJobPictureWriteFailed;
}

}  // namespace printfile
