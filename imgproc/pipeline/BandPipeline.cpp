/*
 * Works out the size of a halftoned line and grows the band buffers. The buffers are replaced
 * together, and their old contents are not kept, so they must be reserved before a band's data
 * goes into them.
 */
#include "pipeline/BandPipeline.h"

#include <new>

#include "lumimgproc.h"

namespace imgproc {

size_t HalftonedLineBytes(int pageWidth, int halftoneMode, int horizontalResolution) {
  // Rounded up to whole bytes: 1001 pixels give 126, mode 4 makes that 252, and horizontal
  // resolution 3 makes it 504.
  size_t bytes = (static_cast<size_t>(pageWidth) + 7) / 8;
  if (halftoneMode == 3 || halftoneMode == 4 || halftoneMode == 5) bytes *= 2;
  if (horizontalResolution == 3) bytes *= 2;
  return bytes;
}

int ReserveBandBuffers(BandPipeline& p, int lines) {
  if (lines <= p.lineCapacity) return 0;
  const auto count = static_cast<size_t>(lines);
  // Zero until every buffer exists, so that after a failure halfway the next call starts again
  // instead of using a partial set.
  p.lineCapacity = 0;
  try {
    p.maskRows.assign(count * p.lineWidth, 255);
    p.halftonePlans.assign(p.doubleLines ? 2 * count : count, HalftoneLinePlan{});
  } catch (const std::bad_alloc&) {
    return ZK_E_PIPELINE_LINE_NO_MEMORY;
  }
  p.separatedLines = CreatePlaneLines(count, p.samplePlanes, p.lineWidth, PlaneKind::Samples);
  p.chokedLines = CreatePlaneLines(count, p.samplePlanes, p.lineWidth, PlaneKind::Samples);
  p.halftonedLines =
      CreatePlaneLines(p.doubleLines ? 2 * count : count, p.halftonedPlanes, p.halftonedBytes, PlaneKind::Bytes);
  if (!p.separatedLines || !p.chokedLines || !p.halftonedLines) return ZK_E_PIPELINE_LINE_NO_MEMORY;
  p.lineCapacity = lines;
  return 0;
}

}  // namespace imgproc
