// Decoding of one raster record's line data into the reader's line buffer, and the error texts of
// raster records with the name of their plane.
#pragma once

#include <cstdint>

#include "ErrorText.h"
#include "ReadBuffer.h"

namespace printfile {

// Plane selectors of raster errors: 0-3 the colour planes C, M, Y, K; 0x100 + channel and 0x200 +
// channel the white channels W1-W8; 0x1FF and 0x2FF the four-channel records.
enum RasterPlane : uint32_t {
  kPlaneC = 0, kPlaneM = 1, kPlaneY = 2, kPlaneK = 3,
  kPlaneW3 = 0x100, kPlaneW2 = 0x101, kPlaneW4 = 0x102, kPlaneW1 = 0x103,
  kPlaneW7 = 0x200, kPlaneW6 = 0x201, kPlaneW8 = 0x202, kPlaneW5 = 0x203,
  kPlaneW4chNormal = 0x1FF, kPlaneW4chReverse = 0x2FF,
};

// The plane selector of raster records 0x57 (K) ... 0x64 (W4ch Reverse); other codes give
// kPlaneW4chReverse.
uint32_t RasterPlaneOfRecord(uint16_t code);

// Run-length data of `inputCount` bytes written into line[start ...], never past `capacity`;
// `end` is the position behind the last byte written. 0 or -81 ... -85.
int DecodeRunLengthRaster(uint8_t* line, uint32_t start, int64_t inputCount, uint32_t capacity,
                          uint32_t& end, ReadBuffer& file);

// One zlib stream of `inputCount` bytes inflated into line[start ...], never past `capacity`.
// 0, -76 (would pass the capacity), -77 (not one complete zlib stream), -80 (file ended).
int DecodeDeflateRaster(uint8_t* line, uint32_t start, uint64_t inputCount, uint32_t capacity,
                        uint32_t& end, ReadBuffer& file);

// For a negative result: writes the raster text of the code (other codes keep the text already
// written), appends the plane's name and moves the code by the plane's offset.
int DescribeRasterError(int result, uint32_t plane, ErrorText& error);

}  // namespace printfile
