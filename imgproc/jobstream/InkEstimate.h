// The page's ink estimate, carried by record 0x53: the raster outputs' dot counters
// weighted by group, turned into millilitres in single precision.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace imgproc {

// Dot counters of one output plane: large, medium, small.
using DotCounts = std::array<uint32_t, 3>;

struct GroupDots {
  int weight = 1;     // v
  int passIndex = 0;  // w, 0-4
  std::array<DotCounts, 6> planes{};
};

struct InkEstimate {
  std::array<DotCounts, 8> totals{};  // page totals of planes 0-7 (6 and 7 stay zero)
  int32_t whiteFigure = 0;
  int32_t colourFigure = 0;
};

InkEstimate EstimateInk(const std::vector<GroupDots>& groups, int horizontalResolution, bool whiteEcoScale);

// The 136 payload bytes of record 0x53.
std::array<uint8_t, 136> InkRecordPayload(const InkEstimate& estimate, bool alternateChannels);

}  // namespace imgproc
