#include "platform/TestAddresses.h"

#include <unistd.h>

#include <atomic>

namespace platform {

Ipv4Address UniqueLoopbackAddress() {
  static std::atomic<uint32_t> counter{0};
  // Process ids have at most 22 bits; with two bits of counter they fill the 24 host bits.
  uint32_t value = ((static_cast<uint32_t>(getpid()) & 0x3FFFFF) << 2) | (counter.fetch_add(1) & 3);
  Ipv4Address address;
  address.octets = {127, static_cast<uint8_t>(1 + (value >> 16) % 254), static_cast<uint8_t>(value >> 8),
                    static_cast<uint8_t>(value)};
  return address;
}

}  // namespace platform
