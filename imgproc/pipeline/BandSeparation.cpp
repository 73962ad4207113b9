#include "pipeline/BandSeparation.h"

#include <array>
#include <functional>
#include <vector>

#include "colour/LineSeparation.h"
#include "ink/LineInkProcessing.h"
#include "lumimgproc.h"
#include "pipeline/ConcurrentJobs.h"
#include "pipeline/DirectSeparation.h"

namespace imgproc {
namespace {

void ConvertToGrey(const uint8_t* rgb, size_t count, uint8_t* grey) {
  for (size_t i = 0; i < count; ++i) {
    const int r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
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
    rgb = greyRow.data();
  }
  line.blank = false;
  line.Clear();
  if (s.direct) {
    SeparateLineDirect(rgb, s.width, s.whiteInk, line);
  } else if (int result = SeparateLineWithHolder(*s.colourTable, rgb, s.width, 0, line); result < 0) {
    return result;
  }
  return s.whiteInk ? ProcessInksWithWhite(s.ink, rgb, mask, s.width, line, 0, s.direct, slice)
                    : ProcessInksWithoutWhite(s.ink, rgb, mask, s.width, line, 0, s.direct);
}

int SeparateSlice(const SeparationSettings& s, const uint8_t* rgb, const uint8_t* mask, LineSlice range,
                  PlaneLine* out, size_t slice) {
  std::vector<uint8_t> greyRow(s.greyConversion ? 3 * s.width : 0);
  for (int i = range.begin; i < range.end; ++i) {
    const auto row = static_cast<size_t>(i);
    const uint8_t* rowMask = mask != nullptr ? mask + row * s.width : nullptr;
    if (int result = SeparateLine(s, rgb + row * 3 * s.width, rowMask, out[i], slice, greyRow); result < 0) {
      return result;
    }
  }
  return 0;
}

}  // namespace

LineSlice SeparationSlice(int lines, int slice) {
  const int bounds[4] = {0, lines / 3, 2 * lines / 3, lines};
  return LineSlice{bounds[slice], bounds[slice + 1]};
}

int SeparateBand(const SeparationSettings& settings, const uint8_t* rgb, const uint8_t* mask, int lines,
                 PlaneLine* out) {
  if (rgb == nullptr) {
    for (int i = 0; i < lines; ++i) out[i].blank = true;
    return 0;
  }
  if (settings.colourTable == nullptr && !settings.direct) return ZK_E_PIPELINE_INVALID_SEPARATION;
  std::array<std::function<int()>, kSeparationThreads> jobs;
  for (size_t slice = 0; slice < jobs.size(); ++slice) {
    jobs[slice] = [&, slice] {
      return SeparateSlice(settings, rgb, mask, SeparationSlice(lines, static_cast<int>(slice)), out, slice);
    };
  }
  return RunConcurrently(jobs);
}

}  // namespace imgproc
