// The reply data of the realtime status queries: a result byte and the raw status record that a
// model's record decoder reads. The record keeps byte 0, so record offsets are reply offsets.
#pragma once

#include <cstdint>
#include <vector>

#include "status/SequenceRef.h"

namespace ZubBidi {

struct RawStatusReply {
  uint8_t result_code = 0;
  std::vector<uint8_t> record;
};

// Under 4 bytes: Error 1006 (unexpected reply).
RawStatusReply ParseStatusRecordReply(SequenceRef data);

}  // namespace ZubBidi
