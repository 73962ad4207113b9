#include "communications/win/PrinterDiscovery.h"

#include "communications/ConnectorFactories.h"
#include "communications/Error.h"
#include "communications/Utf8ToWide.h"
#include "communications/win/SpoolerQueries.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"

namespace ZubBidi::communications::win {

std::unique_ptr<Connector> CreateConnectorForPrinterName(std::u16string_view name) {
  platform::Spooler& spooler = platform::SystemSpooler();
  auto printer = OpenSpoolerPrinter(spooler, name);
  const std::string port = GetPrinterPortName(*printer);
  // A pooled printer reports its ports joined by commas, which no single port's name equals.
  const std::string monitor = GetPortMonitorName(spooler, port);
  std::unique_ptr<Connector> connector;
  if (monitor == platform::kUsbPortMonitor) {
    connector = MakeUsbConnector(name.substr(0, name.find(u'\0')));
  } else if (monitor == platform::kStandardTcpIpPortMonitor) {
    connector = MakeNetworkConnector(Utf8ToWide(GetXcvHostAddress(spooler, port)));
  } else {
    throw MakeNotSupportedError();
  }
  // The name the connector was made for, for callers that ask the spooler about it again.
  connector->SetPrinterName(platform::Utf16ToUtf8Lossy(name.substr(0, name.find(u'\0'))));
  return connector;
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
