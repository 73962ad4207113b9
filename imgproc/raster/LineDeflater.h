// Compression method 2: every raster line becomes one zlib stream of the default level and window.
// libdeflate's whole-buffer compressor makes them, made once per raster output (so once per thread
// that writes lines) and kept for every line. It stores rows shorter than a few dozen bytes without
// compressing them, which never fits; those rows go through zlib's deflate instead, whose state is
// also made once and reset between rows.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>

struct libdeflate_compressor;

namespace imgproc {

class LineDeflater {
 public:
  LineDeflater() = default;
  ~LineDeflater();
  LineDeflater(const LineDeflater&) = delete;
  LineDeflater& operator=(const LineDeflater&) = delete;

  // The stream of n bytes when it ends within `capacity` bytes of `out`; nothing when it does not fit
  // or a compressor cannot be made (the line is then written raw).
  std::optional<size_t> Compress(const uint8_t* in, size_t n, uint8_t* out, size_t capacity);

 private:
  std::optional<size_t> CompressShort(const uint8_t* in, size_t n, uint8_t* out, size_t capacity);

  libdeflate_compressor* compressor_ = nullptr;
  z_stream stream_{};
  bool streamReady_ = false;
};

}  // namespace imgproc
