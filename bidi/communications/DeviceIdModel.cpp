/*
 * Cuts the model out of a device identifier by plain text search.
 */
#include "communications/DeviceIdModel.h"

namespace ZubBidi::communications {

std::string ExtractModelFromDeviceId(std::string_view deviceId) {
  constexpr std::string_view kModelKey = "MDL:";
  const size_t key = deviceId.find(kModelKey);
  if (key == std::string_view::npos) return {};
  const size_t start = key + kModelKey.size();
  // For "MFG:A;MDL:B7;" key is 6, start is 10 and end is 12, giving "B7".
  const size_t end = deviceId.find(';', start);
  if (end == std::string_view::npos) return {};
  return std::string(deviceId.substr(start, end - start));
}

}  // namespace ZubBidi::communications
