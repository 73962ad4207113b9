/*
 * Picks the do-nothing choke or the elliptic one, and reports a refused radius or failed
 * allocation through the code with a null result.
 */
#include "choke/WhiteChoke.h"

#include <new>

#include "choke/CutWhiteOutline2Impl.h"

namespace imgproc {
namespace {

bool RadiusAllowed(int32_t radius) { return radius >= 0 && radius <= kHighestChokeRadius; }

}  // namespace

std::unique_ptr<CutWhiteOutline2> CreateWhiteChoke(const WhiteChokeSettings& settings, size_t width, int& code) {
  code = 0;
  try {
    // Tested before the radii, so without white ink even radii out of range are accepted.
    if (settings.whiteInk == 0) return std::make_unique<NullCutWhiteOutline2>();
    if (!RadiusAllowed(settings.chokeWidth) || !RadiusAllowed(settings.chokeHeight)) {
      code = kChokeRadiusInvalid;
      return nullptr;
    }
    // A single radius of 0 still gets the elliptic choke, its ellipse narrowed to a line.
    if (settings.chokeWidth == 0 && settings.chokeHeight == 0) return std::make_unique<NullCutWhiteOutline2>();
    return std::make_unique<CutWhiteOutline2Impl>(width, settings.chokeWidth, settings.chokeHeight,
                                                  settings.chokeColourOnly != 0);
  } catch (const std::bad_alloc&) {
    code = kChokeNoMemory;
    return nullptr;
  }
}

}  // namespace imgproc
