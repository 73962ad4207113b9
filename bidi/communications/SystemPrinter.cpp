#include "communications/SystemPrinter.h"

#include "communications/ConnectorFactories.h"
#include "communications/win/PrinterDiscovery.h"

namespace ZubBidi {

std::unique_ptr<Printer> SystemPrinter::FromName(std::string_view name) {
  ConnectorFactory factory = [name = std::string(name)]() -> std::unique_ptr<communications::Connector> {
    return communications::win::CreateConnectorForPrinterName(std::string_view(name));
  };
  return std::unique_ptr<Printer>(new SystemPrinter(std::string(name), std::move(factory)));
}

std::unique_ptr<Printer> SystemPrinter::FromNetworkAddress(std::string_view address) {
  ConnectorFactory factory = [address = std::string(address)]() -> std::unique_ptr<communications::Connector> {
    return communications::MakeNetworkConnector(std::string_view(address));
  };
  return std::unique_ptr<Printer>(new SystemPrinter(std::nullopt, std::move(factory)));
}

}  // namespace ZubBidi
