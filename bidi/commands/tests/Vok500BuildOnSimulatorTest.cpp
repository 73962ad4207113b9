// The Vok500 build against the simulator over loopback and on its simulated USB device: each
// request is framed by the machine type of the printer's device identifier or driver, and the
// realtime status comes from 0xAC. Without the build the same calls stay canonical.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../tests/support/UsbSimulatorEnvironment.h"
#include "commands/LibraryBuild.h"
#include "commands/Vok500Build.h"
#include "platform/Clock.h"
#include "platform/SnmpClient.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/SimulatedUsbDevice.h"
#include "printer_sim/SnmpAgent.h"
#include "printer_sim/Vok500StatusReplies.h"
#include "zubbidi.h"

namespace ZubBidi {
namespace {

// The realtime status request after its trailer: lead, header, one frame of 8 bytes, trailer.
constexpr size_t kStatusRequestCore = 2432 + 32 + 16 + 16;
// Canonical: 2048 zeros, then padding to 10240. By 2048-byte blocks: padding, then 2048 zeros.
constexpr size_t kCanonicalLength = 10240;
constexpr size_t kBlocksOf2048Length = (kStatusRequestCore / 2048 + 1) * 2048 + 2048;
static_assert(kBlocksOf2048Length == 6144);

struct Fetched {
  int32_t code = 0;
  std::vector<uint8_t> bytes;
};

Fetched FetchRealtimeStatusRaw(zubbidi_printer_tag* printer) {
  zubbidi_error_tag error{};
  zubbidi_bytes_tag bytes = zubbidi_fetch_realtime_status_raw(printer, &error);
  Fetched fetched{error.code, std::vector<uint8_t>(bytes.data, bytes.data + bytes.size)};
  zubbidi_free_bytes(bytes.data);
  return fetched;
}

class Vok500OnSimulator : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }
  void TearDown() override {
    if (agent_) agent_->Stop();
    simulator_.Stop();
    platform::SetSnmpAgentPortForTesting(0);
    platform::SetSnmpRetransmissionsForTesting(-1);
    platform::SetTimeoutScaleForTesting(1.0);
  }

  // An agent that answers with `deviceId`; without one the printer's SNMP stays silent.
  void AnswerSnmp(std::string deviceId) {
    agent_ = std::make_unique<printer_sim::SnmpAgent>(
        printer_sim::SnmpAgent::Options{.address = address_, .port = 0, .deviceId = std::move(deviceId)});
    std::string error;
    ASSERT_TRUE(agent_->Start(error)) << error;
    platform::SetSnmpAgentPortForTesting(agent_->Port());
  }
  // Every query then ends after two tries of 100 ms.
  void SilenceSnmp() {
    AnswerSnmp("");
    agent_->SetFault(printer_sim::SnmpFault::Silence);
    platform::SetSnmpRetransmissionsForTesting(1);
  }

  struct Handle {
    zubbidi_printer_tag* printer = nullptr;
    ~Handle() { zubbidi_close_printer(printer); }
  };
  Handle OpenByAddress() {
    zubbidi_error_tag error{};
    return Handle{zubbidi_open_network_printer(address_.ToText().c_str(), &error)};
  }
  Handle OpenByName(const char* name) {
    zubbidi_error_tag error{};
    return Handle{zubbidi_open_printer(name, &error)};
  }

  std::vector<size_t> JobLengths() const { return simulator_.Snapshot().requestJobLengths; }
  uint16_t LastCommand() const { return simulator_.Snapshot().commandLog.back().command.code; }

  platform::TestConfigDirectory config_;
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_, .model = printer_sim::PrinterModel::Vok500}};
  std::unique_ptr<printer_sim::SnmpAgent> agent_;
};

TEST_F(Vok500OnSimulator, NetworkRequestsAreFramedByTheModelOfTheDeviceIdentifier) {
  ScopedLibraryBuild vok500(Vok500LibraryBuild());
  const struct {
    const char* deviceId;
    size_t length;
  } cases[] = {
      {"MFG:X;MDL:Vok500;", kCanonicalLength},
      {"MFG:X;MDL:Vok800;", kBlocksOf2048Length},
      {"MFG:X;MDL:Vok-2xx;CMD:A;", kBlocksOf2048Length},
      {"MFG:X;MDL:Vok Simulated;", kCanonicalLength},
      {"MFG:X;MDL:Vok800", kCanonicalLength},  // no ';': no model, and no fallback
  };
  AnswerSnmp("");
  Handle handle = OpenByAddress();
  ASSERT_NE(handle.printer, nullptr);
  for (const auto& c : cases) {
    agent_->SetDeviceId(c.deviceId);
    const Fetched fetched = FetchRealtimeStatusRaw(handle.printer);
    EXPECT_EQ(fetched.code, 0) << c.deviceId;
    EXPECT_EQ(JobLengths().back(), c.length) << c.deviceId;
  }
}

TEST_F(Vok500OnSimulator, SilentSnmpFallsBackToTheDriverOfTheSpoolerPrinter) {
  config_.WriteFile("printers.conf", "[Vok Net]\ndriver = Quorvel Vok-8\nport = socket://" + address_.ToText() +
                                         ":9100\n");
  SilenceSnmp();
  ScopedLibraryBuild vok500(Vok500LibraryBuild());
  Handle byName = OpenByName("Vok Net");
  ASSERT_NE(byName.printer, nullptr);
  EXPECT_EQ(FetchRealtimeStatusRaw(byName.printer).code, 0);
  EXPECT_EQ(JobLengths().back(), kBlocksOf2048Length);

  // Opened by address the printer has no name: the fallback finds no printer, and nothing is sent.
  Handle byAddress = OpenByAddress();
  const Fetched fetched = FetchRealtimeStatusRaw(byAddress.printer);
  EXPECT_EQ(fetched.code, 1001);
  EXPECT_TRUE(fetched.bytes.empty());
  EXPECT_EQ(simulator_.Snapshot().requestJobs, 1u);
}

TEST_F(Vok500OnSimulator, RealtimeStatusIsTheVok500Record) {
  AnswerSnmp("MFG:X;MDL:Vok500;");
  simulator_.Update([](printer_sim::PrinterState& state) {
    state.status.totalPrints = 4321;
    state.vok500.cleaningSolution = 33;
    state.status.currentJobName = "shirt";
  });
  Handle handle = OpenByAddress();
  {
    ScopedLibraryBuild vok500(Vok500LibraryBuild());
    const Fetched fetched = FetchRealtimeStatusRaw(handle.printer);
    EXPECT_EQ(fetched.code, 0);
    EXPECT_EQ(fetched.bytes, printer_sim::EncodeVok500StatusRecord(simulator_.Snapshot()));
    EXPECT_EQ(fetched.bytes.size(), 704u);
    EXPECT_EQ(LastCommand(), 0xAC);

    // A record too short to carry its result word.
    simulator_.Update([](printer_sim::PrinterState& state) { state.presetReplies[0xAC] = {1, 2, 3}; });
    EXPECT_EQ(FetchRealtimeStatusRaw(handle.printer).code, 1006);
  }
  // The canonical build asks with 0x87 and frames canonically, whatever the model.
  agent_->SetDeviceId("MFG:X;MDL:Vok800;");
  const Fetched canonical = FetchRealtimeStatusRaw(handle.printer);
  EXPECT_EQ(canonical.code, 0);
  EXPECT_EQ(canonical.bytes.size(), 428u);
  EXPECT_EQ(LastCommand(), 0x87);
  EXPECT_EQ(JobLengths().back(), kCanonicalLength);
}

class Vok500OnUsbSimulator : public Vok500OnSimulator {
 protected:
  void SetUp() override {
    Vok500OnSimulator::SetUp();
    ASSERT_TRUE(environment_.Ready());
    // The spooler job is watched every 20 ms, a read waits 100 ms.
    platform::SetTimeoutScaleForTesting(0.02);
  }
  void TearDown() override {
    if (device_) device_->Unplug();
    Vok500OnSimulator::TearDown();
  }

  void Plug(std::string ieee1284Id) {
    device_.emplace(simulator_, printer_sim::SimulatedUsbDevice::Options{.root = environment_.Root(),
                                                                         .ieee1284Id = std::move(ieee1284Id)});
    std::string error;
    ASSERT_TRUE(device_->Plug(error)) << error;
    config_.WriteFile("printers.conf",
                      "[Vok USB]\ndriver = Quorvel Vok-8\nport = " + device_->NodePath().string() + "\n");
  }

  // A job's length on the device runs from the end of the job before it, so two equal requests
  // are sent and the second length is that of one whole request.
  size_t LengthOfTwoFetches() {
    Handle handle = OpenByName("Vok USB");
    EXPECT_EQ(FetchRealtimeStatusRaw(handle.printer).code, 0);
    EXPECT_EQ(FetchRealtimeStatusRaw(handle.printer).code, 0);
    return JobLengths().back();
  }

  testing::UsbSimulatorEnvironment environment_;
  std::optional<printer_sim::SimulatedUsbDevice> device_;
};

TEST_F(Vok500OnUsbSimulator, ModelOfTheUsbIdentifierChoosesTheFraming) {
  Plug("MFG:Quorvel;MDL:Vok800;CLS:PRINTER;");
  ScopedLibraryBuild vok500(Vok500LibraryBuild());
  EXPECT_EQ(LengthOfTwoFetches(), kBlocksOf2048Length);
  EXPECT_EQ(LastCommand(), 0xAC);
}

TEST_F(Vok500OnUsbSimulator, Vok500IdentifierKeepsTheCanonicalFraming) {
  Plug("MFG:Quorvel;MDL:Vok500;CLS:PRINTER;");
  ScopedLibraryBuild vok500(Vok500LibraryBuild());
  EXPECT_EQ(LengthOfTwoFetches(), kCanonicalLength);
}

TEST_F(Vok500OnUsbSimulator, CanonicalBuildIgnoresTheModel) {
  Plug("MFG:Quorvel;MDL:Vok800;CLS:PRINTER;");
  EXPECT_EQ(LengthOfTwoFetches(), kCanonicalLength);
  EXPECT_EQ(LastCommand(), 0x87);
}

}  // namespace
}  // namespace ZubBidi
