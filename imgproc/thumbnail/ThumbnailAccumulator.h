// The thumbnail accumulator: sums the non-white pixels of the page, with their mask, into a grid
// of cells while the bands pass, and makes the thumbnail image from the sums at the page end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "thumbnail/ThumbnailLayout.h"

namespace imgproc {

// What the image depends on besides the sums.
struct ThumbnailLook {
  bool transparentColourOn = false;
  std::array<uint8_t, 3> transparentColour{};
  int32_t transparentTolerance = 0;
  int32_t inkSet = 0;        // the background the image is drawn over
  bool flipped = false;      // printMethod 2: the image upside down
};

class ThumbnailAccumulator {
 public:
  // Throws std::bad_alloc when the grid cannot be made.
  ThumbnailAccumulator(const ThumbnailLayout& layout, int pageWidth);

  // One page line: `width` pixels of 3 bytes, and the mask of each (null: 255, kept).
  void AddLine(int64_t y, const uint8_t* rgb, size_t width, const uint8_t* mask);

  // The image, imageWidth × imageHeight pixels of R, G, B.
  std::vector<uint8_t> MakeImage(const ThumbnailLook& look) const;

  const ThumbnailLayout& layout() const { return layout_; }

 private:
  using Cell = std::array<uint32_t, 4>;  // R, G, B and mask sums
  // The grid as premultiplied averages R, G, B, alpha.
  std::vector<std::array<double, 4>> Averages() const;

  ThumbnailLayout layout_;
  int pageWidth_;
  int64_t linesSeen_ = 0;  // Y: the largest line + 1 seen
  std::vector<Cell> cells_;
};

}  // namespace imgproc
