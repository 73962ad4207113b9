#include "PngLimits.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data

uint32_t Be32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Checks every chunk header the coming read starts or passes, before libpng sees its length.
void CheckChunkHeaders(png_structp png, PngMemorySource& source, size_t end) {
  while (source.nextChunk < end && source.nextChunk >= source.offset) {
    const size_t at = source.nextChunk;
    if (source.bytes.size() - at < 8) png_error(png, "cut chunk header");
    const uint64_t length = Be32(source.bytes.data() + at);
    const bool imageData = std::memcmp(source.bytes.data() + at + 4, "IDAT", 4) == 0;
    if (length > source.bytes.size() - at - std::min(source.bytes.size() - at, kChunkFrame) ||
        (!imageData && length > source.chunkBound)) {
      png_error(png, "chunk longer than the file or the chunk bound");
    }
    source.nextChunk = at + kChunkFrame + static_cast<size_t>(length);
  }
}

void ReadBoundedPng(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<PngMemorySource*>(png_get_io_ptr(png));
  if (length > source->bytes.size() - source->offset) png_error(png, "truncated");
  CheckChunkHeaders(png, *source, source->offset + length);
  std::memcpy(out, source->bytes.data() + source->offset, length);
  source->offset += length;
}

}  // namespace

void StartBoundedPngRead(png_structp png, PngMemorySource& source, uint64_t maxPixels) {
  // libpng takes limits up to 2^31 - 1; a row of four bytes a pixel must fit that too.
  constexpr uint64_t kLargestWidth = 0x7FFFFFFF / 4;
  constexpr uint64_t kLargestHeight = 0x7FFFFFFF;
  const uint64_t pixels = std::max<uint64_t>(maxPixels, 1);
  png_set_user_limits(png, static_cast<png_uint_32>(std::min(pixels, kLargestWidth)),
                      static_cast<png_uint_32>(std::min(pixels, kLargestHeight)));
  png_set_chunk_cache_max(png, kPngChunkCount);
  // A chunk never needs more than the whole picture's pixels would, and never more than the cap.
  const uint64_t pictureBytes = pixels > UINT64_MAX / 4 ? UINT64_MAX : pixels * 4;
  source.chunkBound = std::min(pictureBytes, kPngChunkCap);
  png_set_chunk_malloc_max(png, static_cast<png_alloc_size_t>(source.chunkBound));
  png_set_read_fn(png, &source, ReadBoundedPng);
}

}  // namespace platform
