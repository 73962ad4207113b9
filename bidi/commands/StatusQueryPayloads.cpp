/*
 * Builds zero-filled data for queries that carry no arguments; each call returns its own vector,
 * so a caller may change one without affecting another.
 */
#include "commands/StatusQueryPayloads.h"

#include "commands/Request.h"

namespace ZubBidi {

std::vector<uint8_t> MakeFetchInkVersionsPayload() { return std::vector<uint8_t>(kMinimumCommandData, 0); }
std::vector<uint8_t> MakeFetchLiveStatusPayload() { return std::vector<uint8_t>(kMinimumCommandData, 0); }
std::vector<uint8_t> MakeFetchLiveStatusForVok8Payload() {
  return std::vector<uint8_t>(kMinimumCommandData, 0);
}
std::vector<uint8_t> MakeFetchLiveStatusForVok8spPayload() {
  return std::vector<uint8_t>(kMinimumCommandData, 0);
}

}  // namespace ZubBidi
