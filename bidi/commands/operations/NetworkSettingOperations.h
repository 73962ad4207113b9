// The network setting operations (IP address assignment and host name): each one's parameter
// record, request builder and reply extractor, on the rows of the command table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "commands/NetworkSettingPayloads.h"
#include "commands/Reply.h"
#include "commands/Request.h"

namespace ZubBidi {

struct UpdateIpAddressConfigurationParams {
  uint32_t ip_assign = 0;  // 0: the address is entered by the user, 1: obtained through DHCP
};
struct FetchIpAddressConfigurationParams {};
struct UpdateHostnameParams {
  std::string_view host_name;  // the caller keeps the text alive for the call
};
struct FetchHostnameParams {};

inline constexpr size_t kUpdateIpAddressConfigurationMinimumResult = kShortResultSize;
inline constexpr size_t kUpdateHostnameMinimumResult = kShortResultSize;

// `ip_assign` above 1 → Error 1000.
Request MakeUpdateIpAddressConfigurationRequest(const UpdateIpAddressConfigurationParams& params,
                                                uint32_t transactionId);
Request MakeFetchIpAddressConfigurationRequest(const FetchIpAddressConfigurationParams& params,
                                               uint32_t transactionId);
// The name in a 32-byte field (see MakeHostnamePayload).
Request MakeUpdateHostnameRequest(const UpdateHostnameParams& params, uint32_t transactionId);
Request MakeFetchHostnameRequest(const FetchHostnameParams& params, uint32_t transactionId);

// Result codes of replies 0x41 and 0x3F (at least 8 bytes); missing or shorter → 1006.
uint32_t ExtractUpdateIpAddressConfigurationReply(const std::vector<Reply>& replies);
uint32_t ExtractUpdateHostnameReply(const std::vector<Reply>& replies);
// Reply 0x42 by DecodeIpAddressConfiguration and 0x40 by DecodeHostname; missing → 1006.
IpAddressConfigurationReply ExtractFetchIpAddressConfigurationReply(const std::vector<Reply>& replies);
HostnameReply ExtractFetchHostnameReply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
