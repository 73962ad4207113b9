#include "platform/Image.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// The source pixels (relative to the rectangle's start) that destination pixel d takes along one
// axis: those i with floor(i * to / from) == d, or the one pixel d lies on when none falls into it.
struct Span {
  int first = 0;
  int end = 0;
};

// Spans of destination pixels firstD .. endD - 1 only; element i belongs to pixel firstD + i.
std::vector<Span> SpansOfAxis(int start, int from, int to, int firstD, int endD) {
  std::vector<Span> spans(static_cast<size_t>(endD - firstD));
  const int64_t f = from;
  const int64_t t = to;
  for (int64_t d = firstD; d < endD; ++d) {
    int64_t first = (d * f + t - 1) / t;  // ceil(d * from / to)
    int64_t end = ((d + 1) * f + t - 1) / t;
    if (end <= first) {
      first = d * f / t;
      end = first + 1;
    }
    // Outside the image the nearest edge pixel stands in; a span then repeats that pixel.
    spans[static_cast<size_t>(d - firstD)] = {static_cast<int>(first + start), static_cast<int>(end + start)};
  }
  return spans;
}

int Clamp(int value, int limit) { return std::clamp(value, 0, limit - 1); }

}  // namespace

int DibStride24(int width) { return (width * 3 + 3) & ~3; }

ConstBgr24View BottomUpView(const uint8_t* bits, int width, int height) {
  const ptrdiff_t stride = DibStride24(width);
  return {bits + stride * (height - 1), width, height, -stride};
}

Bgr24View BottomUpView(uint8_t* bits, int width, int height) {
  const ptrdiff_t stride = DibStride24(width);
  return {bits + stride * (height - 1), width, height, -stride};
}

bool StretchPixels(const ConstBgr24View& source, int x, int y, int width, int height, const Bgr24View& destination,
                   StretchFilter filter) {
  if (destination.top == nullptr || destination.width <= 0 || destination.height <= 0) return false;
  return StretchPixelsClipped(source, x, y, width, height, destination,
                              {0, 0, destination.width, destination.height}, filter);
}

bool StretchPixelsClipped(const ConstBgr24View& source, int x, int y, int width, int height, const Bgr24View& view,
                          const StretchTarget& target, StretchFilter filter) {
  if (source.top == nullptr || source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0 ||
      view.top == nullptr || view.width <= 0 || view.height <= 0 || target.width <= 0 || target.height <= 0) {
    return false;
  }
  // The target's pixels that lie inside the view, in the target's own coordinates.
  const int64_t firstX = std::max<int64_t>(0, -int64_t{target.left});
  const int64_t endX = std::min<int64_t>(target.width, int64_t{view.width} - target.left);
  const int64_t firstY = std::max<int64_t>(0, -int64_t{target.top});
  const int64_t endY = std::min<int64_t>(target.height, int64_t{view.height} - target.top);
  if (firstX >= endX || firstY >= endY) return true;
  const std::vector<Span> columns =
      SpansOfAxis(x, width, target.width, static_cast<int>(firstX), static_cast<int>(endX));
  const std::vector<Span> rows = SpansOfAxis(y, height, target.height, static_cast<int>(firstY), static_cast<int>(endY));
  for (int64_t ty = firstY; ty < endY; ++ty) {
    const Span rowSpan = rows[static_cast<size_t>(ty - firstY)];
    uint8_t* out = view.top + view.stride * static_cast<ptrdiff_t>(ty + target.top) +
                   3 * static_cast<ptrdiff_t>(firstX + target.left);
    for (int64_t tx = firstX; tx < endX; ++tx, out += 3) {
      const Span columnSpan = columns[static_cast<size_t>(tx - firstX)];
      uint64_t sum[3] = {0, 0, 0};
      uint8_t all[3] = {0xFF, 0xFF, 0xFF};
      uint64_t count = 0;
      for (int sy = rowSpan.first; sy < rowSpan.end; ++sy) {
        const uint8_t* row = source.top + source.stride * Clamp(sy, source.height);
        for (int sx = columnSpan.first; sx < columnSpan.end; ++sx) {
          const uint8_t* pixel = row + 3 * Clamp(sx, source.width);
          for (int c = 0; c < 3; ++c) {
            sum[c] += pixel[c];
            all[c] &= pixel[c];
          }
          ++count;
        }
      }
      for (int c = 0; c < 3; ++c) {
        out[c] = filter == StretchFilter::Halftone ? static_cast<uint8_t>((sum[c] + count / 2) / count) : all[c];
      }
    }
  }
  return true;
}

}  // namespace platform
