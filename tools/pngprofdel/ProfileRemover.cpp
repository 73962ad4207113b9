#include "ProfileRemover.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/ByteOrder.h"

namespace pngprofdel {
namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// Reads until `buffer` is full or the input ends; the count read, or -1 on a read error.
ptrdiff_t ReadFully(const ReadBytes& read, std::span<uint8_t> buffer) {
  size_t got = 0;
  while (got < buffer.size()) {
    const ptrdiff_t n = read(buffer.subspan(got));
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ptrdiff_t>(got);
}

enum class Moved { All, Ended, ReadError, WriteError };

// Moves `count` bytes of the input to the output (or past it when `write` is null), piece by
// piece, stopping early at the input's end.
Moved Move(const ReadBytes& read, const WriteBytes* write, uint64_t count, std::vector<uint8_t>& piece) {
  while (count > 0) {
    const size_t want = count < piece.size() ? static_cast<size_t>(count) : piece.size();
    const ptrdiff_t got = ReadFully(read, std::span(piece.data(), want));
    if (got < 0) return Moved::ReadError;
    if (got > 0 && write != nullptr && !(*write)(std::span<const uint8_t>(piece.data(), static_cast<size_t>(got)))) {
      return Moved::WriteError;
    }
    if (static_cast<size_t>(got) < want) return Moved::Ended;
    count -= static_cast<uint64_t>(got);
  }
  return Moved::All;
}

bool IsProfileChunk(const uint8_t* type) {
  return std::memcmp(type, "cHRM", 4) == 0 || std::memcmp(type, "iCCP", 4) == 0;
}

}  // namespace

CopyResult CopyWithoutProfiles(const ReadBytes& read, const WriteBytes& write) {
  std::array<uint8_t, 8> signature{};
  const ptrdiff_t got = ReadFully(read, signature);
  if (got < 0) return CopyResult::ReadError;
  if (got != static_cast<ptrdiff_t>(signature.size()) || signature != kSignature) return CopyResult::NotPng;
  if (!write(signature)) return CopyResult::WriteError;

  std::vector<uint8_t> piece(kPieceBytes);
  bool ended = false;  // a whole IEND chunk was read
  for (;;) {
    // Length and type.
    std::array<uint8_t, 8> head{};
    const ptrdiff_t headBytes = ReadFully(read, head);
    if (headBytes < 0) return CopyResult::ReadError;
    if (headBytes == 0) return ended ? CopyResult::Copied : CopyResult::Cut;
    if (headBytes < static_cast<ptrdiff_t>(head.size())) {
      if (!ended) return CopyResult::Cut;
      // Bytes after the last whole chunk: copied as they are.
      return write(std::span<const uint8_t>(head.data(), static_cast<size_t>(headBytes))) ? CopyResult::Copied
                                                                                          : CopyResult::WriteError;
    }
    // The data and the CRC: up to 2^32 + 3 bytes, counted in 64 bits.
    const uint64_t rest = static_cast<uint64_t>(platform::LoadBe32(head.data())) + 4;
    const bool skip = IsProfileChunk(head.data() + 4);
    if (!skip && !write(head)) return CopyResult::WriteError;
    switch (Move(read, skip ? nullptr : &write, rest, piece)) {
      case Moved::All: break;
      case Moved::Ended: return ended ? CopyResult::Copied : CopyResult::Cut;
      case Moved::ReadError: return CopyResult::ReadError;
      case Moved::WriteError: return CopyResult::WriteError;
    }
    if (std::memcmp(head.data() + 4, "IEND", 4) == 0) ended = true;
  }
}

}  // namespace pngprofdel
