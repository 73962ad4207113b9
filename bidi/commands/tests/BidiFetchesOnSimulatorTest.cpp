// The fetch members of Bidi against the simulated printer: the values, documents and records
// they return are the ones the simulator's state holds, and the logs reach the caller's sink.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../tests/support/ErrorOf.h"
#include "BidiOnSimulator.h"
#include "tests/support/SimulatorStatus.h"
#include "status/JsonText.h"
#include "status/PrinterTime.h"
#include "status/StatusRecord.h"

namespace ZubBidi {
namespace {

using ::ZubBidi::testing::ErrorOf;
using Bytes = std::vector<uint8_t>;

// Versions whose parts each form names differently: 0x0201 and 0x0202 are the white maintenance
// board, actuators 2 and 3, or the ink-supply and bottle FPGAs; 0x0604 is a special head only on
// the Vok8; 0x0800 a bottle only on the base models; 0x0900 a carriage only on the Vok500.
const std::vector<printer_sim::SimFirmwareVersion> kFirmwareVersions = {
    {0x0100, 0x01020003}, {0x0201, 0x00010010}, {0x0202, 0x02000001},
    {0x0604, 0x03000000}, {0x0800, 0x0A0B0C0D}, {0x0900, 0xFFFFFFFF},
};

struct FirmwareCase {
  const char* name;
  std::string (Bidi::*fetch)() const;
  nlohmann::json expected;
};

// Test labels show the case name, not the bytes of the case.
void PrintTo(const FirmwareCase& c, std::ostream* os) { *os << c.name; }

class BidiFirmwareVersion : public testing::BidiOnSimulator,
                            public ::testing::WithParamInterface<FirmwareCase> {};

TEST_P(BidiFirmwareVersion, DocumentNamesThePartsOfItsForm) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.firmwareVersions = kFirmwareVersions; });
  EXPECT_EQ(nlohmann::json::parse((bidi_.*GetParam().fetch)()), GetParam().expected);
}

constexpr const char* kUnset = "00.00.0000";

INSTANTIATE_TEST_SUITE_P(Forms, BidiFirmwareVersion,
                         ::testing::Values(FirmwareCase{"Base",
                                                        &Bidi::FetchFirmwareVersion,
                                                        {{"main_pcb_firmware", "01.02.0003"},
                                                         {"maintenance_pcb_firmware_color", kUnset},
                                                         {"maintenance_pcb_firmware_white", "00.01.0010"},
                                                         {"message_data", kUnset},
                                                         {"font_data", kUnset},
                                                         {"test_print_data", kUnset},
                                                         {"head_firmware_color", kUnset},
                                                         {"head_firmware_white", kUnset},
                                                         {"lcd_firmware", kUnset},
                                                         {"bottle_firmware", "0a.0b.0c0d"}}},
                                           // A special head but no fourth actuator: fourteen members.
                                           FirmwareCase{"Vok8",
                                                        &Bidi::FetchFirmwareVersionForVok8,
                                                        {{"main_pcb_firmware", "01.02.0003"},
                                                         {"actuator_pcb_firmware_1", kUnset},
                                                         {"actuator_pcb_firmware_2", "00.01.0010"},
                                                         {"actuator_pcb_firmware_3", "02.00.0001"},
                                                         {"message_data", kUnset},
                                                         {"font_data", kUnset},
                                                         {"test_print_data", kUnset},
                                                         {"head_firmware_color_a", kUnset},
                                                         {"head_firmware_color_b", kUnset},
                                                         {"head_firmware_white_a", kUnset},
                                                         {"head_firmware_white_b", kUnset},
                                                         {"head_firmware_special_a", "03.00.0000"},
                                                         {"head_firmware_special_b", kUnset},
                                                         {"lcd_firmware", kUnset}}},
                                           FirmwareCase{"Vok500",
                                                        &Bidi::FetchFirmwareVersionForVok500,
                                                        {{"main_pcb_firmware", "01.02.0003"},
                                                         {"maintenance_pcb_fpga", kUnset},
                                                         {"message_data", kUnset},
                                                         {"font_data", kUnset},
                                                         {"test_print_data", kUnset},
                                                         {"head_firmware_color", kUnset},
                                                         {"head_firmware_white", kUnset},
                                                         {"lcd_firmware", kUnset},
                                                         {"bottle_fpga", "02.00.0001"},
                                                         {"carriage_firmware", "ff.ff.ffff"},
                                                         {"platen_firmware", kUnset},
                                                         {"ink_supply_fpga", "00.01.0010"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A raw record fetch and the request code it is sent with, alone.
struct RawRecordCase {
  const char* name;
  std::vector<uint8_t> (Bidi::*fetch)() const;
  uint16_t requestCode;
};

// Test labels show the case name, not the bytes of the case.
void PrintTo(const RawRecordCase& c, std::ostream* os) { *os << c.name; }

class BidiRawRecord : public testing::BidiOnSimulator, public ::testing::WithParamInterface<RawRecordCase> {
 protected:
  // A record the printer sends for this request code, marked with the code.
  Bytes Record(uint8_t resultByte) const {
    Bytes record(48);
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(GetParam().requestCode + i);
    record[0] = resultByte;
    return record;
  }
  void Preset(const Bytes& record) {
    simulator_.Update(
        [&](printer_sim::PrinterState& s) { s.presetReplies[GetParam().requestCode] = record; });
  }
};

TEST_P(BidiRawRecord, ReturnsTheWholeRecordOfItsOwnCommand) {
  const Bytes record = Record(0);
  Preset(record);
  EXPECT_EQ((bidi_.*GetParam().fetch)(), record);
  const auto log = simulator_.Snapshot().commandLog;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].command, (printer_sim::SimCommand{GetParam().requestCode, Bytes(8, 0)}));
}

TEST_P(BidiRawRecord, ResultByteRefusesTheRecord) {
  Preset(Record(3));
  const std::optional<Error> error = ErrorOf([&] { (bidi_.*GetParam().fetch)(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 3);
  EXPECT_EQ(error->detail(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Members, BidiRawRecord,
    ::testing::Values(RawRecordCase{"RealtimeStatus", &Bidi::FetchRealtimeStatusRaw, 0x87},
                      RawRecordCase{"RealtimeStatusEx", &Bidi::FetchRealtimeStatusExRaw, 0x8F},
                      RawRecordCase{"RealtimeStatusForVok8", &Bidi::FetchRealtimeStatusForVok8Raw, 0xA4},
                      RawRecordCase{"RealtimeStatusForVok8sp", &Bidi::FetchRealtimeStatusForVok8spRaw, 0xB8},
                      RawRecordCase{"RealtimeStatusForVok8spEnhance",
                                    &Bidi::FetchRealtimeStatusForVok8spEnhanceRaw, 0xBB},
                      RawRecordCase{"LiveStatus", &Bidi::FetchLiveStatusRaw, 0x98},
                      RawRecordCase{"LiveStatusForVok8", &Bidi::FetchLiveStatusForVok8Raw, 0xA5},
                      RawRecordCase{"LiveStatusForVok8sp", &Bidi::FetchLiveStatusForVok8spRaw, 0xB9}),
    [](const auto& info) { return std::string(info.param.name); });

class BidiStatusFetch : public testing::BidiOnSimulator {
 protected:
  void SetUp() override {
    BidiOnSimulator::SetUp();
    simulator_.Update([this](printer_sim::PrinterState& s) { s = state_; });
  }

  const printer_sim::PrinterState state_ = simulator_status::DistinctState();
  const LiveStatusRecord expected_ = simulator_status::ExpectedLiveRecord(state_);
};

// The documents are those of the records the simulator's state makes, field for field.
TEST_F(BidiStatusFetch, DocumentsCarryEveryFieldOfTheState) {
  nlohmann::json ex;
  RealtimeStatusExToJson(ex, expected_);
  EXPECT_EQ(bidi_.FetchRealtimeStatusEx(), ToJsonText(ex));
  nlohmann::json live;
  LiveStatusToJson(live, expected_);
  EXPECT_EQ(bidi_.FetchLiveStatus(), ToJsonText(live));
  EXPECT_EQ(nlohmann::json::parse(bidi_.FetchLiveStatus()).at("serial_number"), state_.serialNumber);
}

TEST_F(BidiStatusFetch, InkVersionsRawAreThePrintersBytes) {
  EXPECT_EQ(bidi_.FetchInkVersionsRaw(), state_.inkVersions);
  simulator_.Update([](printer_sim::PrinterState& s) { s.inkVersions = {7, 0xFF}; });
  EXPECT_EQ(bidi_.FetchInkVersionsRaw(), (Bytes{7, 0xFF}));
  // A reply without a single kind-and-version pair is not an ink-version reply.
  simulator_.Update([](printer_sim::PrinterState& s) { s.inkVersions.clear(); });
  const std::optional<Error> error = ErrorOf([&] { bidi_.FetchInkVersionsRaw(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), error_code::kUnexpectedReply);
}

class BidiLogFetch : public testing::BidiOnSimulator {};

// Each packet's payload reaches the sink in one call, in the printer's numbering.
TEST_F(BidiLogFetch, PrinterLogPacketsReachTheSinkInOrder) {
  const auto packet = [](uint32_t sequence, const std::string& text, bool last = false) {
    return printer_sim::SimLogPacket{sequence, last, {text.begin(), text.end()}};
  };
  simulator_.Update([&](printer_sim::PrinterState& s) {
    s.printerLog = {packet(0, "boot;"), packet(2, "print 7;", true), packet(1, "head warm;")};
  });
  std::vector<std::string> seen;
  bidi_.FetchLog([&](const uint8_t* data, size_t size) {
    seen.emplace_back(reinterpret_cast<const char*>(data), size);
    return true;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"boot;", "head warm;", "print 7;"}));
  const auto log = simulator_.Snapshot().commandLog;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].command, (printer_sim::SimCommand{0x23, Bytes(8, 0)}));
}

// A parts-log member and the reply code of the parts log it reads.
struct PartsLogCase {
  const char* name;
  std::string (Bidi::*fetch)(std::chrono::sys_seconds, uint32_t, const PartsLogSink&) const;
  uint16_t replyCode;
};

// Test labels show the case name, not the bytes of the case.
void PrintTo(const PartsLogCase& c, std::ostream* os) { *os << c.name; }

class BidiPartsLog : public testing::BidiOnSimulator, public ::testing::WithParamInterface<PartsLogCase> {};

// The header comes back as the document, the body in pieces to the sink, and the request names the
// start in printer seconds and the size.
TEST_P(BidiPartsLog, HeaderIsTheDocumentAndTheBodyReachesTheSink) {
  Bytes body(600);
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i % 251);
  simulator_.Update([&](printer_sim::PrinterState& s) {
    s.serialNumber = "SN-PL-9";
    s.digits18Code = "111122223333444455";
    s.partsLog.body = body;
    s.partsLog.pieceSize = 256;
    s.partsLog.replyCode = GetParam().replyCode;
  });
  Bytes received;
  const std::string header =
      (bidi_.*GetParam().fetch)(kPrinterEpoch + std::chrono::hours(24),
                                600, [&](const uint8_t* data, size_t size) {
                                  if (data) received.insert(received.end(), data, data + size);
                                  return true;
                                });
  EXPECT_EQ(header, R"({"digits_18_code":"111122223333444455","log_size":600,"serial_number":"SN-PL-9"})");
  EXPECT_EQ(received, body);
  const auto log = simulator_.Snapshot().commandLog;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].command,
            (printer_sim::SimCommand{0x97, {0x00, 0x01, 0x51, 0x80, 0x00, 0x00, 0x02, 0x58}}));
}

INSTANTIATE_TEST_SUITE_P(Members, BidiPartsLog,
                         ::testing::Values(PartsLogCase{"PartsLog", &Bidi::FetchPartsLog, 0x61},
                                           PartsLogCase{"PartsLogForVok8", &Bidi::FetchPartsLogForVok8,
                                                        0x70}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZubBidi
