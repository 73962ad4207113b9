// The white mask table F: the factor (0..65535) by which a partly masked pixel keeps its white.
// White fades faster than the colours under a soft mask edge, so that no white rim shows around
// the colours; mask values 0..5 remove the white entirely.
#pragma once

#include <array>
#include <cstdint>

namespace imgproc {

extern const std::array<uint16_t, 256> kWhiteMaskTable;

}  // namespace imgproc
