// The filter's reader between the raster input and libcups (cupsRasterOpenIO). It follows the
// CUPS raster stream as libcups decodes it (sync word, page header, the page's rows, plain or
// run-length packed) and holds each page header back until the filter has checked it: libcups
// sizes its buffers from a header as soon as it has read it, so a page the filter refuses never
// reaches libcups at all; libcups sees the stream end there instead.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cupsfilter/RasterHeaderCheck.h"

namespace cupsfilter {

// read(2)'s contract: bytes read, 0 at the end, -1 on an error.
using InputRead = std::function<ssize_t(void* buffer, size_t size)>;

class RasterStreamReader {
 public:
  // Why a page cannot be printed, or nothing when it can.
  using HeaderCheck = std::function<std::optional<std::string>(const RasterPageHeader&)>;

  RasterStreamReader(InputRead input, HeaderCheck check);

  // The reader cupsRasterOpenIO takes, with this object as its context.
  static ssize_t Read(void* reader, unsigned char* buffer, size_t size);

  // The header of the page libcups reads now (the last one that passed the check).
  const RasterPageHeader& Header() const { return header_; }
  // "page N: why" once a page header was refused; empty otherwise.
  const std::string& Refusal() const { return refusal_; }

 private:
  enum class State { Sync, Header, Rows, Ended, Refused };

  ssize_t Next(uint8_t* buffer, size_t size);
  // Bytes held back first, then the input.
  ssize_t Pull(uint8_t* buffer, size_t size);
  // `size` bytes at `bytes` go back in front of what is held.
  void PushBack(const uint8_t* bytes, size_t size);
  // Fills `ready_` up to `size` bytes; false on an input error.
  bool Collect(size_t size);
  ssize_t Deliver(uint8_t* buffer, size_t size);
  ssize_t InputFailed();
  void TakeSync();
  void TakeHeader();
  // How many of the `size` packed bytes at `bytes` belong to the current page.
  size_t WalkPacked(const uint8_t* bytes, size_t size);

  InputRead input_;
  HeaderCheck check_;
  State state_ = State::Sync;
  bool packed_ = false;   // rows are run-length packed (version 2)
  bool swapped_ = false;  // the stream's byte order is not this machine's
  size_t headerSize_ = kRasterHeaderSize;
  std::vector<uint8_t> ready_;     // checked bytes (sync word, header) not yet given to libcups
  size_t readyPos_ = 0;
  std::vector<uint8_t> held_;      // bytes read past the page's end, given back before the input
  size_t heldPos_ = 0;
  RasterPageHeader header_;
  unsigned pages_ = 0;
  std::string refusal_;

  // The current page's rows.
  uint64_t plainLeft_ = 0;     // bytes of a plain page not read yet
  uint32_t rowsLeft_ = 0;      // rows of a packed page not decoded yet
  bool inRow_ = false;         // past a packed row's repeat byte
  uint32_t rowRepeat_ = 0;     // the rows the current packed row stands for
  uint32_t pixelBytes_ = 0;    // bytes of one pixel, the unit of a packed run
  uint64_t lineLeft_ = 0;      // bytes of the current packed row not covered yet
  uint64_t skip_ = 0;          // pixel bytes of the current run not passed yet
};

}  // namespace cupsfilter
