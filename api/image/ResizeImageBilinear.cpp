// Corner-aligned bilinear scaling: the first and last pixels of the destination sit on the first and
// last pixels of the source, so a picture keeps its edges however it is scaled.
#include <algorithm>
#include <cstddef>

#include "ImageHelpers.h"

namespace api {
namespace {

bool IsUsable(const ImageBuffer& image) {
  return image.pixels != nullptr && image.width > 0 && image.height > 0 && image.channels >= 1 &&
         image.channels <= 4 && image.bitDepth == 8;
}

// Where destination index i of n falls in a source of m samples, as the lower source index and the
// weight of the one above it. A source of one sample has no neighbour above: it gets weight 0.
struct Sample {
  int lower;
  int upper;
  double weight;
};

Sample SampleAt(int i, int n, int m) {
  const double position = static_cast<double>(i) * (m - 1) / (n - 1);
  int lower = std::clamp(static_cast<int>(position), 0, m - 1);
  const int upper = std::min(lower + 1, m - 1);
  return {lower, upper, upper == lower ? 0.0 : position - lower};
}

}  // namespace

int ResizeImageBilinear(const ImageBuffer& source, ImageBuffer& destination) {
  if (!IsUsable(source) || !IsUsable(destination) || source.channels != destination.channels) {
    return 0;
  }
  const int channels = source.channels;
  const int sourceWidth = source.width;
  const int sourceHeight = source.height;
  const int width = destination.width;
  const int height = destination.height;
  const size_t sourceStride = static_cast<size_t>(sourceWidth) * channels;
  const size_t stride = static_cast<size_t>(width) * channels;
  auto at = [&](int x, int y, int c) -> double {
    return source.pixels[static_cast<size_t>(y) * sourceStride + static_cast<size_t>(x) * channels + c];
  };
  auto store = [&](int x, int y, int c, double value) {
    destination.pixels[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * channels + c] =
        static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
  };

  for (int y = 0; y < height; ++y) {
    // The last row (and a destination of one row) lies on the source's last row.
    const bool lastRow = y == height - 1;
    const Sample sy = lastRow ? Sample{sourceHeight - 1, sourceHeight - 1, 0.0}
                              : SampleAt(y, height, sourceHeight);
    for (int x = 0; x < width; ++x) {
      const bool lastColumn = x == width - 1;
      const Sample sx = lastColumn ? Sample{sourceWidth - 1, sourceWidth - 1, 0.0}
                                   : SampleAt(x, width, sourceWidth);
      for (int c = 0; c < channels; ++c) {
        const double top = at(sx.lower, sy.lower, c) * (1.0 - sx.weight) + at(sx.upper, sy.lower, c) * sx.weight;
        const double bottom =
            at(sx.lower, sy.upper, c) * (1.0 - sx.weight) + at(sx.upper, sy.upper, c) * sx.weight;
        store(x, y, c, top * (1.0 - sy.weight) + bottom * sy.weight);
      }
    }
  }
  return 1;
}

}  // namespace api
