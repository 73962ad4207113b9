#include "job/JobHelpers.h"

#include "platform/Dib.h"

namespace apijob {

BandPlace PlaceBand(int32_t pageWidth, int32_t pageHeight, const uint8_t* data, int32_t lineCount, int32_t firstLine,
                    int bytesPerPixel) {
  BandPlace place{data, lineCount, firstLine, false};
  if (int64_t{firstLine} + lineCount <= 0 || firstLine >= pageHeight) {
    place.ignored = true;
    return place;
  }
  if (firstLine < 0) {
    if (place.data != nullptr) {
      place.data += static_cast<size_t>(-int64_t{firstLine}) * static_cast<size_t>(pageWidth) *
                    static_cast<size_t>(bytesPerPixel);
    }
    place.lineCount += firstLine;
    place.firstLine = 0;
  }
  if (place.firstLine + place.lineCount > pageHeight) place.lineCount = pageHeight - place.firstLine;
  return place;
}

std::vector<uint8_t> TopDownRgbOfBottomUpBgr(const std::vector<uint8_t>& rows, int32_t width, int32_t lineCount) {
  const size_t stride = static_cast<size_t>(platform::Dib::Stride(width, 24));
  std::vector<uint8_t> band(rows.size());
  for (int32_t y = 0; y < lineCount; ++y) {
    const uint8_t* source = rows.data() + static_cast<size_t>(lineCount - 1 - y) * stride;
    uint8_t* target = band.data() + static_cast<size_t>(y) * stride;
    for (int32_t x = 0; x < width; ++x) {
      target[3 * x] = source[3 * x + 2];
      target[3 * x + 1] = source[3 * x + 1];
      target[3 * x + 2] = source[3 * x];
    }
  }
  return band;
}

void ReplacePureWhitePixels(uint8_t* rgba, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i) {
    uint8_t* p = rgba + 4 * i;
    if (p[0] == 255 && p[1] == 255 && p[2] == 255) p[0] = p[1] = p[2] = 254;
  }
}

}  // namespace apijob
