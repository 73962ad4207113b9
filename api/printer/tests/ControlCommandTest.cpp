// DuviduControlPrinter: commands forwarded over the control port, and the start-print request
// behind the service guard word.
#include <gtest/gtest.h>

#include "DuviduApi.h"
#include "VokProOnSimulator.h"
#include "platform/Registry.h"
#include "printerquery/ControlCommand.h"
#include "toolsregistry/ToolsRegistry.h"

namespace printerquery_test {
namespace {

constexpr char kToolsKey[] = "SOFTWARE\\Quorvel\\Duvidu Tools";
constexpr uint32_t kGuard = 0x5A17C3E5;
constexpr uint16_t kStartPrintCode = 0x89;

class ControlPrinter : public VokProOnSimulator {
 protected:
  int32_t Control(const std::u16string& printer, int32_t command, uint32_t guard = 0) {
    return DuviduControlPrinter(printer.c_str(), command, 0, guard);
  }
  std::vector<uint16_t> ControlLog() const { return simulator_.Snapshot().controlLog; }
  size_t RequestCommands() const { return simulator_.Snapshot().commandLog.size(); }
  void SetGuardWord(std::vector<uint8_t> bytes) {
    ASSERT_TRUE(platform::Registry().SetValue(kToolsKey, "ServiceGuardWord", {platform::RegistryType::Dword, bytes}));
  }
};

TEST_F(ControlPrinter, IndexesZeroToSevenSendCodesOneToEight) {
  for (int32_t index = 0; index < 8; ++index) EXPECT_EQ(Control(AddressName(), index), 0) << index;
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Through a spooler printer on a TCP/IP port too.
  EXPECT_EQ(Control(u"press.invalid", 2), 0);
  EXPECT_EQ(ControlLog().back(), 3);
}

// A printer named by the simulator's address whose port leads to an address where nothing
// listens: the caller's address order decides whether the command reaches the simulator.
TEST_F(ControlPrinter, TheCallersAddressOrderPicksHostOrPort) {
  const std::string nowhere = platform::UniqueLoopbackAddress().ToText();
  WritePrinters("[" + simulator_.Address().ToText() + "]\ndriver = Quorvel Vok pro\nport = socket://" + nowhere +
                ":9100\n");
  EXPECT_EQ(printerquery::SendControlCommand(AddressName(), 1, printeraccess::AddressOrder::PortFirst), -2401);
  EXPECT_EQ(Control(AddressName(), 1), -2401);
  EXPECT_TRUE(ControlLog().empty());
  EXPECT_EQ(printerquery::SendControlCommand(AddressName(), 1, printeraccess::AddressOrder::HostFirst), 0);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{2}));
}

// The exchange itself: the payload goes out as given, and a reply is judged by the entry's reply
// code and length and by its byte 11.
TEST_F(ControlPrinter, TheExchangeSendsItsPayloadAndJudgesTheReply) {
  using printerquery::ControlCommandEntry;
  struct Case {
    const char* what;
    ControlCommandEntry entry;
    std::vector<uint8_t> replyPayload;
    bool wrongReplyCode;
    int32_t expected;
  };
  const Case cases[] = {
      {"confirmed", {0x00FF, 16, 8}, {0, 0, 0, 0, 0, 0, 0, 0}, false, 0},
      {"refused by byte 11", {0x03, 12, 4}, {0, 0, 0, 1}, false, printerquery::kControlRefused},
      {"another reply code", {0x03, 12, 4}, {0, 0, 0, 0}, true, printerquery::kControlReplyFailed},
      {"explicit reply code", {0x21, 12, 4, 0x0122}, {0, 0, 0, 0}, true, 0},
      {"explicit reply code not given", {0x21, 12, 4, 0x013A}, {0, 0, 0, 0}, false, printerquery::kControlReplyFailed},
      {"refused with another reply code", {0x03, 12, 4}, {0, 0, 0, 1}, true, printerquery::kControlReplyFailed},
      {"other length field", {0x03, 12, 8}, {0, 0, 0, 0}, false, printerquery::kControlReplyFailed},
  };
  for (const auto& c : cases) {
    simulator_.Update([&](printer_sim::PrinterState& s) {
      s.controlPayloads[c.entry.requestCode] = c.replyPayload;
      s.controlRequestPayloads.clear();
    });
    simulator_.SetFault(c.wrongReplyCode ? printer_sim::Fault::WrongControlReplyCode : printer_sim::Fault::None);
    std::vector<uint8_t> reply;
    EXPECT_EQ(printerquery::ExchangeControlRequest(AddressName(), c.entry, reply, printerquery::kStartPrintPayload),
              c.expected)
        << c.what;
    EXPECT_EQ(simulator_.Snapshot().controlRequestPayloads,
              (std::vector<std::vector<uint8_t>>{{'D', 'C', 'D', 'I'}}))
        << c.what;
  }
  // The commands of the export send four zero bytes; a refusal stays -2403 there, and a refused
  // status record stays a reply failure of the status query (-2703).
  simulator_.SetFault(printer_sim::Fault::None);
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.controlPayloads[0x03] = {0, 0, 0, 1};
    s.controlPayloads[0x0A] = std::vector<uint8_t>(708, 0);  // a record reply of the right length
    s.controlPayloads[0x0A][3] = 1;
    s.controlRequestPayloads.clear();
  });
  EXPECT_EQ(Control(AddressName(), 2), -2403);
  EXPECT_EQ(simulator_.Snapshot().controlRequestPayloads, (std::vector<std::vector<uint8_t>>{{0, 0, 0, 0}}));
  EXPECT_EQ(DuviduGetStatus(AddressName().c_str(), nullptr, nullptr, nullptr), -2703);
}

// Each model keeps its own guard word under its tools key; it is read at every call and has no
// default.
TEST_F(ControlPrinter, TheGuardWordIsReadUnderEachModelsKey) {
  for (const uint32_t modelBit : {2u, 4u, 8u, 1024u}) {
    const auto key = toolsregistry::ToolsRegistryKeyOf(modelBit);
    ASSERT_TRUE(key) << modelBit;
    auto write = [&](std::vector<uint8_t> bytes) {
      ASSERT_TRUE(platform::Registry().SetValue(*key, "ServiceGuardWord", {platform::RegistryType::Binary, bytes}));
    };
    EXPECT_EQ(printerquery::ReadServiceGuardWord(modelBit), std::nullopt) << modelBit;
    write({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(printerquery::ReadServiceGuardWord(modelBit), std::nullopt) << modelBit;
    write({0x04, 0x03, 0x02, static_cast<uint8_t>(modelBit)});
    EXPECT_EQ(printerquery::ReadServiceGuardWord(modelBit), 0x00020304u | (modelBit & 0xFF) << 24) << modelBit;
    write({0xE5, 0xC3, 0x17, 0x5A});
    EXPECT_EQ(printerquery::ReadServiceGuardWord(modelBit), kGuard) << modelBit;
    ASSERT_TRUE(platform::Registry().DeleteValue(*key, "ServiceGuardWord"));
  }
  // A word set for one model opens nothing for another, nor for a mask of several models.
  ASSERT_TRUE(platform::Registry().SetValue(*toolsregistry::ToolsRegistryKeyOf(2), "ServiceGuardWord",
                                            {platform::RegistryType::Dword, {0xE5, 0xC3, 0x17, 0x5A}}));
  EXPECT_EQ(printerquery::ReadServiceGuardWord(4), std::nullopt);
  EXPECT_EQ(printerquery::ReadServiceGuardWord(2 | 4), std::nullopt);
  EXPECT_EQ(printerquery::ControlPrinterImpl(AddressName(), 3, 0, kGuard, 4), 0);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{4}));
  EXPECT_EQ(RequestCommands(), 0u);
}

TEST_F(ControlPrinter, RefusedIndexesAndPrintersWithoutConnection) {
  EXPECT_EQ(Control(AddressName(), 8), -2400);
  EXPECT_EQ(Control(AddressName(), -1), -2400);
  EXPECT_TRUE(ControlLog().empty());
  EXPECT_EQ(Control(u"usb.invalid", 0), -2401);
  EXPECT_EQ(Control(Wide(platform::UniqueLoopbackAddress().ToText()), 0), -2401);
  EXPECT_EQ(Control(u"nothing.invalid", 0), -2401);
}

TEST_F(ControlPrinter, RepliesThatDoNotConfirmGive2403) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.controlPayloads[1] = {0, 0, 0, 1}; });
  EXPECT_EQ(Control(AddressName(), 0), -2403);
  simulator_.Update([](printer_sim::PrinterState& s) { s.controlPayloads.clear(); });
  simulator_.SetFault(printer_sim::Fault::WrongControlReplyCode);
  EXPECT_EQ(Control(AddressName(), 0), -2403);
  // Six waits of 500 s for the first byte, shortened here to 50 ms each.
  platform::SetTimeoutScaleForTesting(0.0001);
  simulator_.SetFault(printer_sim::Fault::Silence);
  EXPECT_EQ(Control(AddressName(), 0), -2403);
  EXPECT_EQ(ControlLog().size(), 3u);
}

TEST_F(ControlPrinter, TheGuardedPathSendsTheStartPrintRequest) {
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  simulator_.Update([](printer_sim::PrinterState& s) { s.printsStarted = 0x1A2B3C3F; });
  for (const std::u16string& printer : {AddressName(), std::u16string(u"press.invalid")}) {
    ::testing::internal::CaptureStdout();
    const int32_t result = Control(printer, 10, kGuard);
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    const uint32_t answer = simulator_.Snapshot().printsStarted;
    char expected[9];
    std::snprintf(expected, sizeof expected, "%08X", answer);
    EXPECT_EQ(output, expected);
  }
  EXPECT_EQ(simulator_.Snapshot().printsStarted, 0x1A2B3C41u);
  // The payload "DCDI", padded to the eight data bytes every command carries.
  const auto log = simulator_.Snapshot().commandLog;
  const auto starts = std::count_if(log.begin(), log.end(), [](const auto& received) {
    return received.command.code == kStartPrintCode &&
           received.command.data == std::vector<uint8_t>{'D', 'C', 'D', 'I', 0, 0, 0, 0};
  });
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(ControlLog().empty());
}

TEST_F(ControlPrinter, GuardedPathFailures) {
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  EXPECT_EQ(Control(AddressName(), 9, kGuard), -2900);
  EXPECT_EQ(RequestCommands(), 0u);
  EXPECT_TRUE(ControlLog().empty());
  EXPECT_EQ(Control(u"nothing.invalid", 10, kGuard), -2901);
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 1; });
  EXPECT_EQ(Control(AddressName(), 10, kGuard), -2904);
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 7; });
  EXPECT_EQ(Control(AddressName(), 10, kGuard), -2902);
}

TEST_F(ControlPrinter, WithoutAFourByteGuardWordEveryWordTakesTheControlPort) {
  // No value at all, a guard word of 0; then a value of another size.
  EXPECT_EQ(Control(AddressName(), 3, 0), 0);
  SetGuardWord({0, 0});
  EXPECT_EQ(Control(AddressName(), 3, 0), 0);
  SetGuardWord({0, 0, 0, 0, 0});
  EXPECT_EQ(Control(AddressName(), 3, 0), 0);
  // A set word that the caller does not match.
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  EXPECT_EQ(Control(AddressName(), 3, kGuard + 1), 0);
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{4, 4, 4, 4}));
  EXPECT_EQ(RequestCommands(), 0u);
}

}  // namespace
}  // namespace printerquery_test
