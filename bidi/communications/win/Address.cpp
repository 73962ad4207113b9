/*
 * Turns a host name into IPv4 addresses through the platform resolver and answers two questions
 * from that list: the first address as text, and whether some address replies to an echo. Both
 * questions go through GetAddressInfo, so a failed resolution throws in either, while an empty
 * list is an ordinary result that gives empty text or false.
 */
#include "communications/win/Address.h"

#include <chrono>

#include "communications/Error.h"
#include "platform/Clock.h"
#include "platform/Reachability.h"
#include "platform/TextConversion.h"

namespace ZubBidi::communications::win {
namespace {

constexpr std::chrono::milliseconds kEchoTimeout{100};

}  // namespace

AddressList Address::GetAddressInfo(std::u16string_view node, platform::ResolveFamilies families) {
  // Text that does not convert to UTF-8 fails just as an unresolved name does, before the resolver
  // is asked.
  std::optional<std::string> host = platform::Utf16ToUtf8(node);
  // A name the resolver would read only in part (up to a NUL) is not the name asked for.
  if (!host || host->empty() || host->find('\0') != std::string::npos) {
    throw MakeConnectionError(error_detail::kNameResolution);
  }
  platform::ResolveResult result = platform::ResolveHost(*host, families);
  if (!result.Succeeded()) throw MakeConnectionError(error_detail::kNameResolution);
  return std::make_shared<const std::vector<platform::Ipv4Address>>(std::move(result.addresses));
}

std::string ResolveToIpv4Text(std::u16string_view address) {
  AddressList list = Address::GetAddressInfo(address, platform::ResolveFamilies::Ipv4Only);
  return list->empty() ? std::string() : list->front().ToText();
}

bool PingAddress(std::u16string_view address) {
  AddressList list = Address::GetAddressInfo(address, platform::ResolveFamilies::Any);
  for (const platform::Ipv4Address& entry : *list) {
    // Addresses are tried one after another until the first answer, so three silent ones take
    // about 300 ms, unscaled, before the result is false.
    if (platform::PingIpv4(entry, platform::ScaledTimeout(kEchoTimeout)).answered) return true;
  }
  return false;
}

}  // namespace ZubBidi::communications::win
