// The machine type of a printer known to the spooler, from its driver name: the fallback when the
// printer's device identifier cannot be read.
#pragma once

#include <string>
#include <string_view>

#include "commands/MachineType.h"
#include "communications/Connector.h"

namespace ZubBidi {

// The machine-type name of the driver of the spooler printer `printerName` (UTF-8). An open that
// fails throws: 1001 unknown printer (the empty name included), 1004 access refused, 1008 any
// other spooler failure.
std::string ReadDriverMachineTypeName(std::string_view printerName);

// MachineTypeOfName of the driver of the printer the connector was made for; throws what
// ReadDriverMachineTypeName throws.
MachineType FallbackMachineType(const communications::Connector& connector);

}  // namespace ZubBidi
