#include "communications/win/PrinterDiscovery.h"

#include "communications/ConnectorFactories.h"
#include "communications/Error.h"
#include "communications/Utf8ToWide.h"
#include "communications/win/SpoolerQueries.h"
#include "platform/Spooler.h"

namespace ZubBidi::communications::win {

std::unique_ptr<Connector> CreateConnectorForPrinterName(std::u16string_view name) {
  platform::Spooler& spooler = platform::SystemSpooler();
  auto printer = OpenSpoolerPrinter(spooler, name);
  const std::string port = GetPrinterPortName(*printer);
  // A pooled printer reports its ports joined by commas, which no single port's name equals.
  const std::string monitor = GetPortMonitorName(spooler, port);
  if (monitor == platform::kUsbPortMonitor) return MakeUsbConnector(name.substr(0, name.find(u'\0')));
  if (monitor == platform::kStandardTcpIpPortMonitor) {
    return MakeNetworkConnector(Utf8ToWide(GetXcvHostAddress(spooler, port)));
  }
  throw MakeNotSupportedError();
}

std::unique_ptr<Connector> CreateConnectorForPrinterName(std::string_view utf8Name) {
  return CreateConnectorForPrinterName(Utf8ToWide(utf8Name));
}

std::string GetPrinterModelFamily(std::string_view utf8Name) {
  auto printer = OpenSpoolerPrinter(platform::SystemSpooler(), Utf8ToWide(utf8Name));
  const std::string driver = GetPrinterDriverName(*printer);
  if (driver == kVok2DriverName) return std::string(kVok2FamilyText);
  if (driver == kVokProDriverName) return std::string(kVokProFamilyText);
  return {};
}

}  // namespace ZubBidi::communications::win
