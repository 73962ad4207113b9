// One printing pass of a page: which planes it prints, with its own job-stream writer and raster
// output.
#pragma once

namespace imgproc {

constexpr int kNoPlane = -1;
constexpr int kMaxPlaneGroups = 4;

struct PlaneGroup {
  int colour = 0;               // 1: the group prints the colour planes 0-3
  int whitePlaneA = kNoPlane;   // halftoned plane printed as the first white plane
  int whitePlaneB = kNoPlane;   // second white plane
  int doubleMode = 0;           // 2 when the group prints white twice, else 0
  int weight = 0;               // v
  int passIndex = 0;            // w, 0-4
};

}  // namespace imgproc
