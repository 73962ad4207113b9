/*
 * Gives the separation rows of the pipeline's line width, whatever the caller's band looks like.
 * RGBA pixels are always split into the pipeline's own buffers, while RGB pixels are used in place
 * when their width already fits. The result therefore points either at the caller's memory or at
 * pipeline buffers that the next band overwrites. The mask rows are not sized here: they must
 * already hold the band's lines, and the band must be no wider than the pipeline's line.
 */
#include "pipeline/BandInput.h"

#include <algorithm>

namespace imgproc {
namespace {

int ReadTransferMask(ImageContext& c, const BandCall& call, BandPipeline& p) {
  const auto width = static_cast<size_t>(call.band->width);
  const auto lines = static_cast<size_t>(call.band->lineCount);
  if (width == p.lineWidth) {
    return c.transferReader->ReadBand(call.band->width, call.firstLine, call.band->lineCount, p.maskRows.data());
  }
  // The reader fills rows packed at the band's width, so a narrower band goes through a temporary
  // buffer first.
  std::vector<uint8_t> rows(width * lines);
  if (int result = c.transferReader->ReadBand(call.band->width, call.firstLine, call.band->lineCount, rows.data());
      result < 0) {
    return result;
  }
  std::fill(p.maskRows.begin(), p.maskRows.end(), uint8_t{255});
  for (size_t y = 0; y < lines; ++y) {
    // With a band width of 100 and a line width of 128, row 2 moves from offset 200 to offset 256.
    std::copy_n(rows.begin() + static_cast<ptrdiff_t>(y * width), width, p.maskRows.begin() + static_cast<ptrdiff_t>(y * p.lineWidth));
  }
  return 0;
}

// Splits R, G, B from the alpha mask; a null pointer gives zero colour and a zero mask.
void SplitRgba(const uint8_t* rgba, size_t width, size_t lines, BandPipeline& p, std::vector<uint8_t>& rgbRows) {
  // Filling first also sets the pixels to the right of a narrower band, which the copy loop never
  // reaches.
  std::fill(rgbRows.begin(), rgbRows.end(), static_cast<uint8_t>(rgba != nullptr ? 255 : 0));
  std::fill(p.maskRows.begin(), p.maskRows.end(), static_cast<uint8_t>(rgba != nullptr ? 255 : 0));
  if (rgba == nullptr) return;
  for (size_t y = 0; y < lines; ++y) {
    const uint8_t* from = rgba + y * width * 4;
    uint8_t* to = rgbRows.data() + y * p.lineWidth * 3;
    uint8_t* mask = p.maskRows.data() + y * p.lineWidth;
    for (size_t x = 0; x < width; ++x) {
      std::copy_n(from + 4 * x, 3, to + 3 * x);
      mask[x] = from[4 * x + 3];
    }
  }
}

}  // namespace

int PrepareBandInput(ImageContext& c, const BandCall& call, BandInput& input) {
  BandPipeline& p = *c.pipeline;
  std::vector<uint8_t>& rgbRows = p.rgbRows;
  const auto width = static_cast<size_t>(call.band->width);
  const auto lines = static_cast<size_t>(call.band->lineCount);
  if (call.format == PixelFormat::Rgba) {
    rgbRows.resize(lines * p.lineWidth * 3);
    SplitRgba(call.pixels, width, lines, p, rgbRows);
    input = BandInput{rgbRows.data(), p.maskRows.data()};
    return 0;
  }
  input = BandInput{};
  if (c.transferReader) {
    if (int result = ReadTransferMask(c, call, p); result < 0) return result;
    input.mask = p.maskRows.data();
  }
  // Null pixels stay null, which SeparateLines turns into blank lines. The transfer mask has been
  // read by then, even for such a band.
  if (call.pixels == nullptr || width == p.lineWidth) {
    input.rgb = call.pixels;
    return 0;
  }
  rgbRows.assign(lines * p.lineWidth * 3, 255);
  for (size_t y = 0; y < lines; ++y) {
    std::copy_n(call.pixels + y * width * 3, width * 3, rgbRows.begin() + static_cast<ptrdiff_t>(y * p.lineWidth * 3));
  }
  input.rgb = rgbRows.data();
  return 0;
}

}  // namespace imgproc
