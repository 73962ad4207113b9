/*
 * Turns a host name into IPv4 addresses through the system resolver. A replacement set for tests
 * takes precedence over everything else, then names under the reserved domain "invalid" fail
 * without a query. Addresses of other families are counted rather than returned.
 */
#include "platform/NameResolution.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

namespace platform {
namespace {

bool IsUnderInvalidDomain(const std::string& host) {
  std::string lower(host);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  while (!lower.empty() && lower.back() == '.') lower.pop_back();
  // The dot belongs to the suffix: "printer.INVALID." matches once lowered and stripped of its
  // final dot, while "notinvalid" does not.
  constexpr std::string_view suffix = ".invalid";
  return lower == "invalid" ||
         (lower.size() > suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0);
}

std::mutex resolverMutex;
std::function<ResolveResult(const std::string&, ResolveFamilies)> resolverForTesting;

ResolveResult Failure(int code) {
  ResolveResult result;
  result.resolverError = code;
  // For EAI_SYSTEM the real reason is in errno, so this must run before another call can change
  // it.
  result.resolverMessage = code == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(code);
  return result;
}

}  // namespace

void SetResolverForTesting(std::function<ResolveResult(const std::string&, ResolveFamilies)> resolver) {
  std::lock_guard lock(resolverMutex);
  resolverForTesting = std::move(resolver);
}

ResolveResult ResolveHost(const std::string& host, ResolveFamilies families) {
  std::function<ResolveResult(const std::string&, ResolveFamilies)> replacement;
  {
    std::lock_guard lock(resolverMutex);
    // Copied under the lock but called outside it, so a replacement may itself call
    // SetResolverForTesting without deadlock.
    replacement = resolverForTesting;
  }
  if (replacement) return replacement(host, families);
  if (IsUnderInvalidDomain(host)) return Failure(EAI_NONAME);

  addrinfo hints{};
  hints.ai_family = families == ResolveFamilies::Ipv4Only ? AF_INET : AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address instead of one per socket type
  addrinfo* list = nullptr;
  if (int code = getaddrinfo(host.c_str(), nullptr, &hints, &list); code != 0) return Failure(code);
  // Frees the whole list on every way out, including an exception from push_back.
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(list, &freeaddrinfo);

  ResolveResult result;
  for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
    if (entry->ai_family != AF_INET || entry->ai_addrlen < sizeof(sockaddr_in)) {
      ++result.otherFamilyCount;
      continue;
    }
    sockaddr_in in{};
    std::memcpy(&in, entry->ai_addr, sizeof in);
    Ipv4Address address;
    // Both sides are in network byte order, so the bytes are copied without swapping.
    std::memcpy(address.octets.data(), &in.sin_addr.s_addr, 4);
    result.addresses.push_back(address);
  }
  return result;
}

}  // namespace platform
