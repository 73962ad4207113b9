/*
 * Binds each network setting operation to the shared transaction routine by naming its parameters,
 * request builder and reply extractor. Updates return the extracted result number without judging
 * it here, and fetches return the decoded reply with its result code still inside, so callers have
 * to check both.
 */
#include "commands/NetworkSettingTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

uint32_t PerformUpdateIpAddressConfiguration(const Printer& printer,
                                             const UpdateIpAddressConfigurationParams& params) {
  return PerformTransaction(printer, params, MakeUpdateIpAddressConfigurationRequest,
                            ExtractUpdateIpAddressConfigurationReply);
}

IpAddressConfigurationReply PerformFetchIpAddressConfiguration(const Printer& printer) {
  // A fetch has no input, but a parameter object is still passed to fit the shared call.
  return PerformTransaction(printer, FetchIpAddressConfigurationParams{},
                            MakeFetchIpAddressConfigurationRequest, ExtractFetchIpAddressConfigurationReply);
}

uint32_t PerformUpdateHostname(const Printer& printer, const UpdateHostnameParams& params) {
  return PerformTransaction(printer, params, MakeUpdateHostnameRequest, ExtractUpdateHostnameReply);
}

HostnameReply PerformFetchHostname(const Printer& printer) {
  return PerformTransaction(printer, FetchHostnameParams{}, MakeFetchHostnameRequest,
                            ExtractFetchHostnameReply);
}

}  // namespace ZubBidi
