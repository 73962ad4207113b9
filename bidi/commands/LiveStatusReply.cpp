/*
 * Copies the whole payload, so the record does not depend on the view it was read from.
 */
#include "commands/LiveStatusReply.h"

#include "communications/Error.h"

namespace ZubBidi {

LiveStatusReply DecodeLiveStatusReply(SequenceRef payload) {
  RequireExpectedReply(payload.size() >= 4);
  return LiveStatusReply{payload.begin()[0], std::vector<uint8_t>(payload.begin(), payload.end())};
}

}  // namespace ZubBidi
