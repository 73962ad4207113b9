// One line of a band as it flows through the pipeline: a set of planes that hold either 16-bit
// ink amounts (separation and choke stages) or bytes (halftoned lines).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace imgproc {

enum class PlaneKind { Samples, Bytes };

// Copying between lines of different plane count, width or kind.
constexpr int kPlaneLineMismatch = -228;

struct PlaneLine {
  PlaneKind kind = PlaneKind::Samples;
  int planeCount = 0;
  size_t width = 0;    // samples or bytes per plane
  bool blank = false;  // no ink on the line; the buffers are not looked at
  bool skip = false;   // placeholder while the choke delay fills; never output

  std::vector<std::vector<uint16_t>> samplePlanes;  // kind == Samples
  std::vector<std::vector<uint8_t>> bytePlanes;     // kind == Bytes

  uint16_t* Samples(int plane) { return samplePlanes[static_cast<size_t>(plane)].data(); }
  const uint16_t* Samples(int plane) const { return samplePlanes[static_cast<size_t>(plane)].data(); }
  uint8_t* Bytes(int plane) { return bytePlanes[static_cast<size_t>(plane)].data(); }
  const uint8_t* Bytes(int plane) const { return bytePlanes[static_cast<size_t>(plane)].data(); }

  // Clears every plane to zero; flags are left alone.
  void Clear();
};

// Copies the blank flag and, when the source is not blank, exchanges the planes of the two lines:
// `to` gets those of `from`, and `from` is left with the old ones of `to`. Exchanging costs nothing
// where a copy would read and write every sample of the line.
// Returns 0 or -228.
int MovePlaneLine(PlaneLine& from, PlaneLine& to);

// Creates `count` lines with every buffer cleared; null when memory runs out.
std::unique_ptr<PlaneLine[]> CreatePlaneLines(size_t count, int planeCount, size_t width, PlaneKind kind);

}  // namespace imgproc
