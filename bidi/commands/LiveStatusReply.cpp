#include "commands/LiveStatusReply.h"

#include "commands/UnexpectedStatusReply.h"

namespace ZubBidi {

LiveStatusReply DecodeLiveStatusReply(SequenceRef payload) {
  if (payload.size() < 4) ThrowUnexpectedStatusReply();
  return LiveStatusReply{payload.begin()[0], std::vector<uint8_t>(payload.begin(), payload.end())};
}

}  // namespace ZubBidi
