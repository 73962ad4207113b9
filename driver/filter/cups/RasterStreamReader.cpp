#include "cupsfilter/RasterStreamReader.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace cupsfilter {
namespace {

constexpr size_t kSyncSize = 4;
// A packed run byte: 128 blanks the rest of the row, above it a count of literal pixels
// (257 - byte), below it a count of repeats (byte + 1) of the one pixel that follows.
constexpr uint8_t kBlankRest = 128;

}  // namespace

RasterStreamReader::RasterStreamReader(InputRead input, HeaderCheck check)
    : input_(std::move(input)), check_(std::move(check)) {}

ssize_t RasterStreamReader::Read(void* reader, unsigned char* buffer, size_t size) {
  return static_cast<RasterStreamReader*>(reader)->Next(buffer, size);
}

ssize_t RasterStreamReader::Pull(uint8_t* buffer, size_t size) {
  if (heldPos_ < held_.size()) {
    const size_t n = std::min(size, held_.size() - heldPos_);
    std::memcpy(buffer, held_.data() + heldPos_, n);
    heldPos_ += n;
    return static_cast<ssize_t>(n);
  }
  return input_(buffer, size);
}

void RasterStreamReader::PushBack(const uint8_t* bytes, size_t size) {
  if (size == 0) return;
  std::vector<uint8_t> held(bytes, bytes + size);
  held.insert(held.end(), held_.begin() + static_cast<ptrdiff_t>(heldPos_), held_.end());
  held_ = std::move(held);
  heldPos_ = 0;
}

bool RasterStreamReader::Collect(size_t size) {
  ready_.resize(size);
  readyPos_ = 0;
  size_t have = 0;
  while (have < size) {
    const ssize_t n = Pull(ready_.data() + have, size - have);
    if (n < 0) {
      ready_.clear();
      return false;
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  ready_.resize(have);
  return true;
}

ssize_t RasterStreamReader::InputFailed() {
  state_ = State::Ended;  // nothing after a failed read reaches libcups
  return -1;
}

ssize_t RasterStreamReader::Deliver(uint8_t* buffer, size_t size) {
  const size_t n = std::min(size, ready_.size() - readyPos_);
  std::memcpy(buffer, ready_.data() + readyPos_, n);
  readyPos_ += n;
  return static_cast<ssize_t>(n);
}

void RasterStreamReader::TakeSync() {
  if (ready_.size() < kSyncSize) {
    state_ = State::Ended;  // libcups refuses the stream itself
    return;
  }
  uint32_t sync = 0;
  std::memcpy(&sync, ready_.data(), kSyncSize);
  switch (sync) {
    case CUPS_RASTER_SYNCv1:
    case CUPS_RASTER_REVSYNCv1:
      headerSize_ = kRasterHeaderV1Size;
      break;
    case CUPS_RASTER_SYNCv2:
    case CUPS_RASTER_REVSYNCv2:
      packed_ = true;
      break;
    case CUPS_RASTER_SYNC:
    case CUPS_RASTER_REVSYNC:
      break;
    default:
      // Not a CUPS raster stream (Apple's raster among them): libcups never gets a sync word.
      state_ = State::Refused;
      return;
  }
  swapped_ = sync == CUPS_RASTER_REVSYNCv1 || sync == CUPS_RASTER_REVSYNCv2 || sync == CUPS_RASTER_REVSYNC;
  state_ = State::Header;
}

void RasterStreamReader::TakeHeader() {
  if (ready_.size() < headerSize_) {
    state_ = State::Ended;  // a stream cut inside a header ends where libcups fails to read it
    return;
  }
  const RasterPageHeader header = DecodeRasterPageHeader(ready_, swapped_);
  ++pages_;
  if (const std::optional<std::string> problem = check_(header)) {
    refusal_ = "page " + std::to_string(pages_) + ": " + *problem;
    state_ = State::Refused;
    return;
  }
  header_ = header;
  // libcups's unit of a run: the bytes of a chunky pixel.
  pixelBytes_ = std::max<uint32_t>((header.bitsPerPixel + 7) / 8, 1);
  plainLeft_ = uint64_t{header.bytesPerLine} * header.height;
  rowsLeft_ = header.height;
  inRow_ = false;
  skip_ = 0;
  state_ = (packed_ ? rowsLeft_ > 0 : plainLeft_ > 0) ? State::Rows : State::Header;
}

size_t RasterStreamReader::WalkPacked(const uint8_t* bytes, size_t size) {
  size_t at = 0;
  while (at < size && rowsLeft_ > 0) {
    if (skip_ > 0) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(skip_, size - at));
      at += n;
      skip_ -= n;
    } else {
      const uint8_t byte = bytes[at++];
      if (!inRow_) {
        rowRepeat_ = uint32_t{byte} + 1;
        lineLeft_ = header_.bytesPerLine;
        inRow_ = true;
      } else if (byte == kBlankRest) {
        lineLeft_ = 0;
      } else if (byte > kBlankRest) {
        skip_ = std::min<uint64_t>(uint64_t{257u - byte} * pixelBytes_, lineLeft_);
        lineLeft_ -= skip_;
      } else {
        const uint64_t covered = std::min<uint64_t>(uint64_t{byte + 1u} * pixelBytes_, lineLeft_);
        if (covered < pixelBytes_) {
          lineLeft_ = 0;  // libcups ends the row there
        } else {
          lineLeft_ -= covered;
          skip_ = pixelBytes_;
        }
      }
    }
    if (inRow_ && lineLeft_ == 0 && skip_ == 0) {
      // The row stands for up to rowRepeat_ rows; libcups drops repeats past the page's end.
      rowsLeft_ -= std::min(rowRepeat_, rowsLeft_);
      inRow_ = false;
    }
  }
  return at;
}

ssize_t RasterStreamReader::Next(uint8_t* buffer, size_t size) {
  if (size == 0) return 0;
  if (readyPos_ < ready_.size()) return Deliver(buffer, size);
  switch (state_) {
    case State::Sync:
      if (!Collect(kSyncSize)) return InputFailed();
      TakeSync();
      break;
    case State::Header:
      if (!Collect(headerSize_)) return InputFailed();
      if (ready_.empty()) return 0;  // the stream's end
      TakeHeader();
      break;
    case State::Rows: {
      const size_t want = packed_ ? size : static_cast<size_t>(std::min<uint64_t>(size, plainLeft_));
      const ssize_t n = Pull(buffer, want);
      if (n < 0) return InputFailed();
      if (n == 0) return 0;
      size_t mine = static_cast<size_t>(n);
      if (packed_) {
        mine = WalkPacked(buffer, mine);
        // What follows the page's last row is the next header's: it waits for its check.
        PushBack(buffer + mine, static_cast<size_t>(n) - mine);
        if (rowsLeft_ == 0) state_ = State::Header;
      } else {
        plainLeft_ -= mine;
        if (plainLeft_ == 0) state_ = State::Header;
      }
      return static_cast<ssize_t>(mine);
    }
    case State::Ended:
      return 0;
    case State::Refused:
      return -1;
  }
  if (state_ == State::Refused) return -1;
  return Deliver(buffer, size);
}

}  // namespace cupsfilter
