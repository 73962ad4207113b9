#include "commands/InkVersionsReply.h"

#include "commands/UnexpectedStatusReply.h"

namespace ZubBidi {

InkVersions ParseInkVersionsReply(SequenceRef payload) {
  if (payload.size() < 6) ThrowUnexpectedStatusReply();
  const SequenceRef versions = payload.substr(4);
  return InkVersions{payload.begin()[0], std::vector<uint8_t>(versions.begin(), versions.end())};
}

}  // namespace ZubBidi
