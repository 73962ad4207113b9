// A library that carries the Vok500 build and libzubbidi.so in one process: each copy keeps its
// own build, so the Vok500 copy asks with 0xAC framed by machine type while libzubbidi.so (and
// this program's own copy) still send 0x87 framed canonically.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "commands/LibraryBuild.h"
#include "platform/SnmpClient.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/SnmpAgent.h"
#include "zubbidi.h"

namespace {

// Loads two shared libraries into one process, drives each through entries looked up by name, and
// compares the requests that reach one simulated printer. The printer and its SNMP agent start
// first, since both libraries are pointed at the same address. Each fetch is checked right after
// it is made, because only the newest logged request is examined. The handle is closed on
// destruction, so a function pointer taken from it must not be used afterwards.
struct Library {
  void* handle = nullptr;
  ~Library() {
    if (handle != nullptr) dlclose(handle);
  }
  template <class Fn>
  Fn* Entry(const char* name) const {
    // The cast cannot check the signature, so Fn must match the exported function exactly. A
    // missing name gives null, which callers test before calling.
    return reinterpret_cast<Fn*>(dlsym(handle, name));
  }
};

TEST(Vok500BuildBesideCanonical, EachCopyKeepsItsOwnBuild) {
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address, .model = printer_sim::PrinterModel::Vok500});
  // Port 0 lets the system choose a free port, so the real one is read back with Port() after
  // Start.
  printer_sim::SnmpAgent agent({.address = address, .port = 0, .deviceId = "MFG:X;MDL:Vok800;"});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  ASSERT_TRUE(agent.Start(error)) << error;
  platform::SetSnmpAgentPortForTesting(agent.Port());
  const auto lastRequest = [&] {
    const printer_sim::PrinterState state = simulator.Snapshot();
    // An empty log yields {0, 0}, which fails the comparison instead of calling back() on an empty
    // container.
    if (state.commandLog.empty() || state.requestJobLengths.empty()) return std::make_pair(uint16_t{0}, size_t{0});
    return std::make_pair(state.commandLog.back().command.code, state.requestJobLengths.back());
  };

  // RTLD_LOCAL keeps this library's symbols from satisfying lookups by the one loaded next;
  // RTLD_NOW makes an unresolved symbol fail here, where dlerror() can report it.
  Library probe{dlopen(VOK500_BUILD_PROBE, RTLD_NOW | RTLD_LOCAL)};
  ASSERT_NE(probe.handle, nullptr) << dlerror();
  Library canonical{dlopen(ZUBBIDI_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL)};
  ASSERT_NE(canonical.handle, nullptr) << dlerror();

  // The probe's copy of the platform layer has its own SNMP settings.
  auto* probeSnmpPort = probe.Entry<void(uint16_t)>("Vok500ProbeSetSnmpAgentPort");
  ASSERT_NE(probeSnmpPort, nullptr);
  probeSnmpPort(agent.Port());
  size_t size = 0;
  auto* probeFetch = probe.Entry<int32_t(const char*, size_t*)>("Vok500ProbeFetchRealtimeStatus");
  ASSERT_NE(probeFetch, nullptr);
  EXPECT_EQ(probeFetch(address.ToText().c_str(), &size), 0);
  EXPECT_EQ(size, 704u);
  EXPECT_EQ(lastRequest(), std::make_pair(uint16_t{0xAC}, size_t{6144}));

  auto* open = canonical.Entry<decltype(zubbidi_open_network_printer)>("zubbidi_open_network_printer");
  auto* fetch = canonical.Entry<decltype(zubbidi_fetch_realtime_status_raw)>("zubbidi_fetch_realtime_status_raw");
  auto* freeBytes = canonical.Entry<decltype(zubbidi_free_bytes)>("zubbidi_free_bytes");
  auto* close = canonical.Entry<decltype(zubbidi_close_printer)>("zubbidi_close_printer");
  ASSERT_TRUE(open && fetch && freeBytes && close);
  zubbidi_error_tag status{};
  zubbidi_printer_tag* printer = open(address.ToText().c_str(), &status);
  ASSERT_NE(printer, nullptr);
  zubbidi_bytes_tag bytes = fetch(printer, &status);
  EXPECT_EQ(status.code, 0);
  EXPECT_EQ(bytes.size, 428u);
  // The buffer goes back through the library that allocated it.
  freeBytes(bytes.data);
  close(printer);
  EXPECT_EQ(lastRequest(), std::make_pair(uint16_t{0x87}, size_t{10240}));

  // Compared by address after both loads, to show that neither replaced the build in this
  // program's own copy.
  EXPECT_EQ(&ZubBidi::CurrentLibraryBuild(), &ZubBidi::CanonicalLibraryBuild());
  platform::SetSnmpAgentPortForTesting(0);
  agent.Stop();
  simulator.Stop();
}

}  // namespace
