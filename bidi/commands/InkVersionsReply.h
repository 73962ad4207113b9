// The ink-version reply: a result byte, three unused bytes, then pairs of (ink kind, version)
// bytes that the library hands on unnamed. Kinds: 0 black, 1 yellow, 2 cyan, 3 magenta, 4 white,
// 5 green, 6 orange, 7 cleaning solution, 8 and 9 the two finishing fluids.
#pragma once

#include <cstdint>
#include <vector>

#include "status/SequenceRef.h"

namespace ZubBidi {

struct InkVersions {
  uint8_t result_code = 0;
  std::vector<uint8_t> versions;
};

// Under 6 bytes (no complete pair): Error 1006 (unexpected reply). The result code is not judged.
InkVersions ParseInkVersionsReply(SequenceRef payload);

}  // namespace ZubBidi
