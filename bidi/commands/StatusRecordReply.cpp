/*
 * Checks the length of a status reply, then splits off its result byte.
 */
#include "commands/StatusRecordReply.h"

#include "communications/Error.h"

namespace ZubBidi {

RawStatusReply ParseStatusRecordReply(SequenceRef data) {
  // This check must come first, because byte 0 is read next.
  RequireExpectedReply(data.size() >= 4);
  return RawStatusReply{data.begin()[0], std::vector<uint8_t>(data.begin(), data.end())};
}

}  // namespace ZubBidi
