/*
 * Returns a JSON document with the model family derived from the printer's name.
 */
#include <nlohmann/json.hpp>

#include "commands/Bidi.h"
#include "communications/win/PrinterDiscovery.h"
#include "status/JsonText.h"
#include "status/StatusEnums.h"

namespace ZubBidi {

std::string Bidi::GetDeviceInfo() const {
  DeviceInfo info;
  // Without a name, driver keeps its default and the document is still returned.
  if (const auto& name = printer_.GetName()) {
    info.driver = ModelFamilyFromDriverFamily(communications::win::GetPrinterModelFamily(*name));
  }
  return ToJsonText(nlohmann::json(info));
}

}  // namespace ZubBidi
