#include "raster/LineDeflater.h"

#include <libdeflate.h>

#include <limits>

namespace imgproc {
namespace {

// zlib's default level, which the printer's streams have always had.
constexpr int kDefaultLevel = 6;
// Below this many bytes libdeflate may store a row as it is; zlib still gains on such rows.
constexpr size_t kShortRow = 64;

}  // namespace

LineDeflater::~LineDeflater() {
  if (compressor_ != nullptr) libdeflate_free_compressor(compressor_);
  if (streamReady_) deflateEnd(&stream_);
}

std::optional<size_t> LineDeflater::Compress(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
  if (compressor_ == nullptr) {
    compressor_ = libdeflate_alloc_compressor(kDefaultLevel);
    if (compressor_ == nullptr) return std::nullopt;
  }
  // 0 means the stream did not fit in `capacity`.
  const size_t size = libdeflate_zlib_compress(compressor_, in, n, out, capacity);
  if (size != 0) return size;
  if (n < kShortRow) return CompressShort(in, n, out, capacity);
  return std::nullopt;
}

std::optional<size_t> LineDeflater::CompressShort(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
  if (capacity > std::numeric_limits<uInt>::max()) return std::nullopt;
  if (!streamReady_) {
    if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK) return std::nullopt;
    streamReady_ = true;
  } else if (deflateReset(&stream_) != Z_OK) {
    return std::nullopt;
  }
  stream_.next_in = const_cast<Bytef*>(in);  // zlib's interface is not const; it only reads
  stream_.avail_in = static_cast<uInt>(n);
  stream_.next_out = out;
  stream_.avail_out = static_cast<uInt>(capacity);
  if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) return std::nullopt;
  return static_cast<size_t>(stream_.total_out);
}

}  // namespace imgproc
