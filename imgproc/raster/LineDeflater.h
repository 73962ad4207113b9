// Compression method 2: every raster line becomes one zlib stream of the default level and window.
// The deflate state is made once and reset between lines, which gives the same streams as a fresh
// state per line without its allocation.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace imgproc {

class LineDeflater {
 public:
  LineDeflater() = default;
  ~LineDeflater();
  LineDeflater(const LineDeflater&) = delete;
  LineDeflater& operator=(const LineDeflater&) = delete;

  // The stream of n bytes when it ends within `capacity` bytes of `out`; nothing when it does not fit
  // or zlib fails (the line is then written raw).
  std::optional<size_t> Compress(const uint8_t* in, size_t n, uint8_t* out, size_t capacity);

 private:
  z_stream stream_{};
  bool ready_ = false;
};

}  // namespace imgproc
