#include "raster/LineDeflater.h"

#include <limits>

namespace imgproc {

LineDeflater::~LineDeflater() {
  if (ready_) deflateEnd(&stream_);
}

std::optional<size_t> LineDeflater::Compress(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
  if (n > std::numeric_limits<uInt>::max() || capacity > std::numeric_limits<uInt>::max())
    return std::nullopt;
  if (!ready_) {
    if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK) return std::nullopt;
    ready_ = true;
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
