// The printer's answer to the polyester printing expiration fetch (reply command 0x60).
#pragma once

#include <cstdint>
#include <span>

#include "status/PolyesterPrintingExpirationTime.h"

namespace ZubBidi {

struct PolyesterPrintingExpirationTimeReply {
  int32_t result_code = 0;
  PolyesterPrintingExpirationTime expiration;
};

// Fewer than 16 bytes → Error 1006. Bytes 0-3 the result code, 4-7 and 8-11 the expiration and
// printer times (signed seconds since 2000-01-01 UTC), byte 12 non-zero when polyester printing is
// disabled.
PolyesterPrintingExpirationTimeReply DecodePolyesterPrintingExpirationTime(std::span<const uint8_t> payload);

}  // namespace ZubBidi
