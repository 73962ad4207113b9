/*
 * Unpacks the line data of one raster record, run-length or zlib, from the read buffer into a line
 * buffer from a given start position. Both decoders check the capacity before anything lands in
 * the line, and report failures as negative codes. DescribeRasterError then turns such a code into
 * a text with the plane's name and a code of that plane's own range, using the selector that
 * RasterPlaneOfRecord gives for the record code.
 */
#include "RasterDecoding.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace printfile {

// `end` moves only after a complete run, so after a failure it marks the last run that was
// finished. The 64-bit position keeps position + run from wrapping before the capacity check.
int DecodeRunLengthRaster(uint8_t* line, uint32_t start, int64_t inputCount, uint32_t capacity,
                          uint32_t& end, ReadBuffer& file) {
  uint64_t position = start;
  end = start;
  int64_t remaining = inputCount;
  while (remaining > 0) {
    uint8_t control = 0;
    if (!file.ReadByte(control)) return -81;
    if (control >= 0x80) {
      if (remaining == 1) return 0;  // a lone control byte ends the line
      uint8_t value = 0;
      if (!file.ReadByte(value)) return -82;
      // Control 0x80 repeats the value 129 times and 0xFF twice.
      const uint32_t run = 257u - control;
      if (position + run > capacity) return -83;
      std::memset(line + position, value, run);
      position += run;
      remaining -= 2;
    } else {
      // Control 0x00 copies one byte and 0x7F copies 128.
      const uint32_t run = control + 1u;
      if (position + run > capacity) return -84;
      // A literal run is taken whole, even where it reaches past the record's stated length.
      if (file.Take(line + position, run) != run) return -85;
      position += run;
      // May go below zero, which ends the loop; hence the signed count. With 3 bytes remaining,
      // control 4 takes five literals and leaves -3.
      remaining -= run + 1;
    }
    end = static_cast<uint32_t>(position);
  }
  return 0;
}

int DecodeDeflateRaster(uint8_t* line, uint32_t start, uint64_t inputCount, uint32_t capacity,
                        uint32_t& end, ReadBuffer& file) {
  end = start;
  if (inputCount == 0) return 0;  // an empty line
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return -77;
  std::array<uint8_t, 4096> input{};
  uint64_t remaining = inputCount;
  int result = 0;
  bool ended = false;
  // With no room left the output starts empty, so the first pass goes straight to the probe and a
  // stream that yields no bytes can still succeed.
  stream.next_out = start < capacity ? line + start : nullptr;
  stream.avail_out = start < capacity ? capacity - start : 0;
  while (result == 0 && !ended) {
    if (stream.avail_in == 0) {
      if (remaining == 0) break;
      // Never asks for more than the record's remaining bytes, so the buffer is not read into what
      // follows.
      const size_t chunk = static_cast<size_t>(std::min<uint64_t>(remaining, input.size()));
      if (file.Take(input.data(), chunk) != chunk) {
        result = -80;
        break;
      }
      remaining -= chunk;
      stream.next_in = input.data();
      stream.avail_in = static_cast<uInt>(chunk);
    }
    int status = 0;
    if (stream.avail_out == 0) {
      // The line is full: a stream that still gives one byte would pass the capacity.
      uint8_t probe = 0;
      Bytef* lineEnd = stream.next_out;
      stream.next_out = &probe;
      stream.avail_out = 1;
      status = inflate(&stream, Z_NO_FLUSH);
      if (stream.avail_out == 0) {
        result = -76;
        break;
      }
      // No byte came out, so the real line end is put back. A stream that fills the line exactly
      // still needs these passes to consume its trailer and reach Z_STREAM_END.
      stream.next_out = lineEnd;
      stream.avail_out = 0;
    } else {
      status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status == Z_STREAM_END) {
      ended = true;
      // Z_BUF_ERROR is let through below, as it only means that no progress was possible with the
      // present input or output.
      if (stream.avail_in > 0 || remaining > 0) result = -77;  // bytes behind the stream
    } else if (status != Z_OK && status != Z_BUF_ERROR) {
      result = -77;
    }
  }
  // The input ran out before the stream's end mark.
  if (result == 0 && !ended) result = -77;
  if (result == 0) end = static_cast<uint32_t>(start + stream.total_out);
  inflateEnd(&stream);
  return result;
}

namespace {

// Offsets lie 100 apart, so the codes -76 to -85 stay distinct for each plane: -77 becomes -1277
// for Y and -1477 for W1.
struct PlaneName {
  uint32_t plane;
  const char* name;
  int offset;
};

constexpr std::array<PlaneName, 14> kPlaneNames{{
    {kPlaneC, "C", -1000}, {kPlaneM, "M", -1100}, {kPlaneY, "Y", -1200}, {kPlaneK, "K", -1300},
    {kPlaneW1, "W1", -1400}, {kPlaneW2, "W2", -1500}, {kPlaneW3, "W3", -1600}, {kPlaneW4, "W4", -1700},
    {kPlaneW5, "W5", -1800}, {kPlaneW6, "W6", -1900}, {kPlaneW7, "W7", -2000}, {kPlaneW8, "W8", -2100},
    {kPlaneW4chNormal, "W4ch Normal", -2200}, {kPlaneW4chReverse, "W4ch Reverse", -2300},
}};

const char* RasterText(int result) {
  switch (result) {
    case -76: return "overflow deflate raster. ";
    case -77: return "illegal deflate raster. ";
    case -78: return "illegal order raster. ";
    case -79: return "overflow raw raster. ";
    case -80: return "incomplete raw raster. ";
    case -81: return "incomplete compress raster. ";
    case -82: return "incomplete compress repeat raster. ";
    case -83: return "overflow compress repeat raster. ";
    case -84: return "overflow compress raw raster. ";
    case -85: return "incomplete compress raw raster. ";
    default: return nullptr;
  }
}

}  // namespace

int DescribeRasterError(int result, uint32_t plane, ErrorText& error) {
  if (result >= 0) return result;
  // The texts end in a space because the plane's name is appended directly behind them.
  if (const char* text = RasterText(result)) error.Write(text);
  for (const PlaneName& entry : kPlaneNames) {
    if (entry.plane == plane) {
      error.Append(entry.name);
      return result + entry.offset;
    }
  }
  return result;
}

uint32_t RasterPlaneOfRecord(uint16_t code) {
  // Indexed by code - 0x57, so the order is that of the record codes, not of the selectors: 0x5A
  // gives M and 0x5C gives W4.
  static constexpr uint32_t kPlanes[14] = {kPlaneK,  kPlaneY,  kPlaneC,  kPlaneM,  kPlaneW1,         kPlaneW4,
                                           kPlaneW3, kPlaneW2, kPlaneW5, kPlaneW8, kPlaneW7,         kPlaneW6,
                                           kPlaneW4chNormal, kPlaneW4chReverse};
  return code >= 0x57 && code <= 0x64 ? kPlanes[code - 0x57] : kPlaneW4chReverse;
}

}  // namespace printfile
