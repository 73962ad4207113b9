/*
 * Opens the named printer in the system spooler, reads its driver's name and reduces that to a
 * machine-type name, which the fallback maps to a MachineType; no result is kept between calls.
 */
#include "commands/DriverMachineType.h"

#include "communications/Utf8ToWide.h"
#include "communications/win/SpoolerQueries.h"
#include "platform/Spooler.h"

namespace ZubBidi {

std::string ReadDriverMachineTypeName(std::string_view printerName) {
  auto printer =
      communications::win::OpenSpoolerPrinter(platform::SystemSpooler(), communications::Utf8ToWide(printerName));
  return MachineTypeNameOfDriver(communications::win::GetPrinterDriverName(*printer));
}

MachineType FallbackMachineType(const communications::Connector& connector) {
  return MachineTypeOfName(ReadDriverMachineTypeName(connector.GetPrinterName()));
}

}  // namespace ZubBidi
