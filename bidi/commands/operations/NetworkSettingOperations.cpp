/*
 * Pairs request builders with reply extractors for the IP address assignment and the host name.
 * Builders pass a row of the command table and a payload to MakeCommandRequest; extractors look
 * the reply up by that same row, so both halves of an operation must name the same traits. Updates
 * yield a short result code, fetches a decoded record.
 */
#include "commands/operations/NetworkSettingOperations.h"

#include <span>

#include "commands/CommandTraits.h"
#include "commands/operations/ReplyData.h"

namespace ZubBidi {

Request MakeUpdateIpAddressConfigurationRequest(const UpdateIpAddressConfigurationParams& params,
                                                uint32_t transactionId) {
  return MakeCommandRequest(kUpdateIpAddressConfigurationTraits,
                            MakeIpAddressConfigurationPayload(params.ip_assign), transactionId);
}

Request MakeFetchIpAddressConfigurationRequest(const FetchIpAddressConfigurationParams&,
                                               uint32_t transactionId) {
  return MakeCommandRequest(kFetchIpAddressConfigurationTraits, {}, transactionId);
}

Request MakeUpdateHostnameRequest(const UpdateHostnameParams& params, uint32_t transactionId) {
  // A view over the caller's characters, not a copy, so the text has to stay alive until
  // MakeHostnamePayload returns. The size comes from the view, so no terminating zero is needed.
  const std::span name(reinterpret_cast<const uint8_t*>(params.host_name.data()), params.host_name.size());
  return MakeCommandRequest(kUpdateHostnameTraits, MakeHostnamePayload(name), transactionId);
}

Request MakeFetchHostnameRequest(const FetchHostnameParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchHostnameTraits, {}, transactionId);
}

// The code is returned as it came; judging a failure is left to the caller.
uint32_t ExtractUpdateIpAddressConfigurationReply(const std::vector<Reply>& replies) {
  return ExtractShortResult(RequireReplyData(replies, kUpdateIpAddressConfigurationTraits));
}

uint32_t ExtractUpdateHostnameReply(const std::vector<Reply>& replies) {
  return ExtractShortResult(RequireReplyData(replies, kUpdateHostnameTraits));
}

IpAddressConfigurationReply ExtractFetchIpAddressConfigurationReply(const std::vector<Reply>& replies) {
  return DecodeIpAddressConfiguration(RequireReplyData(replies, kFetchIpAddressConfigurationTraits));
}

HostnameReply ExtractFetchHostnameReply(const std::vector<Reply>& replies) {
  return DecodeHostname(RequireReplyData(replies, kFetchHostnameTraits));
}

}  // namespace ZubBidi
