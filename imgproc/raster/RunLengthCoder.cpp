#include "raster/RunLengthCoder.h"

#include <algorithm>
#include <cstring>

namespace imgproc {
namespace {

constexpr size_t kMaxLiteral = 128;  // header 127
constexpr size_t kMaxRepeat = 127;   // header -126; the coder never writes -127 or -128

// The output of one encoding. Every store is checked against the n + 1 bytes of the buffer: a long
// run met just below the output limit can write several pieces past it, and such a result is never
// used anyway.
class Output {
 public:
  Output(uint8_t* out, size_t capacity) : out_(out), capacity_(capacity) {}
  bool Put(size_t at, uint8_t byte) {
    if (at >= capacity_) return false;
    out_[at] = byte;
    return true;
  }

 private:
  uint8_t* out_;
  size_t capacity_;
};

uint8_t RepeatHeader(size_t count) { return static_cast<uint8_t>(1 - static_cast<int>(count)); }

}  // namespace

size_t RunLengthEncode(const uint8_t* in, size_t n, uint8_t* out) {
  Output output(out, n + 1);
  size_t header = 0;   // the reserved header byte of the pending literal run
  size_t literal = 0;  // bytes of the pending literal run; they follow `header`
  size_t i = 0;
  auto pos = [&] { return header + 1 + literal; };
  auto closeLiteral = [&] {
    if (!output.Put(header, static_cast<uint8_t>(literal - 1))) return false;
    header = pos();
    literal = 0;
    return true;
  };

  while (n - i >= 3 && pos() < n) {
    const uint8_t b = in[i];
    if (in[i + 1] == b && in[i + 2] == b) {
      if (literal > 0 && !closeLiteral()) return n;
      size_t run = 3;
      while (i + run < n && in[i + run] == b) ++run;
      i += run;
      size_t at = header;  // the first piece takes the reserved byte
      for (; run > kMaxRepeat; run -= kMaxRepeat, at += 2) {
        if (!output.Put(at, RepeatHeader(kMaxRepeat)) || !output.Put(at + 1, b)) return n;
      }
      if (!output.Put(at, RepeatHeader(run)) || !output.Put(at + 1, b)) return n;
      header = at + 2;
    } else {
      if (literal == kMaxLiteral && !closeLiteral()) return n;
      if (!output.Put(pos(), b)) return n;
      ++literal;
      ++i;
    }
  }
  if (pos() >= n) return n;

  // Fewer than 3 bytes are left: they join the literal run.
  const size_t tail = n - i;
  if (tail > 0 && literal + tail > kMaxLiteral && !closeLiteral()) return n;
  for (; i < n; ++i, ++literal) {
    if (!output.Put(pos(), in[i])) return n;
  }
  if (literal == 0) return header;  // the reserved byte stays unused
  if (!output.Put(header, static_cast<uint8_t>(literal - 1))) return n;
  return pos();
}

bool RunLengthGains(size_t encoded, size_t n, int percent) {
  const int64_t share = std::min(percent, 100);
  return static_cast<int64_t>(encoded) + 1 < static_cast<int64_t>(n) * share / 100;
}

bool RunLengthDecode(const uint8_t* in, size_t n, uint8_t* out, size_t expected) {
  size_t i = 0;
  size_t o = 0;
  while (i < n) {
    const auto h = static_cast<int8_t>(in[i++]);
    if (h >= 0) {
      const size_t count = static_cast<size_t>(h) + 1;
      if (count > n - i || count > expected - o) return false;
      std::memcpy(out + o, in + i, count);
      i += count;
      o += count;
    } else {
      const size_t count = static_cast<size_t>(1 - h);
      if (i >= n || count > expected - o) return false;
      std::memset(out + o, in[i++], count);
      o += count;
    }
  }
  return o == expected;
}

}  // namespace imgproc
