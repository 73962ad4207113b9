/*
 * Builds network connectors from an address in three forms.
 */
#include "communications/ConnectorFactories.h"

#include "communications/Utf8ToWide.h"

namespace ZubBidi::communications {

std::unique_ptr<win::NetworkConnector> MakeNetworkConnector(std::u16string&& address) {
  return std::make_unique<win::NetworkConnector>(std::move(address));
}

std::unique_ptr<win::NetworkConnector> MakeNetworkConnector(std::u16string_view address) {
  // The explicit temporary selects the rvalue overload; passing the view itself would call this
  // function again without end.
  return MakeNetworkConnector(std::u16string(address));
}

std::unique_ptr<win::NetworkConnector> MakeNetworkConnector(std::string_view utf8Address) {
  return MakeNetworkConnector(Utf8ToWide(utf8Address));
}

}  // namespace ZubBidi::communications
