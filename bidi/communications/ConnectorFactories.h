// The factories of connectors from a printer's network address. Nothing is resolved or contacted
// here; the address is first used when an operation of the connector runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "communications/win/NetworkConnector.h"

namespace ZubBidi::communications {

// Takes the address over.
std::unique_ptr<win::NetworkConnector> MakeNetworkConnector(std::u16string&& address);
// Copies the address.
std::unique_ptr<win::NetworkConnector> MakeNetworkConnector(std::u16string_view address);
// Converts UTF-8 text first (Utf8ToWide).
std::unique_ptr<win::NetworkConnector> MakeNetworkConnector(std::string_view utf8Address);

}  // namespace ZubBidi::communications
