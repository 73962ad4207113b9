/*
 * Builds a nameless printer whose connector factory carries the network address.
 */
#include "communications/SystemPrinter.h"

#include "communications/ConnectorFactories.h"

namespace ZubBidi {

std::unique_ptr<Printer> SystemPrinter::FromNetworkAddress(std::string_view address) {
  // The view is copied into a string, because the factory outlives the caller's text.
  ConnectorFactory factory = [address = std::string(address)]() -> std::unique_ptr<communications::Connector> {
    return communications::MakeNetworkConnector(std::string_view(address));
  };
  return std::unique_ptr<Printer>(new SystemPrinter(std::nullopt, std::move(factory)));
}

}  // namespace ZubBidi
