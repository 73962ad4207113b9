// A shared library that carries the Vok500 build of the communication library as the Vok500 API
// library does (zubbidi_vok500_static, every other symbol hidden), with one entry that fetches
// the realtime status of a network printer through its own copy, and one that points its copy of
// the SNMP client at a test's agent.
#include <cstddef>
#include <cstdint>

#include "platform/SnmpClient.h"
#include "zubbidi.h"

extern "C" __attribute__((visibility("default"))) void Vok500ProbeSetSnmpAgentPort(uint16_t port) {
  platform::SetSnmpAgentPortForTesting(port);
}

extern "C" __attribute__((visibility("default"))) int32_t Vok500ProbeFetchRealtimeStatus(const char* address,
                                                                                         size_t* size) {
  zubbidi_error_tag error{};
  zubbidi_printer_tag* printer = zubbidi_open_network_printer(address, &error);
  if (printer == nullptr) return error.code;
  zubbidi_bytes_tag bytes = zubbidi_fetch_realtime_status_raw(printer, &error);
  *size = bytes.size;
  zubbidi_free_bytes(bytes.data);
  zubbidi_close_printer(printer);
  return error.code;
}
