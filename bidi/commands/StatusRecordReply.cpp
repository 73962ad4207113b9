#include "commands/StatusRecordReply.h"

#include "commands/UnexpectedStatusReply.h"

namespace ZubBidi {

RawStatusReply ParseStatusRecordReply(SequenceRef data) {
  if (data.size() < 4) ThrowUnexpectedStatusReply();
  return RawStatusReply{data.begin()[0], std::vector<uint8_t>(data.begin(), data.end())};
}

}  // namespace ZubBidi
