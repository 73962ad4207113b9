// Copies a PNG chunk by chunk, leaving out the colour-space chunks "cHRM" and "iCCP"; every other
// byte is copied as it is, in order, without decoding or checking anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace pngprofdel {

enum class CopyResult {
  Copied,    // the input's end was reached after a whole IEND chunk
  NotPng,    // the first 8 bytes are not the PNG signature; nothing was written
  Cut,       // the input ended before a whole IEND chunk: the picture is not complete
  ReadError,
  WriteError,
};

// Reads into the buffer and returns how many bytes it got (0 at the end, or fewer near it);
// -1 on a read error.
using ReadBytes = std::function<ptrdiff_t(std::span<uint8_t>)>;
// Writes all of the bytes; false on a write error.
using WriteBytes = std::function<bool(std::span<const uint8_t>)>;

// Chunk data is moved in pieces of at most this many bytes: a chunk's declared length never
// sizes an allocation.
inline constexpr size_t kPieceBytes = 64 * 1024;

// The copy goes on to the input's end, so whatever follows IEND is copied too (chunks after it
// are treated like any other). Before IEND the end of the input means a cut file (Cut); after
// it, a chunk cut off by the end is copied as far as it was read, as are 1 to 7 bytes left after
// the last whole chunk.
CopyResult CopyWithoutProfiles(const ReadBytes& read, const WriteBytes& write);

}  // namespace pngprofdel
