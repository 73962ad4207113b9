// The reply data of the live-status queries of every model family: a result byte and the raw
// live record, byte 0 included, so record offsets are reply offsets.
#pragma once

#include <cstdint>
#include <vector>

#include "status/SequenceRef.h"

namespace ZubBidi {

struct LiveStatusReply {
  uint32_t result_code = 0;
  std::vector<uint8_t> record;
};

// Under 4 bytes: Error 1006 (unexpected reply). The result code is not judged here.
LiveStatusReply DecodeLiveStatusReply(SequenceRef payload);

inline LiveStatusReply ParseLiveStatusRecordReply(SequenceRef payload) {
  return DecodeLiveStatusReply(payload);
}

// The live-status replies of the Vok8 families have the same form.
inline LiveStatusReply DecodeLiveStatusForVok8Reply(SequenceRef payload) {
  return DecodeLiveStatusReply(payload);
}
inline LiveStatusReply DecodeLiveStatusForVok8spReply(SequenceRef payload) {
  return DecodeLiveStatusReply(payload);
}

}  // namespace ZubBidi
