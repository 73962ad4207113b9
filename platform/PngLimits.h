// The bounds every libpng reader of the project sets on its png_struct, so that what a file's
// chunks claim can never make libpng allocate more than the picture it may hold.
#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Largest ancillary chunk libpng keeps in memory (eXIf, iCCP, text, unknown chunks) and the
// largest a compressed one may inflate to. Real EXIF blocks and colour profiles stay far below.
inline constexpr uint64_t kPngChunkCap = uint64_t{8} << 20;
// How many ancillary chunks libpng keeps at most; further ones are skipped.
inline constexpr uint32_t kPngChunkCount = 32;

// PNG bytes in memory that libpng reads through ReadBoundedPng. libpng allocates some chunks
// (eXIf, text) at the size their length field claims before it reads them, so each chunk's
// length is checked as its header is read: longer than the bytes left, or (image data aside)
// longer than the chunk bound, and the read fails before libpng allocates anything for it.
struct PngMemorySource {
  std::span<const uint8_t> bytes;
  uint64_t chunkBound = kPngChunkCap;
  size_t offset = 0;
  size_t nextChunk = 8;  // where the next chunk's header starts, after the signature
};

// Sets `png` to read from `source` with every limit for a picture of at most `maxPixels` pixels:
// width, height, chunk count and chunk size. Call right after png_create_read_struct, before
// anything is read; `source` must outlive the reading.
void StartBoundedPngRead(png_structp png, PngMemorySource& source, uint64_t maxPixels);

}  // namespace platform
