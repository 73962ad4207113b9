// One firmware part of a firmware update: the caller owns the entry and its bytes until the
// request has been built.
#pragma once

#include <cstdint>

namespace ZubBidi {

struct FirmwareUpdateEntry {
  uint32_t part_id = 0;  // 1 to 8
  uint8_t reserved = 0;  // must be 0
  uint32_t version = 0;  // the part's file version word
  uint32_t length = 0;   // number of bytes at data, at least 1
  const uint8_t* data = nullptr;

  // The part checksum: the block checksum of the length bytes at data.
  uint32_t Checksum() const;
};

}  // namespace ZubBidi
