// The six plane types of a raster output (0 K, 1 Y, 2 C, 3 M, 4 white A, 5 white B): where each comes
// from in a halftoned line, its pixel depth and length, and its raster record code.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/PlaneGroup.h"

namespace imgproc {

constexpr int kPlaneTypeCount = 6;
constexpr int kWhiteTypeA = 4;
constexpr int kWhiteTypeB = 5;

// 2-bit pixels for every type in halftone modes 3 and 4, for the colour types in mode 5.
constexpr bool IsTwoBitType(int halftoneMode, int type) {
  return halftoneMode == 3 || halftoneMode == 4 || (halftoneMode == 5 && type < kWhiteTypeA);
}

constexpr int PixelsPerByte(int halftoneMode, int type) { return IsTwoBitType(halftoneMode, type) ? 4 : 8; }

// In mode 5 the line is sized for 2-bit colour; the 1-bit white planes use its first half.
constexpr size_t PlaneTypeBytes(int halftoneMode, int type, size_t lineBytes) {
  return halftoneMode == 5 && type >= kWhiteTypeA ? lineBytes / 2 : lineBytes;
}

// The halftoned plane that a type writes, or kNoPlane when the group has none.
constexpr int SourcePlane(const PlaneGroup& group, int type) {
  if (type < kWhiteTypeA) return group.colour == 1 ? type : kNoPlane;
  return type == kWhiteTypeA ? group.whitePlaneA : group.whitePlaneB;
}

// The plane a type counts for the ink estimate: as SourcePlane, but a white plane printed twice
// without a plane B counts for type 5 too.
constexpr int CountedPlane(const PlaneGroup& group, int type) {
  if (type == kWhiteTypeB && group.whitePlaneB == kNoPlane && group.doubleMode == 2) return group.whitePlaneA;
  return SourcePlane(group, type);
}

// The raster record of a type; 0 for white types with the alternate channels, which write nothing.
constexpr uint16_t RasterRecordCode(int type, bool alternateChannels) {
  constexpr uint16_t kNormal[kPlaneTypeCount] = {0x57, 0x58, 0x59, 0x5A, 0x63, 0x64};
  if (alternateChannels) return type < kWhiteTypeA ? static_cast<uint16_t>(0x5B + type) : 0;
  return kNormal[type];
}

// Whether the plane mask keeps a colour type: bit 3 K, bit 2 Y, bit 0 C, bit 1 M; 0 keeps all.
constexpr bool PlaneMaskKeeps(int planeMask, int type) {
  if (planeMask == 0 || type >= kWhiteTypeA) return true;
  constexpr int kBit[kWhiteTypeA] = {3, 2, 0, 1};
  return (planeMask & (1 << kBit[type])) != 0;
}

}  // namespace imgproc
