// A platen as the job descriptor carries it: name, size and origin in 1/600 inch.
#pragma once

#include <cstdint>

namespace vok8family {

#pragma pack(push, 1)
struct PlatenEntry {
  char name[36];
  int32_t width;
  int32_t height;
  int32_t xOffset;
  int32_t yOffset;
};
#pragma pack(pop)
static_assert(sizeof(PlatenEntry) == 52);

}  // namespace vok8family
