// The BER messages of the simulator's SNMP agent: reading a GetRequest and writing the
// GetResponse the agent sends for it. Apart from the sockets, so that the agent's reading of
// arbitrary datagrams can be exercised on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "printer_sim/SnmpAgent.h"

namespace printer_sim {

struct SnmpGetRequest {
  std::string community;
  std::vector<uint8_t> requestIdElement;  // echoed as it came
  int32_t requestId = 0;
  std::vector<uint8_t> oid;               // content octets of the first binding's name
};

// A SNMPv2c GetRequest, or nothing when the datagram is anything else or malformed.
std::optional<SnmpGetRequest> ParseSnmpGetRequest(std::span<const uint8_t> datagram);

// The agent's answer to `request` as `fault` shapes its value and error status: the device
// identifier for its object, noSuchObject for any other.
std::vector<uint8_t> MakeDeviceIdAnswer(const SnmpGetRequest& request, const std::string& deviceId, SnmpFault fault);

// An answer "stray" to `request` under another request identifier element, for the faults that
// send one first.
std::vector<uint8_t> MakeStrayAnswer(const SnmpGetRequest& request, const std::vector<uint8_t>& requestIdElement);

// The INTEGER element of `value` in four content octets.
std::vector<uint8_t> SnmpInteger32(int32_t value);

}  // namespace printer_sim
