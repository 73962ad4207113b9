// The data of the command proper of the ink-version and live-status queries: 8 zero bytes each.
#pragma once

#include <cstdint>
#include <vector>

namespace ZubBidi {

std::vector<uint8_t> MakeFetchInkVersionsPayload();
std::vector<uint8_t> MakeFetchLiveStatusPayload();
std::vector<uint8_t> MakeFetchLiveStatusForVok8Payload();
std::vector<uint8_t> MakeFetchLiveStatusForVok8spPayload();

}  // namespace ZubBidi
