/*
 * Clips bands to the page and rewrites their pixels, with no state of its own. PlaceBand only
 * moves the data pointer and trims the line count, copying no rows. The RGBA helpers change the
 * caller's pixels in place, while the bitmap helper returns a new buffer.
 */
#include "job/JobHelpers.h"

#include "platform/Dib.h"

namespace apijob {

BandPlace PlaceBand(int32_t pageWidth, int32_t pageHeight, const uint8_t* data, int32_t lineCount, int32_t firstLine,
                    int bytesPerPixel) {
  BandPlace place{data, lineCount, firstLine, false};
  // Summed in 64 bits, since a first line near the int32 limit would overflow.
  if (int64_t{firstLine} + lineCount <= 0 || firstLine >= pageHeight) {
    place.ignored = true;
    return place;
  }
  if (firstLine < 0) {
    if (place.data != nullptr) {
      place.data += static_cast<size_t>(-int64_t{firstLine}) * static_cast<size_t>(pageWidth) *
                    static_cast<size_t>(bytesPerPixel);
    }
    // On a 1000-line page, 100 lines at -30 become 70 lines at 0, starting 30 rows into the data.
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

void SeparateExtraInk(uint8_t* colour, const uint8_t* extraInk, uint8_t* plane, size_t pixels, bool whiteUsed) {
  // Without white ink the amount fades with the pixel's coverage, rounded down.
  const auto amount = [whiteUsed](unsigned value, unsigned alpha) {
    return static_cast<uint8_t>(whiteUsed ? 255 - value : (255 - value) * alpha / 255);
  };
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* q = extraInk + 4 * i;
    // Full red and green mark the first ink, whose amount comes from blue: blue 55 gives 200 with
    // white ink. Full red and blue mark the second, measured by green.
    const bool first = q[0] >= 254 && q[1] >= 254;
    const bool second = q[0] >= 254 && q[2] >= 254;
    if (first) plane[2 * i] = amount(q[2], q[3]);
    if (second) plane[2 * i + 1] = amount(q[1], q[3]);
    if ((first || second) && colour != nullptr) {
      uint8_t* c = colour + 4 * i;
      if (whiteUsed) {
        // 254 is the near-white that still gets white ink under it.
        c[0] = c[1] = c[2] = 254;
        c[3] = q[3];
      } else {
        c[0] = c[1] = c[2] = c[3] = 255;
      }
    }
  }
}

}  // namespace apijob
