// The record behind a HalftoneEngine handle: the type, the switches, the clean state and the
// method state of the chosen type.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "halftone/ErrorDiffusion.h"
#include "halftone/HalftoneEngine.h"
#include "halftone/MaskDiffusion.h"
#include "halftone/OrderedScreen.h"

namespace imgproc {

struct HalftoneEngine {
  int32_t type = 0;
  bool doubled = false;
  size_t inputWidth = 0;
  int32_t planeCount = 0;
  int32_t colourSwitch = 0;
  int32_t whiteSwitch = 0;
  // One bit per group whose method state changed since its last reset. Kept per group so that a
  // group meeting a blank line resets its own planes only while the other groups run on. The
  // engine is clean when no bit is set.
  std::atomic<uint32_t> dirtyGroups{0};

  std::unique_ptr<ScreenState> screen;             // type 0
  std::unique_ptr<ErrorDiffusionState> diffusion;  // types 1 and 6
  MaskDiffusionState* mask = nullptr;              // types 2, 3 and 5

  int32_t Clean() const { return dirtyGroups.load() == 0 ? 1 : 0; }
};

}  // namespace imgproc
