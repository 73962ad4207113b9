// The transactions of the IP-address configuration and the host name. Each runs PerformTransaction with the
// operation's builder and extractor on a fresh connector of `printer`.
#pragma once

#include <cstdint>

#include "commands/operations/NetworkSettingOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

uint32_t PerformUpdateIpAddressConfiguration(const Printer& printer,
                                             const UpdateIpAddressConfigurationParams& params);
IpAddressConfigurationReply PerformFetchIpAddressConfiguration(const Printer& printer);
uint32_t PerformUpdateHostname(const Printer& printer, const UpdateHostnameParams& params);
HostnameReply PerformFetchHostname(const Printer& printer);

}  // namespace ZubBidi
