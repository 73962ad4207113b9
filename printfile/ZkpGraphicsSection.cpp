// Graphics sections: the graphics start record (80), the preview planes it needs and the raster
// records (87-100) whose dots are summed into those planes.
#include "DotWeights.h"
#include "RasterDecoding.h"
#include "ZkpFile.h"
#include "platform/ByteOrder.h"

namespace printfile {
namespace {

using platform::LoadBe16;

// Where a raster record's dots go. A component of 0 or more selects the colour plane, and -1 sends
// the record down the white path, where whiteChannel decides whether it counts.
struct RasterCode {
  uint32_t plane;     // error-text selector
  int component;      // C, M, Y, K sample of a colour record; -1 for white records
  int whiteChannel;   // -1 for colour records and for the records of all channels
};

// Covers codes 87 to 100, the range ReadSharpCommand passes on, so the default case stands for
// 100. The codes run K, Y, C, M while samples are stored C, M, Y, K: code 87 goes to sample 3.
// Codes 91-94 and 95-98 map to the same four channels in the same order.
RasterCode DescribeRasterCode(uint16_t code) {
  switch (code) {
    case 87: return {kPlaneK, 3, -1};
    case 88: return {kPlaneY, 2, -1};
    case 89: return {kPlaneC, 0, -1};
    case 90: return {kPlaneM, 1, -1};
    case 91: return {kPlaneW1, -1, 3};
    case 92: return {kPlaneW4, -1, 2};
    case 93: return {kPlaneW3, -1, 0};
    case 94: return {kPlaneW2, -1, 1};
    case 95: return {kPlaneW5, -1, 3};
    case 96: return {kPlaneW8, -1, 2};
    case 97: return {kPlaneW7, -1, 0};
    case 98: return {kPlaneW6, -1, 1};
    case 99: return {kPlaneW4chNormal, -1, -1};
    default: return {kPlaneW4chReverse, -1, -1};
  }
}

// Bytes in a line at 1200 dpi with four dots a byte: 16 inches give 19200 / 4 = 4800. The negated
// comparison also turns a NaN width into 0.
uint32_t CapacityFor(float pageWidth) {
  const double bytes = static_cast<double>(pageWidth) * 1200.0;
  if (!(bytes > 0)) return 0;
  return static_cast<uint32_t>(static_cast<int64_t>(bytes) / 4);
}

// Divides rounding up, then multiplies by 4, so the result is a multiple of 4: (4800, 8) gives
// 2400, (4801, 8) gives 2404 and (4800, 4) gives 4800.
uint32_t RoundUp4(uint32_t value, uint32_t divisor) { return 4 * ((value + divisor - 1) / divisor); }

int DoublePrintingClass(uint8_t value) {
  if (value < 26) return 1;
  if (value < 46) return 2;
  if (value <= 70) return 3;
  return 4;
}

}  // namespace

// Starts a section: enters its images, makes its planes and keeps the settings its raster records
// need. A bad direction or a failed allocation is returned at the end, after the remaining payload
// bytes have been applied.
int CZkpFile::ReadGraphicsStartCommand(ReadBuffer& file, uint32_t length, ParseState& state, ErrorText& error) {
  if (length != 16) {
    error.Write("illegal graphics start command");
    return -89;
  }
  uint8_t p[16];
  if (ReadBufferedBytes(p, sizeof p, file) == 0) {
    error.Write("incomplete graphics start command");
    return -48;
  }
  // Both depth fields still hold the previous section's values here, so this must run before they
  // are set below. The graphics end record clears the flag and does not advance pageCount.
  if (p[13] == 5 && p[1] == 0 && pageCount > 0 && colorMultiLevel == 0 && whiteMultiLevel == 0) skipSection = 1;
  whiteKind = p[1];
  densityIndex = p[2];
  const int kind = (p[0] != 0 ? 1 : 0) + (p[1] != 0 ? 2 : 0);
  // All p[3] entries name the current page, so copies share one set of planes. The kind is 1 for
  // colour, 2 for white and 3 for both.
  for (int i = 0; i < p[3]; ++i) AddImage(pageCount, kind);
  xResolution = LoadBe16(p + 6);
  xResolutionIs1200 = xResolution == 1200 ? 1 : 0;
  yResolution = LoadBe16(p + 8);
  if (profile_->resolutionCodeFromResolution) {
    resolutionCode = xResolution == 600 ? 0 : qualityMode == 0 ? 4 : qualityMode == 2 ? 5 : 1;
  }
  state.sectionHasColor = p[0] != 0;

  int result = 0;
  if (p[5] > 1) {
    error.Write("illegal raster direction command");
    result = -44;
  } else {
    state.direction = p[5];
    if (!state.headerOnly || profile_->planesInHeaderOnlyRead) {
      state.lineNumber = 0;
      state.compressMode = 1;
      result = AllocPreviewPlanes(p, state, error);
    }
    if (state.headerOnly) state.stop = true;
  }

  if (profile_->byte10 == Byte10Rule::kColourSection) {
    if (p[0] != 0) multiPass = p[10];
  } else if (inkSet < 16 || p[0] != 0) {
    multiPass = p[10];
    if ((p[10] == 2 && qualityMode == 0) || (p[10] == 10 && qualityMode == 2)) multiPass = 0;
  }
  // The entries of this section are already added, so with one entry per section imageCount - 2 is
  // the section before. Colour alone, or white after a colour-only entry, sets the white/colour
  // pause; white after any other kind sets the two-layer values.
  if (p[11] != 0 && imageCount >= 2) {
    if (p[1] == 0 || imageKind[static_cast<size_t>(imageCount - 2)] == 1) {
      whiteColorPause = p[11];
      whiteColorPauseInterval = p[12];
    } else {
      twoLayerWhite = p[11];
      twoLayerWhiteInterval = p[12];
    }
  }
  // Bits 0-1 are the colour depth and bits 2-3 the white depth: 4 means white 1 and colour 0, 5
  // means 1 for both.
  colorMultiLevel = p[13] & 3;
  whiteMultiLevel = (p[13] >> 2) & 3;
  // The width follows this section's depth: a capacity of 4800 gives 2400 columns when both depths
  // are 0, otherwise 4800. It replaces the width set by AllocPreviewPlanes, and the plane rows are
  // addressed with it.
  const uint32_t capacity = planes_.HasLineBuffer() ? planes_.LineCapacity() : CapacityFor(pageWidth);
  previewWidth = static_cast<int>(colorMultiLevel == 0 && whiteMultiLevel == 0 ? RoundUp4(capacity, 8)
                                                                                 : RoundUp4(capacity, 4));
  if ((p[14] & 1) != 0) doublePrinting = DoublePrintingClass(p[12]);
  whiteLayerCopies = (p[14] >> 1) & 7;
  return result;
}

int CZkpFile::AllocPreviewPlanes(const uint8_t* payload, ParseState& /*state*/, ErrorText& error) {
  // The line buffer's size is fixed when it is made; the preview (and with it every plane) is
  // made once, as wide as that line.
  const uint32_t capacity = planes_.HasLineBuffer() ? planes_.LineCapacity() : CapacityFor(pageWidth);
  // Eight lines make one preview row: 21 inches give 25200 / 8 = 3150 rows.
  const int64_t heightValue = static_cast<int64_t>(static_cast<double>(pageHeight) * 1200.0) / 8;
  SamplePlanes::Section section;
  section.page = static_cast<size_t>(pageCount);
  section.lineBytes = capacity;
  section.stride = RoundUp4(capacity, 4);
  section.rows = static_cast<uint64_t>(heightValue > 0 ? heightValue : 0);
  section.white = payload[1] != 0;
  // Taken before AllocateSection, which may make the preview; the size is copied when this call
  // made it.
  const bool newPreview = previewImage == nullptr;
  const int result = planes_.AllocateSection(section, error);
  if (newPreview && previewImage != nullptr) {
    previewWidth = static_cast<int>(planes_.Stride());
    previewHeight = static_cast<int>(planes_.Rows());
  }
  return result;
}

// Decodes one line into the shared line buffer, then adds the weight of each byte to one sample of
// the current page.
int CZkpFile::ReadRasterRecord(ReadBuffer& file, uint16_t code, uint32_t length, ParseState& state,
                               ErrorText& error) {
  const RasterCode raster = DescribeRasterCode(code);
  const bool isColor = raster.component >= 0;
  uint8_t head[4];
  if (ReadBufferedBytes(head, sizeof head, file) == 0) {
    error.Write("incomplete start command");
    return DescribeRasterError(-32, raster.plane, error);
  }
  const int multiLevel = isColor ? colorMultiLevel : whiteMultiLevel;
  // The edges become byte offsets at one bit a dot and double at two bits: 2400 gives 300, then
  // 600.
  uint32_t left = LoadBe16(head) >> 3;
  uint32_t right = LoadBe16(head + 2) >> 3;
  if (multiLevel == 1) {
    left *= 2;
    right *= 2;
  }
  state.left = left;
  state.right = right;
  // A record shorter than its header carries no line data.
  const uint64_t dataBytes = length >= 4 ? length - 4u : 0u;
  const uint32_t capacity = planes_.LineCapacity();
  uint8_t* line = planes_.LineBuffer();

  int result = 0;
  uint32_t end = left;
  switch (state.compressMode) {
    case 0:
      // Summed in 64 bits so that a large length cannot wrap past the check.
      if (uint64_t{left} + right + dataBytes > capacity) {
        result = -79;
      } else if (ReadBufferedBytes(line != nullptr ? line + left : nullptr, dataBytes, file) == 0) {
        result = -80;
      } else {
        end = static_cast<uint32_t>(left + dataBytes);
      }
      break;
    case 1:
      result = DecodeRunLengthRaster(line, left, static_cast<int64_t>(dataBytes), capacity, end, file);
      break;
    default:
      result = DecodeDeflateRaster(line, left, dataBytes, capacity, end, file);
      break;
  }
  if (result < 0) return DescribeRasterError(result, raster.plane, error);
  // The test comes after decoding because the payload must be consumed for the next record to be
  // found.
  if (skipSection != 0) return result;

  int64_t row = state.lineNumber / 8;
  if (state.direction == 0) row = previewHeight - row - 1;
  if (row < 0 || row >= previewHeight) return result;

  uint16_t* plane = nullptr;
  int components = 1;
  int component = 0;
  if (isColor) {
    plane = ColorPlane(pageCount);
    components = 4;
    component = raster.component;
  } else if (raster.whiteChannel < 0 || raster.whiteChannel == whiteChannel) {
    plane = WhitePlane(pageCount);
  }
  if (plane == nullptr || line == nullptr) return result;

  const auto& weights = multiLevel != 0 ? kTwoBitDotWeights : kOneBitDotWeights;
  // Stopping at the preview width keeps a long line from running into the next row.
  const uint32_t stop = end < static_cast<uint32_t>(previewWidth) ? end : static_cast<uint32_t>(previewWidth);
  uint16_t* samples = plane + static_cast<size_t>(row) * static_cast<size_t>(previewWidth) * components + component;
  for (uint32_t position = left; position < stop; ++position) {
    samples[static_cast<size_t>(position) * components] =
        static_cast<uint16_t>(samples[static_cast<size_t>(position) * components] + weights[line[position]]);
  }
  return result;
}

}  // namespace printfile
