/*
 * Derives the model name from the device identifier, requested on each call.
 */
#include "communications/Connector.h"

#include "communications/DeviceIdModel.h"

namespace ZubBidi::communications {

std::string Connector::GetModelName() { return ExtractModelFromDeviceId(GetIeee1284DeviceId()); }

}  // namespace ZubBidi::communications
