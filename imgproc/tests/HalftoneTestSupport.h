// Engines and line records for the halftone tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "halftone/HalftoneEngine.h"
#include "halftone/HalftoneEngineRecord.h"
#include "halftone/HalftoneFormat.h"
#include "pipeline/PlaneGroup.h"
#include "pipeline/PlaneLine.h"

namespace imgproc::halftone_test {

struct EngineDeleter {
  void operator()(HalftoneEngine* engine) const { DestroyHalftoneEngine(engine); }
};
using EnginePtr = std::unique_ptr<HalftoneEngine, EngineDeleter>;

struct EngineOptions {
  int32_t type = 0;
  int32_t width = 16;
  bool doubled = false;
  int32_t planeCount = 5;
  bool colour = true;
  bool white = true;
};

inline EnginePtr MakeEngine(const EngineOptions& o) {
  std::vector<PlaneGroup> groups;
  if (o.colour) groups.push_back(PlaneGroup{1, kNoPlane, kNoPlane, 0, 1, 0});
  if (o.white) groups.push_back(PlaneGroup{0, 4, kNoPlane, 0, 1, 0});
  int32_t result = 12345;
  HalftoneEngine* engine = CreateHalftoneEngine(o.type, o.doubled ? 3 : 0, 0, o.width, o.planeCount, 0, "",
                                                groups.data(), static_cast<int32_t>(groups.size()), &result);
  EXPECT_EQ(result, 0);
  EXPECT_NE(engine, nullptr);
  EXPECT_NE(engine, InvalidHalftoneEngine());
  return EnginePtr(engine);
}

// An input line of five sample planes.
inline PlaneLine InputLine(size_t width, uint16_t fill = 0) {
  auto lines = CreatePlaneLines(1, 5, width, PlaneKind::Samples);
  PlaneLine line = std::move(lines[0]);
  for (auto& plane : line.samplePlanes) std::fill(plane.begin(), plane.end(), fill);
  return line;
}

// An output line of five byte planes filled with a marker, so that untouched bytes show.
inline PlaneLine OutputLine(size_t bytes, uint8_t marker = 0x5A) {
  auto lines = CreatePlaneLines(1, 5, bytes, PlaneKind::Bytes);
  PlaneLine line = std::move(lines[0]);
  for (auto& plane : line.bytePlanes) std::fill(plane.begin(), plane.end(), marker);
  return line;
}

// Bit x of a one-bit row.
inline int BitAt(const uint8_t* row, size_t x) { return (row[x / 8] >> (7 - x % 8)) & 1; }

// A deterministic sample source for lines of many kinds.
class SampleSource {
 public:
  explicit SampleSource(uint32_t seed) : state_(seed) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Mostly smooth ink with blank and full runs and some values above full ink.
  uint16_t Sample() {
    const uint32_t r = Next();
    switch (r % 8) {
      case 0:
        return 0;
      case 1:
        return static_cast<uint16_t>(kFullInk);
      case 2:
        return static_cast<uint16_t>(kFullInk + (r >> 8) % 256);
      case 3:
        return static_cast<uint16_t>((r >> 8) % 600);
      default:
        return static_cast<uint16_t>((r >> 8) % (kFullInk + 1));
    }
  }
  void Fill(PlaneLine& line) {
    for (auto& plane : line.samplePlanes) {
      for (auto& s : plane) s = Sample();
    }
  }

 private:
  uint32_t state_;
};

}  // namespace imgproc::halftone_test
