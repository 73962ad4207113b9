/*
 * Draws test pages from formulas, so the same arguments give the same pixels, feeds them to a job
 * in bands and hashes byte vectors for comparison. Rows are packed at width × 3 bytes, and RunPage
 * steps through them with that same stride, so job.pageWidth must equal the width the page was
 * made with.
 */
#include "SyntheticPages.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace imgproc::test {

std::vector<uint8_t> MakePage(PageKind kind, int width, int lines) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(lines) * 3, 255);
  for (int y = 0; y < lines; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
      if (kind == PageKind::Photo) {
        // Distances are scaled so that the oval's edge lies at 1; its half axes are 45 % of the
        // page, which leaves a white margin.
        const double dx = (x - width / 2.0) / (0.45 * width), dy = (y - lines / 2.0) / (0.45 * lines);
        if (dx * dx + dy * dy >= 1.0) continue;
        p[0] = static_cast<uint8_t>(255 * x / width);
        p[1] = static_cast<uint8_t>(255 * y / lines);
        p[2] = static_cast<uint8_t>(128 + 127 * std::sin(0.05 * (x + y)));
      } else {
        static constexpr uint8_t kBlocks[6][3] = {{0, 0, 0},     {255, 0, 0},   {0, 255, 0},
                                                  {0, 0, 255},   {250, 250, 250}, {255, 255, 0}};
        // Six columns shift by one colour every 8 lines. At width 240, x 200 and y 8 give 5 + 1 =
        // 6, which stays white and must not index the six-entry table.
        const int block = (x * 6 / width + y / 8) % 7;
        if (block == 6) continue;  // white
        std::copy_n(kBlocks[block], 3, p);
      }
    }
  }
  return rgb;
}

JobRun RunPage(const ReferenceJob& job, const uint8_t* rgb, int lines, int bandLines) {
  return RunJob(job, [&](ZkImgProcessHandle context) {
    for (int first = 0; first < lines; first += bandLines) {
      // The last band is cut to the lines left; bandLines must be positive or the loop never ends.
      const ZkBandInfo band{0, job.pageWidth, std::min(bandLines, lines - first)};
      const uint8_t* pixels = rgb != nullptr ? rgb + static_cast<size_t>(first) * job.pageWidth * 3 : nullptr;
      ASSERT_EQ(ZkImgProcess(context, pixels, &band, first, 0, 0), 0) << "band at line " << first;
    }
  });
}

uint64_t HashBytes(const std::vector<uint8_t>& bytes) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (uint8_t b : bytes) {
    hash ^= b;
    hash *= 0x100000001B3ull;
  }
  return hash;
}

}  // namespace imgproc::test
