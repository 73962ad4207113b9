// Name resolution of a printer's host name or dotted address to its IPv4 addresses.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Ipv4Address.h"

namespace platform {

enum class ResolveFamilies {
  Ipv4Only,  // ask the resolver for IPv4 addresses only (a name without any fails)
  Any,       // ask for every family; addresses of other families are counted, not returned
};

struct ResolveResult {
  int resolverError = 0;              // the resolver's code (getaddrinfo), 0 on success
  std::string resolverMessage;        // the resolver's text for that code, empty on success
  std::vector<Ipv4Address> addresses;  // IPv4 addresses in the resolver's order
  size_t otherFamilyCount = 0;        // entries of other families the resolver returned

  bool Succeeded() const { return resolverError == 0; }
};

// Names under the reserved top-level domain "invalid" fail at once without a lookup, so they
// never cause traffic to a name server.
ResolveResult ResolveHost(const std::string& host, ResolveFamilies families = ResolveFamilies::Ipv4Only);

// Replaces the resolver for tests, so answers no name server gives (a success without IPv4
// addresses) can be produced. An empty function restores the real one.
void SetResolverForTesting(std::function<ResolveResult(const std::string&, ResolveFamilies)> resolver);

}  // namespace platform
