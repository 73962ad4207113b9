// Arbitrary bytes as a datagram to the simulator's SNMP agent: read as a GetRequest and, when one
// parses, answered under every fault that shapes the answer. An answer must be one whole BER
// element of the datagram kind the requester reads (a SEQUENCE), whatever the request held.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "printer_sim/SnmpMessages.h"

namespace {

// The length of the element at the start of `bytes` as its header states it, or 0 when the header
// is cut or malformed.
size_t StatedElementSize(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 2) return 0;
  size_t length = bytes[1];
  size_t header = 2;
  if (length & 0x80) {
    const size_t count = length & 0x7F;
    if (count == 0 || count > 4 || bytes.size() < 2 + count) return 0;
    length = 0;
    for (size_t i = 0; i < count; ++i) length = (length << 8) | bytes[2 + i];
    header += count;
  }
  return header + length;
}

void CheckAnswer(const std::vector<uint8_t>& answer) {
  if (answer.empty() || answer[0] != 0x30 || StatedElementSize(answer) != answer.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The agent receives at most one UDP datagram.
  if (size > 65507) return 0;
  const auto request = printer_sim::ParseSnmpGetRequest(std::span<const uint8_t>(data, size));
  if (!request) return 0;
  for (const auto fault : {printer_sim::SnmpFault::None, printer_sim::SnmpFault::NoSuchInstance,
                           printer_sim::SnmpFault::IntegerValue, printer_sim::SnmpFault::ErrorStatusWithValue}) {
    CheckAnswer(printer_sim::MakeDeviceIdAnswer(*request, "MFG:Quorvel;MDL:Vok Simulated;", fault));
  }
  CheckAnswer(printer_sim::MakeStrayAnswer(*request, printer_sim::SnmpInteger32(request->requestId ^ 0x1234)));
  return 0;
}
