// Graphics sections of a Vok8-family print file: the graphics start that opens a plane slot, the
// raster lines added into its planes, and the graphics end that expands and scales them.
#include <algorithm>
#include <cstring>

#include "DensityFactor.h"
#include "DotWeights.h"
#include "RasterDecoding.h"
#include "Vok8ZkpFile.h"
#include "platform/ByteOrder.h"

namespace vok8family {
namespace {

using printfile::ErrorText;
using printfile::ReadBuffer;
using platform::LoadBe16;

// White table B by the section's white table index; indexes beyond it scale by 1.0.
double WhiteTableFactor(int index) {
  // The index is taken from four bits of the graphics start, so 14 and 15 can arrive and fall back
  // to 1.0.
  static constexpr double kFactors[14] = {1.0, 1.0,   1.25, 1.375, 1.5, 1.125, 1.0,
                                          1.5, 2.0, 0.25, 0.75,  0.5, 1.25,  1.75};
  return index >= 0 && index < 14 ? kFactors[index] : 1.0;
}

// Speed 0 and these three characters leave the density factor at 1.0.
bool SpeedTakesDensity(uint8_t speed) { return speed > 0 && speed != '#' && speed != ';' && speed != '<'; }

// Rows of `rowSamples` samples: row `from` copied to rows `to` and `to + 1`.
void CopyRowTwice(uint16_t* plane, size_t rowSamples, size_t from, size_t to) {
  // Row to + 1 can be the source row itself, as it is for n = 0 in ExpandPlane, and memmove allows
  // that. Row to lies above the source in both calls, so the first copy leaves the source intact
  // for the second.
  std::memmove(plane + to * rowSamples, plane + from * rowSamples, rowSamples * sizeof(uint16_t));
  std::memmove(plane + (to + 1) * rowSamples, plane + from * rowSamples, rowSamples * sizeof(uint16_t));
}

// A section printed at lower resolution fills the bottom rows (and, at 600 across, the left
// columns) of the plane; it is spread in place over the whole plane, from the last row up.
void ExpandPlane(uint16_t* plane, size_t samples, size_t width, size_t height, int x, int y) {
  const size_t rowSamples = width * samples;
  if (x == 600 && y == 600) {
    // n counts source rows from the bottom and runs down to 0, so the top of the plane is written
    // first and no write lands on a row still to be read. With height 8, row 4 goes to rows 0 and
    // 1, row 5 to 2 and 3, row 6 to 4 and 5, row 7 to 6 and 7.
    for (size_t n = height / 2; n-- > 0;) {
      const uint16_t* from = plane + (height - 1 - n) * rowSamples;
      uint16_t* upper = plane + (height - 2 - 2 * n) * rowSamples;
      uint16_t* lower = plane + (height - 1 - 2 * n) * rowSamples;
      for (size_t c = width / 2; c-- > 0;) {
        // The pixel is taken out first because column 0 of the bottom row is its own target; going
        // right to left keeps the other columns unread until their turn. The buffer limits a pixel
        // to eight samples.
        uint16_t pixel[8];
        std::memcpy(pixel, from + c * samples, samples * sizeof(uint16_t));
        for (uint16_t* row : {upper, lower}) {
          std::memcpy(row + 2 * c * samples, pixel, samples * sizeof(uint16_t));
          std::memcpy(row + (2 * c + 1) * samples, pixel, samples * sizeof(uint16_t));
        }
      }
    }
  } else if (x == 1200 && y == 900) {
    // Three source rows become four: where targets overlap, the next source row overwrites the
    // lower copy of the one before. With height 8, source rows 2, 3 and 4 end up in rows 0 to 3 as
    // 2, 3, 4, 4.
    for (size_t n = (3 * height) / 4; n-- > 0;) CopyRowTwice(plane, rowSamples, height - 1 - n, height - 2 - (4 * n) / 3);
  } else if (x == 1200 && y == 600) {
    for (size_t n = height / 2; n-- > 0;) CopyRowTwice(plane, rowSamples, height - 1 - n, height - 2 - 2 * n);
  }
}

}  // namespace

// Shared by the colour sums of the 128-byte dot-count record and the white plane at graphics end.
double CZkpFile::DensityFactorForSpeed() const {
  return SpeedTakesDensity(state_.kept.speedCharacter) ? printfile::WhiteDensityFactor(state_.kept.driver15) : 1.0;
}

int CZkpFile::ReadGraphicsStartCommand(const uint8_t* p, ParseState& parse, ErrorText& error) {
  KeptSettings& kept = state_.kept;
  // This test reads the bit codes of the section before, so it must come before they are replaced
  // below. A skipped section adds no image entry and changes no setting: its raster lines are read
  // but not drawn, and the graphics end clears the flag without moving to a new slot.
  if (p[13] == 5 && p[1] == 0 && state_.planeCount > 0 && state_.colourBitsCode == 0 && state_.whiteBitsCode == 0) {
    state_.skip = true;
    return 0;
  }
  state_.whiteMode = p[1];
  // A section without white leaves the character of the last white section in force for
  // DensityFactorForSpeed.
  if (p[1] != 0) kept.speedCharacter = p[2];
  // With bytes 0 and 1 both set and byte 15 = 1, the kind is 1 + 2 + 16 = 19.
  const int kind = (p[0] != 0 ? 1 : 0) + (p[1] != 0 ? 2 : 0) + 16 * p[15];
  // All entries of one section point to the same plane slot; a byte 3 of 0 adds none.
  for (int i = 0; i < p[3]; ++i) images_.push_back({state_.planeCount, kind});

  state_.xResolution = LoadBe16(p + 6);
  state_.yResolution = LoadBe16(p + 8);
  SetResolutionCode(p);

  int result = 0;
  // A bad direction allocates no planes, yet the settings further down are still taken from the
  // section before -44 is returned.
  if (p[5] > 1) {
    error.Write("illegal raster direction command");
    result = -44;
  } else {
    parse.direction = p[5];
    if (parse.headerOnly) {
      parse.stop = true;
    } else {
      parse.lineNumber = 0;
      parse.compressMode = 1;
      printfile::PlaneStore<uint16_t>::Section section;
      section.page = static_cast<size_t>(state_.planeCount);
      // A platen of 14 by 16 gives 16800 / 4 = 4200 bytes a line and 19200 / 8 = 2400 rows, as
      // DrawLine adds eight raster lines into one preview row. The stride is the line rounded up
      // to a multiple of 4.
      section.lineBytes = static_cast<uint32_t>(static_cast<int64_t>(state_.platenWidth * 1200.0f) / 4);
      section.stride = (section.lineBytes + 3) / 4 * 4;
      section.rows = static_cast<uint64_t>(static_cast<int64_t>(state_.platenHeight * 1200.0f) / 8);
      section.white = p[1] != 0;
      // Must be noted before AllocateSection, which may create the block; the preview height is
      // set when the block first appears and not by later sections.
      const bool firstBlock = planes_.preview == nullptr;
      result = planes_.AllocateSection(section, error);
      if (firstBlock && planes_.preview != nullptr) {
        state_.previewWidth = planes_.Stride();
        state_.previewHeight = static_cast<uint32_t>(planes_.Rows());
      }
    }
  }

  // With an ink byte of 16 or more, a section that has byte 0 clear leaves the multiple-pass count
  // as an earlier section set it.
  if (kept.inkByte < 16 || p[0] != 0) {
    kept.multiplePass = p[10];
    if (state_.whitePlaneMode == 3 &&
        ((p[10] == 2 && kept.settings2Byte6 == 0) ||
         (build_.multiplePassTenAtSecondQuality && p[10] == 10 && kept.settings2Byte6 == 2))) {
      kept.multiplePass = 0;
    }
  }
  if (p[11] != 0 && images_.size() > 1) {
    const int earlierKind = images_[images_.size() - 2].kind;
    // White after an entry that is not plain kind 1 is a second white layer; otherwise byte 11 is
    // a pause. An earlier kind of 17 counts as 1 when the low four bits are compared, giving a
    // pause, but as different when the whole kind is.
    if (p[1] != 0 && (build_.entryKindLowNibble ? earlierKind & 0x0F : earlierKind) != 1) {
      kept.twoLayerWhite = p[11];
      kept.twoLayerInterval = p[12];
    } else {
      kept.pauseValue = p[11];
      kept.pauseInterval = p[12];
    }
  }
  state_.colourBitsCode = p[13] & 3;
  state_.whiteBitsCode = (p[13] >> 2) & 3;
  const uint32_t line = planes_.LineCapacity();
  // Needs the bit codes just set. One-bit sections use half the columns: a capacity of 4200 gives
  // 2100, against 4200 when either code is not 0.
  state_.previewWidth = state_.colourBitsCode == 0 && state_.whiteBitsCode == 0 ? (line + 7) / 8 * 4 : (line + 3) / 4 * 4;
  // The upper bounds are inclusive: 25 gives level 1, 26 gives 2, 70 gives 3 and 71 gives 4.
  // Without the bit the earlier level stays.
  if ((p[14] & 1) != 0) {
    kept.doublePrintingLevel = p[12] <= 25 ? 1 : p[12] <= 45 ? 2 : p[12] <= 70 ? 3 : 4;
  }
  kept.whiteTableIndex = (p[14] >> 1) & 0x0F;
  return result;
}

void CZkpFile::SetResolutionCode(const uint8_t* p) {
  KeptSettings& kept = state_.kept;
  const bool everySection = build_.resolutionCode == ResolutionCodeRule::kEverySection;
  if (!everySection && p[0] == 0 && p[1] == 0) return;
  // The order decides: 600 across gives 0 whatever the line resolution, and settings2 byte 6
  // matters only once 600 and 900 lines are ruled out.
  if (state_.xResolution == 600) kept.resolutionCode = 0;
  else if (state_.yResolution == 600) kept.resolutionCode = 3;
  else if (state_.yResolution == 900) kept.resolutionCode = 2;
  else if (kept.settings2Byte6 == 0) kept.resolutionCode = 4;
  else if (everySection && kept.settings2Byte6 == 2) kept.resolutionCode = 5;
  else kept.resolutionCode = 1;
}

int CZkpFile::ReadRasterLine(ReadBuffer& file, uint32_t selector, int32_t length, ParseState& parse, ErrorText& error) {
  int result = 0;
  uint8_t header[4];
  if (ReadBufferedBytes(header, sizeof header, file) == 0) {
    error.Write("incomplete start command");
    result = -32;
  } else {
    const int bits = selector >= 0x100 ? state_.whiteBitsCode : state_.colourBitsCode;
    // Dropping three bits turns the margins into bytes of eight dots: 320 becomes 40, and 80 at
    // two bits a dot, where the same dots take twice the bytes.
    uint32_t left = (LoadBe16(header) >> 3) & 0x1FFF;
    uint32_t right = (LoadBe16(header + 2) >> 3) & 0x1FFF;
    if (bits == 1) {
      left *= 2;
      right *= 2;
    }
    parse.left = left;
    // The length includes the four header bytes already read; a shorter length counts as no data.
    const int64_t data = length > 4 ? int64_t{length} - 4 : 0;
    const uint32_t capacity = planes_.LineCapacity();
    uint8_t* line = planes_.LineBuffer();
    uint32_t end = left;
    bool drawn = true;
    if (parse.compressMode == 0) {
      // Both margins count against the capacity, so a line that would fit without its right margin
      // still gives -79.
      if (data + left + right > capacity) {
        result = -79;
      } else if (ReadBufferedBytes(data > 0 ? line + left : nullptr, static_cast<uint64_t>(data), file) == 0) {
        result = -80;
      } else {
        end = left + static_cast<uint32_t>(data);
      }
    } else if (parse.compressMode == 1) {
      // Gives the decoder a pointer that is not null when there is no line buffer.
      uint8_t none = 0;
      result = printfile::DecodeRunLengthRaster(line != nullptr ? line : &none, left, data, capacity, end, file);
    } else {
      // Other modes are passed over by length, which brings the file to the next record without
      // drawing.
      result = printfile::SkipBufferedBytes(data, file, error);
      drawn = false;
    }
    if (result >= 0 && drawn && !state_.skip) DrawLine(selector, left, std::min(end, capacity), parse);
  }
  return result < 0 ? printfile::DescribeRasterError(result, selector, error) : result;
}

void CZkpFile::DrawLine(uint32_t selector, uint32_t first, uint32_t end, const ParseState& parse) {
  const int64_t height = state_.previewHeight;
  int64_t row = parse.lineNumber / 8;
  if (parse.direction == 0) row = height - 1 - row;
  if (row < 0 || row >= height) return;
  const uint32_t width = state_.previewWidth;
  const uint8_t* line = planes_.LineBuffer();
  const int slot = state_.planeCount;
  const size_t rowStart = static_cast<size_t>(row) * width;
  // The line can be wider than the preview row, and without this cut the rest would spill into the
  // next row.
  end = std::min(end, width);
  if (selector < 0x100) {
    uint16_t* plane = planes_.ColorPlane(slot);
    // A channel the job's pixel does not have (an extra ink in a job of fewer channels) draws
    // nothing; its line was read and checked all the same.
    const size_t samples = ChannelCount();
    if (plane == nullptr || selector >= samples) return;
    const auto& weights = state_.colourBitsCode != 0 ? printfile::kTwoBitDotWeights : printfile::kOneBitDotWeights;
    for (uint32_t i = first; i < end; ++i) {
      // Channels lie side by side within a pixel. The weight of the line's byte is added, not
      // stored, so that the lines sharing a row build up its amount.
      uint16_t& sample = plane[(rowStart + i) * samples + selector];
      sample = static_cast<uint16_t>(sample + weights[line[i]]);
    }
    return;
  }
  // A low byte of 0xFF draws for whichever white selector is set; other values must match it.
  if ((selector & 0xFF) != 0xFF && (selector & 0xFF) != state_.whiteSelector) return;
  uint16_t* plane = planes_.WhitePlane(slot);
  if (plane == nullptr) return;
  const auto& weights = state_.whiteBitsCode != 0 ? printfile::kTwoBitDotWeights : printfile::kOneBitDotWeights;
  for (uint32_t i = first; i < end; ++i) {
    uint16_t& sample = plane[rowStart + i];
    sample = static_cast<uint16_t>(sample + weights[line[i]]);
  }
}

// Closes the slot opened by the graphics start. The planes are expanded first, then white is
// adjusted, stretched and scaled; colour is only expanded. Either plane may be absent.
int CZkpFile::ReadGraphicsEndCommand() {
  if (state_.skip) {
    state_.skip = false;
    return 0;
  }
  const int slot = state_.planeCount;
  const size_t width = state_.previewWidth;
  const size_t height = state_.previewHeight;
  const size_t pixels = width * height;
  uint16_t* white = planes_.WhitePlane(slot);
  uint16_t* colour = planes_.ColorPlane(slot);
  if (white != nullptr) ExpandPlane(white, 1, width, height, state_.xResolution, state_.yResolution);
  if (colour != nullptr) {
    ExpandPlane(colour, ChannelCount(), width, height, state_.xResolution, state_.yResolution);
  }
  if (white != nullptr) {
    if (state_.whiteMode == 2) {
      for (size_t i = 0; i < pixels; ++i) {
        white[i] = std::min<uint16_t>(static_cast<uint16_t>(white[i] * 2), printfile::kFullCell);
      }
    } else if (state_.whiteMode == 3) {
      for (size_t i = 0; i < pixels; ++i) white[i] = std::min<uint16_t>(white[i], printfile::kFullCell);
    }
    // 1-bit white beside 2-bit colour covers half the columns: each row is stretched across.
    if (state_.whiteMode != 0 && state_.colourBitsCode != 0 && state_.whiteBitsCode == 0) {
      for (size_t r = 0; r < height; ++r) {
        uint16_t* row = white + r * width;
        // Going from the right keeps row[j / 2] unchanged until it is read: at width 8, column 7
        // takes 3 and column 1 takes 0.
        for (size_t j = width; j-- > 0;) row[j] = row[j / 2];
      }
    }
    double factor = state_.kept.driver30Bit0 ? 1.0 / 0.95 : 1.0;
    factor *= DensityFactorForSpeed();
    if (state_.kept.whiteTableIndex > 0) factor *= WhiteTableFactor(state_.kept.whiteTableIndex);
    // The factors are combined before the one truncation and the cap at a full cell. A white of 40
    // with table index 2 and the other factors at 1.0 becomes 50 before the cap.
    for (size_t i = 0; i < pixels; ++i) {
      white[i] = static_cast<uint16_t>(std::min<double>(printfile::kFullCell, white[i] * factor));
    }
  }
  // Comes last, since the planes above are looked up by this slot; the next section then starts a
  // new one.
  ++state_.planeCount;
  return 0;
}

}  // namespace vok8family
