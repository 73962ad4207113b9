// The printer's SNMP agent: answers SNMPv2c GetRequests on UDP at the simulator's address with
// the printer's IEEE 1284 device identifier, for the configured community only (a request with
// any other community gets no answer, as agents do). Faults shape the answer so tests can see
// how the requester treats silence, other value types and stray datagrams.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Ipv4Address.h"

namespace printer_sim {

inline constexpr const char* kDeviceIdObject = "1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1";

enum class SnmpFault {
  None,
  Silence,               // no answer at all
  NoSuchObject,          // the binding carries noSuchObject
  NoSuchInstance,        // the binding carries noSuchInstance
  IntegerValue,          // the binding carries INTEGER 0
  ErrorStatusWithValue,  // error status genErr (5), index 1, and the identifier as value
  OtherRequestIdFirst,   // an answer "stray" with another request id comes first, then the real one
  OtherPortFirst,        // an answer "stray" from another UDP port comes first, then the real one
  Late,                  // a query's answer is held back (its resends too) and sent, with its
                         // old id, before the answer to the next query
};

class SnmpAgent {
 public:
  struct Options {
    platform::Ipv4Address address;  // in 127.0.0.0/8, never 127.0.0.1
    uint16_t port = 161;            // 0 takes any free port
    std::string community = "public";
    std::string deviceId = "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;";
  };

  explicit SnmpAgent(Options options);
  SnmpAgent(const SnmpAgent&) = delete;
  SnmpAgent& operator=(const SnmpAgent&) = delete;
  ~SnmpAgent();

  // False, with the reason in error, when the address is 127.0.0.1 or the port cannot be bound.
  bool Start(std::string& error);
  void Stop();

  uint16_t Port() const { return boundPort_; }
  void SetFault(SnmpFault fault) { fault_.store(fault); }
  void SetDeviceId(std::string deviceId);

 private:
  void Serve();
  void Answer(const std::vector<uint8_t>& datagram, const void* peer, unsigned peerLength);

  Options options_;
  std::mutex mutex_;  // guards options_.deviceId and heldAnswer_
  std::atomic<SnmpFault> fault_{SnmpFault::None};
  int socket_ = -1;
  int strayPortSocket_ = -1;
  int stopPipe_[2] = {-1, -1};
  uint16_t boundPort_ = 0;
  std::optional<std::vector<uint8_t>> heldAnswer_;
  int32_t heldRequestId_ = 0;
  std::thread thread_;
};

}  // namespace printer_sim
