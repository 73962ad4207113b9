// The benchmarks' Vok8-family job: a 24 x 34 inch platen at 1200 x 1200 dpi with a K and a white
// raster on every line of each page.
#pragma once

#include <cstdint>
#include <vector>

#include "PrintFileBuilder.h"

namespace vok8family::bench {

inline std::vector<uint8_t> MakeJob(int pages, uint8_t ink = 0x11) {
  printfile::test::PrintFileBuilder job;
  printfile::test::StartCommand start;
  start.inkSet = ink;
  start.pages = static_cast<uint8_t>(pages);
  job.Start(start).PlatenInches(24, 34);
  std::vector<uint8_t> line(24 * 1200 / 8);
  for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<uint8_t>(i * 37 + 11);
  for (int page = 0; page < pages; ++page) {
    job.GraphicsStartRecord({.white = 1, .direction = 1}).Compress(0);
    for (uint32_t y = 0; y < 34 * 1200 && y < 0xFFFF; ++y) {
      line[y % line.size()] ^= 0x5A;
      job.Lf(static_cast<uint16_t>(y))
          .RasterRaw(printfile::test::kCodeRasterK, line)
          .RasterRaw(printfile::test::kCodeRasterW4chNormal, line);
    }
    job.GraphicsEnd();
  }
  job.End();
  return job.bytes;
}

}  // namespace vok8family::bench
