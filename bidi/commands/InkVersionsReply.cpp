/*
 * Everything from byte 4 on is copied as it comes, so an odd trailing byte is kept.
 */
#include "commands/InkVersionsReply.h"

#include "communications/Error.h"

namespace ZubBidi {

InkVersions ParseInkVersionsReply(SequenceRef payload) {
  RequireExpectedReply(payload.size() >= 6);
  const SequenceRef versions = payload.substr(4);
  return InkVersions{payload.begin()[0], std::vector<uint8_t>(versions.begin(), versions.end())};
}

}  // namespace ZubBidi
