// The line output of a raster output and its empty-page line.
#include <algorithm>

#include "jobstream/PageRecords.h"
#include "raster/PlaneBytes.h"
#include "raster/PlaneTypes.h"
#include "raster/RasterOutput.h"
#include "raster/RasterPlaneRecord.h"

namespace imgproc {
namespace {

// A plane of the line as the output sees it: after the masks, with its length.
struct MaskedPlane {
  const uint8_t* bytes = nullptr;  // null: the plane mask dropped it
  size_t length = 0;
};

// The later steps read through a bare pointer and a length, so this is where the plane's index and
// size are checked. A negative index is refused before the casts to size_t.
bool LineHasPlane(const PlaneLine& line, int plane, size_t length) {
  return line.kind == PlaneKind::Bytes && plane >= 0 && plane < line.planeCount &&
         static_cast<size_t>(plane) < line.bytePlanes.size() &&
         line.bytePlanes[static_cast<size_t>(plane)].size() >= length;
}

// The level mask works on a copy, so that the caller's line stays as the halftone engine made it for
// the other groups.
MaskedPlane Mask(RasterOutput& output, int type, const uint8_t* bytes, size_t length) {
  if (!PlaneMaskKeeps(output.planeMask, type)) return {};
  if (output.levelMask == 0 || !IsTwoBitType(output.halftoneMode, type)) return {bytes, length};
  // One buffer serves all types of the output, so the returned pointer holds only until the next
  // masked plane. WritePlanes therefore counts and writes one type before it masks the next.
  output.maskedPlane.assign(bytes, bytes + length);
  ApplyLevelMask(output.maskedPlane.data(), length, output.levelMask);
  return {output.maskedPlane.data(), length};
}

DotCounts CountDots(const RasterOutput& output, int type, const MaskedPlane& plane) {
  if (plane.bytes == nullptr) return {};
  return IsTwoBitType(output.halftoneMode, type) ? CountTwoBitDots(plane.bytes, plane.length)
                                                 : CountOneBitDots(plane.bytes, plane.length);
}

// Dropped and all-zero planes return 0 without a record. The flag is shared by the planes of one
// line, so the band start goes out once, just before the first plane that has something to write.
int WritePlane(RasterOutput& output, int type, const MaskedPlane& plane, bool alternateChannels,
               bool& bandStarted) {
  const uint16_t code = RasterRecordCode(type, alternateChannels);
  if (code == 0 || plane.bytes == nullptr) return 0;
  size_t q = LeadingZeroBytes(plane.bytes, plane.length);
  // For an all-zero plane both q and r would equal the length, and the length minus both would
  // wrap around below.
  if (q == plane.length) return 0;
  size_t r = TrailingZeroBytes(plane.bytes, plane.length);
  if (IsTwoBitType(output.halftoneMode, type)) {
    // A byte holds four 2-bit pixels, so rounding down to even bytes keeps both margins at
    // multiples of 8 pixels, as with 1-bit planes. With q = 5, one zero byte stays in the data and
    // the margin is 4 bytes, or 16 pixels.
    q &= ~size_t{1};
    r &= ~size_t{1};
  }
  if (!bandStarted) {
    if (int result = WriteBandStart(output.writer, output.lineCounter); result < 0) return result;
    // Updated only after the band start succeeded; WriteEmptyLine relies on this to tell whether
    // the output wrote a line.
    output.lowestLine = std::min(output.lowestLine, output.lineCounter);
    output.highestLine = std::max(output.highestLine, output.lineCounter);
    bandStarted = true;
  }
  const auto pixels = static_cast<size_t>(PixelsPerByte(output.halftoneMode, type));
  // Margins are in pixels, data in bytes: a 1-bit plane of 100 bytes with q = 3 and r = 10 gives
  // margins of 24 and 80 and 87 bytes of data.
  return WriteRasterPlane(output, code, static_cast<int32_t>(q * pixels), static_cast<int32_t>(r * pixels),
                          plane.bytes + q, plane.length - q - r);
}

int WritePlanes(RasterOutput& output, const PlaneLine& line, bool alternateChannels) {
  std::array<DotCounts, kPlaneTypeCount> counts{};
  bool bandStarted = false;
  for (int type = 0; type < kPlaneTypeCount; ++type) {
    const int plane = SourcePlane(output.group, type);
    if (plane == kNoPlane) continue;
    const size_t length = PlaneTypeBytes(output.halftoneMode, type, line.width);
    // A type without a source plane is skipped, but a plane the group names and the line lacks is
    // an error.
    if (!LineHasPlane(line, plane, length)) return ZK_E_RASTER_INVALID;
    const MaskedPlane masked = Mask(output, type, line.Bytes(plane), length);
    // Counted after masking and apart from writing, so white planes count even with the alternate
    // channels, where they produce no record.
    counts[static_cast<size_t>(type)] = CountDots(output, type, masked);
    if (int result = WritePlane(output, type, masked, alternateChannels, bandStarted); result < 0)
      return result;
  }
  // A white plane printed twice from plane A is counted as type 5 too.
  if (SourcePlane(output.group, kWhiteTypeB) == kNoPlane &&
      CountedPlane(output.group, kWhiteTypeB) != kNoPlane) {
    counts[kWhiteTypeB] = counts[kWhiteTypeA];
  }
  // Added only once all planes went through, so a line that fails leaves the totals unchanged.
  for (size_t t = 0; t < counts.size(); ++t) {
    for (size_t k = 0; k < 3; ++k) output.dots[t][k] += counts[t][k];
  }
  return 0;
}

}  // namespace

// A blank line writes nothing but still advances the counter, which keeps later band starts at
// their true line numbers. A failed line does not advance it.
int OutputLine(RasterOutput& output, const PlaneLine& line, int alternateChannels) {
  if (!line.blank) {
    if (int result = WritePlanes(output, line, alternateChannels != 0); result < 0) return result;
  }
  ++output.lineCounter;
  return 0;
}

int WriteEmptyLine(RasterOutput& output) {
  // INT_MAX is the starting value and remains until a band start is written, so it marks an output
  // with no lines.
  if (output.lowestLine != INT_MAX) return 0;
  const PlaneGroup& g = output.group;
  const bool hasWhite = g.whitePlaneA != kNoPlane || g.whitePlaneB != kNoPlane;
  int type;
  if (g.colour == 1 && !hasWhite) {
    type = 0;
  } else if (g.colour != 1 && hasWhite) {
    type = kWhiteTypeA;
  } else {
    // Groups with both colour and white, or with neither, get no record.
    return 0;
  }
  output.lineCounter = 0;
  if (int result = WriteBandStart(output.writer, 0); result < 0) return result;
  // The left margin spans the whole line and no data follows. In mode 5 with 200 line bytes, white
  // gives 100 * 8 and colour 200 * 4, both 800 pixels.
  const size_t pixels = PlaneTypeBytes(output.halftoneMode, type, output.lineBytes) *
                        static_cast<size_t>(PixelsPerByte(output.halftoneMode, type));
  return WriteRasterRecord(output.writer, RasterRecordCode(type, false), static_cast<int32_t>(pixels), 0,
                           nullptr, 0);
}

}  // namespace imgproc
