// The run-length coder of raster lines and transfer data. Encoded data is a sequence of pieces, each
// a header byte h and its data: h from 0 to 127 is followed by h + 1 literal bytes; h from -128 to -1
// (as a signed byte) by one byte that stands for 1 - h equal bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imgproc {

// Encodes n bytes into `out`, which holds n + 1 bytes. Returns the encoded length, or a value of at
// least n when the output reached n bytes: such a result never gains and its bytes are not used.
size_t RunLengthEncode(const uint8_t* in, size_t n, uint8_t* out);

// Whether an encoded line replaces the raw one: (encoded + 1) < n * percent / 100, a percentage above
// 100 counting as 100.
bool RunLengthGains(size_t encoded, size_t n, int percent);

// Decodes exactly `expected` bytes from the n encoded bytes of `in` into `out`. False when a run would
// write past `expected`, a piece would read past the n bytes, or the pieces give fewer bytes.
bool RunLengthDecode(const uint8_t* in, size_t n, uint8_t* out, size_t expected);

}  // namespace imgproc
