// What the builds of the Vok8 family read differently, kept apart so that the family's build
// profile can hold it. The Vok8 build is the default.
#pragma once

#include <cstdint>

namespace vok8family {

struct ReaderBuild {
  uint32_t colorSamplesPerPixel = 4;  // colour channels of a colour plane pixel
};

const ReaderBuild& Vok8ReaderBuild();

}  // namespace vok8family
