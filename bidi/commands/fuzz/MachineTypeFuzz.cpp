// Fuzz target of the machine type of a printer-supplied device identifier: the model field taken
// from arbitrary bytes and its type. Nothing may crash or read beyond the text; the model is a
// piece of the identifier that follows "MDL:" and holds no ';'; its type is a known one (0-8), and
// a type other than 0 comes only from a model that names it exactly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands/MachineType.h"
#include "communications/DeviceIdModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view id(reinterpret_cast<const char*>(data), size);
  const std::string model = ZubBidi::communications::ExtractModelFromDeviceId(id);
  if (model.find(';') != std::string::npos) __builtin_trap();
  if (!model.empty() && id.find("MDL:" + model + ";") == std::string_view::npos) __builtin_trap();
  const ZubBidi::MachineType type = ZubBidi::MachineTypeOfName(model);
  if (type > 8) __builtin_trap();
  if (type == ZubBidi::kVok500MachineType && model != "Vok500") __builtin_trap();
  if (type != 0 && (model.empty() || model.size() > 13)) __builtin_trap();
  // The driver table takes the same kind of text (a spooler's driver name).
  const std::string driverType = ZubBidi::MachineTypeNameOfDriver(id);
  if (!driverType.empty() && ZubBidi::MachineTypeOfName(driverType) == 0) __builtin_trap();
  return 0;
}
