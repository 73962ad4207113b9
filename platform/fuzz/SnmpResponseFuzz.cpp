// Any datagram given to the GetResponse decoder is either refused or decoded, never read past.
#include <cstddef>
#include <cstdint>

#include "platform/SnmpMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto response = platform::DecodeSnmpGetResponse({data, size});
  if (response) {
    // Touch what was decoded so a bad payload shows.
    (void)response->value.OctetString();
    (void)response->oid.size();
  }
  return 0;
}
