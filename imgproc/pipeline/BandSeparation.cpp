/*
 * Takes rows of RGB pixels to ink planes, one row at a time. The white generator's store comes
 * first, then the optional grey conversion, the separation and the ink processing, all on the same
 * output line. The slot number and the grey row are the only working storage passed in, so
 * concurrent calls must differ in both. A failure ends the range at once and leaves the later
 * lines untouched.
 */
#include "pipeline/BandSeparation.h"

#include <vector>

#include "colour/LineSeparation.h"
#include "ink/LineInkProcessing.h"
#include "lumimgproc.h"
#include "pipeline/DirectSeparation.h"

namespace imgproc {
namespace {

void ConvertToGrey(const uint8_t* rgb, size_t count, uint8_t* grey) {
  for (size_t i = 0; i < count; ++i) {
    const int r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
    // Weights of 0.3, 0.6 and 0.1 in whole numbers: (200, 100, 50) gives 1250 / 10 = 125. They add
    // up to 10, so white stays 255 and the cast cannot overflow.
    const auto value = static_cast<uint8_t>((6 * g + 3 * r + b) / 10);
    grey[3 * i] = grey[3 * i + 1] = grey[3 * i + 2] = value;
  }
}

int SeparateLine(const SeparationSettings& s, const uint8_t* rgb, const uint8_t* mask, PlaneLine& line,
                 size_t slice, std::vector<uint8_t>& greyRow) {
  // The white generator sees the colours as given, before the grey conversion.
  if (int result = StoreLineForWhite(s.ink, rgb, slice); result < 0) return result;
  if (s.greyConversion) {
    ConvertToGrey(rgb, s.width, greyRow.data());
    // From here on the separation and the ink processing both see the grey row; the caller's
    // pixels are not changed.
    rgb = greyRow.data();
  }
  // Both separations write every sample of every plane: the line needs no clearing first.
  line.blank = false;
  if (s.direct) {
    SeparateLineDirect(rgb, s.width, s.whiteInk, line);
  } else if (int result = SeparateLineWithHolder(*s.colourTable, rgb, s.width, 0, line); result < 0) {
    return result;
  }
  // The slice must be the one StoreLineForWhite was given for this row.
  return s.whiteInk ? ProcessInksWithWhite(s.ink, rgb, mask, s.width, line, 0, s.direct, slice)
                    : ProcessInksWithoutWhite(s.ink, rgb, mask, s.width, line, 0, s.direct);
}

}  // namespace

int SeparateLines(const SeparationSettings& settings, const uint8_t* rgb, const uint8_t* mask, int first, int end,
                  PlaneLine* out, size_t slot, std::vector<uint8_t>& greyRow) {
  if (rgb == nullptr) {
    // Only the flag is set; the planes keep whatever an earlier band left in them.
    for (int i = first; i < end; ++i) out[i].blank = true;
    return 0;
  }
  // Tested after the null case, so a blank band succeeds even without a colour table.
  if (settings.colourTable == nullptr && !settings.direct) return ZK_E_PIPELINE_INVALID_SEPARATION;
  // Sized before the loop because ConvertToGrey writes through a bare pointer.
  if (settings.greyConversion) greyRow.resize(3 * settings.width);
  for (int i = first; i < end; ++i) {
    const auto row = static_cast<size_t>(i);
    const uint8_t* rowMask = mask != nullptr ? mask + row * settings.width : nullptr;
    if (int result = SeparateLine(settings, rgb + row * 3 * settings.width, rowMask, out[i], slot, greyRow);
        result < 0) {
      return result;
    }
  }
  return 0;
}

}  // namespace imgproc
