// The reader's 16 KiB read buffer over an open file, and the byte readers of the job-stream
// commands. One buffer belongs to one parse.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ErrorText.h"
#include "File.h"

namespace printfile {

class ReadBuffer {
 public:
  static constexpr size_t kSize = 16384;

  explicit ReadBuffer(File& file) : file_(file) {}

  // One byte; false at the end of the file.
  bool ReadByte(uint8_t& byte);
  // Copies up to `count` bytes; returns how many were copied (fewer only at the end of the file).
  size_t Take(uint8_t* destination, size_t count);

 private:
  bool Refill();

  File& file_;
  std::array<uint8_t, kSize> data_{};
  // A fresh buffer counts as full and used up, so the first read fills it.
  uint64_t position_ = kSize;
  uint64_t fill_ = kSize;
};

// Copies `count` bytes into `destination`: 1 when all arrived (also for 0), 0 when the file ended first.
int ReadBufferedBytes(uint8_t* destination, uint64_t count, ReadBuffer& file);
// Steps over `count` bytes; when the file ends first, "incomplete undefine command" and -95.
int SkipBufferedBytes(int64_t count, ReadBuffer& file, ErrorText& error);

}  // namespace printfile
