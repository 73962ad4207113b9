// Vok8ControlPrinter against the simulator on its own address: commands forwarded over the
// control port, and behind the service guard word of the Vok-8 tools key the start-print, platen
// and push-button requests through the communication library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Vok8Api.h"
#include "Vok8OnSimulator.h"
#include "platform/Registry.h"

namespace vok8api_test {
namespace {

// Tests that want the guarded path store this word low byte first, as the bytes E5 C3 17 5A, and
// then pass it to the call as a number.
constexpr uint32_t kGuard = 0x5A17C3E5;
constexpr uint16_t kStartPrintCode = 0x89;

class Vok8Control : public Vok8OnSimulator {
 protected:
  struct Outcome {
    int32_t result;
    std::string output;
  };
  // Stdout is captured around this one call, so each Outcome holds only what that command wrote
  // and its text can be compared exactly.
  Outcome Control(const std::u16string& printer, int32_t command, int32_t value, uint32_t guard) {
    ::testing::internal::CaptureStdout();
    const int32_t result = Vok8ControlPrinter(printer.c_str(), command, value, guard);
    return {result, ::testing::internal::GetCapturedStdout()};
  }
  // Takes raw bytes instead of a number so that a test can also store a value of the wrong length
  // under the Dword type.
  void SetGuardWord(std::vector<uint8_t> bytes) {
    ASSERT_TRUE(platform::Registry().SetValue(kVok8ToolsKey, "ServiceGuardWord",
                                              {platform::RegistryType::Dword, std::move(bytes)}));
  }
  printer_sim::PrinterState State() const { return simulator_.Snapshot(); }
};

// Without the value every guard word, 0 included, takes the control port.
TEST_F(Vok8Control, WithoutTheGuardWordTheControlPortIsUsed) {
  // Of the three commands only 3 succeeds here and reaches the control log, as a 4; commands 8 and
  // 10 return -2400 and log nothing. Two rounds therefore leave {4, 4}.
  for (const uint32_t guard : {0u, kGuard}) {
    EXPECT_EQ(Control(AddressName(), 3, 0, guard).result, 0);
    EXPECT_EQ(Control(AddressName(), 8, 0, guard).result, -2400);
    EXPECT_EQ(Control(AddressName(), 10, 0, guard).result, -2400);
  }
  EXPECT_EQ(State().controlLog, (std::vector<uint16_t>{4, 4}));
  EXPECT_TRUE(State().commandLog.empty());
  // A set value the caller does not match, and one of another size that matches no word.
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  EXPECT_EQ(Control(AddressName(), 3, 0, kGuard + 1).result, 0);
  // Five zero bytes with a guard of 0: a comparison that ignored the length would find a match,
  // and command 3 would then be refused with -2900 instead of returning 0.
  SetGuardWord({0, 0, 0, 0, 0});
  EXPECT_EQ(Control(AddressName(), 3, 0, 0).result, 0);
  // The log accumulates over the test: two entries from the loop and one from each of the two
  // mismatches.
  EXPECT_EQ(State().controlLog, (std::vector<uint16_t>{4, 4, 4, 4}));
}

TEST_F(Vok8Control, TheGuardedPathRefusesOtherCommandsWithoutConnecting) {
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  // Command 3 works on the control port but is refused here; 9, 100 and 104 lie just outside the
  // accepted 10 and 101 to 103.
  for (const int32_t command : {3, 0, 9, 100, 104}) {
    EXPECT_EQ(Control(AddressName(), command, 0, kGuard).result, -2900) << command;
  }
  EXPECT_TRUE(State().controlLog.empty());
  EXPECT_TRUE(State().commandLog.empty());
}

TEST_F(Vok8Control, StartPrintWritesThePrintersAnswer) {
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  // The expected answer counts the new print: 299 + 1 = 300, which is 0x12C, written as eight
  // upper-case hex digits without a line end.
  simulator_.Update([](printer_sim::PrinterState& s) { s.printsStarted = 299; });
  const Outcome outcome = Control(AddressName(), 10, 0, kGuard);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.output, "0000012C");
  // Kept in a local so that begin and end come from the same snapshot. Counting the matches leaves
  // room for other commands in the log while still demanding exactly one start request.
  const auto log = State().commandLog;
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const auto& received) {
                            return received.command.code == kStartPrintCode &&
                                   received.command.data == std::vector<uint8_t>{'V', 'O', 'K', 'L', 0, 0, 0, 0};
                          }),
            1);
}

TEST_F(Vok8Control, PlatenAndPushButtonCommandsCarryTheValue) {
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  // Each row pairs a command with the request code its setting is stored under and the full
  // payload. The value is the first byte; for 101 the second byte is 1, and the rest are zero.
  const struct {
    int32_t command;
    uint16_t request;
    std::vector<uint8_t> payload;
  } cases[] = {
      {101, 0xA0, {5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {102, 0xA1, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {103, 0xA2, {2, 0, 0, 0, 0, 0, 0, 0}},
  };
  // Matched to the rows above by index, so both lists must keep the same order.
  const int32_t values[] = {5, 3, 2};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Outcome outcome = Control(AddressName(), cases[i].command, values[i], kGuard);
    EXPECT_EQ(outcome.result, 0) << cases[i].command;
    EXPECT_EQ(outcome.output, "") << cases[i].command;
    EXPECT_EQ(State().storedSettings[cases[i].request], cases[i].payload) << cases[i].command;
  }
  EXPECT_TRUE(State().controlLog.empty());
}

TEST_F(Vok8Control, GuardedPathFailures) {
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  // The .invalid domain is reserved and never resolves, so this call fails before any printer is
  // reached.
  EXPECT_EQ(Control(u"nothing.invalid", 10, 0, kGuard).result, -2901);
  simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {1}; });
  EXPECT_EQ(Control(AddressName(), 101, 4, kGuard).result, -2904);
  // The start-print command reports a refusal as -2902, where the platen command above gives
  // -2904, and writes no partial answer.
  simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {5}; });
  const Outcome failed = Control(AddressName(), 10, 0, kGuard);
  EXPECT_EQ(failed.result, -2902);
  EXPECT_EQ(failed.output, "");
}

// The guard word is never shown: no output of any path carries it.
TEST_F(Vok8Control, TheGuardWordNeverAppearsInOutput) {
  SetGuardWord({0xE5, 0xC3, 0x17, 0x5A});
  std::string all;
  for (const int32_t command : {3, 10, 101, 102, 103}) all += Control(AddressName(), command, 1, kGuard).output;
  // A guard of 0 does not match the stored word, so this call adds the control port's output to
  // that of the guarded calls.
  all += Control(AddressName(), 3, 1, 0).output;
  for (const char* text : {"5A17C3E5", "5a17c3e5", "1511441381"}) EXPECT_EQ(all.find(text), std::string::npos);
}

}  // namespace
}  // namespace vok8api_test
