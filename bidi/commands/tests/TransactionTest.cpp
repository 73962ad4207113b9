/*
 * Checks how whole transactions end: in an Error with a known code, or in a returned result. The
 * parameterized suite drives a fake connector whose shared state is arranged before the call and
 * counted after it. The simulator suite changes the printer's state between calls and looks at how
 * result codes and reply lengths are handled.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../../tests/support/FakeTransport.h"
#include "../../tests/support/SimulatedPrinter.h"
#include "commands/FixedTransactions.h"
#include "communications/Error.h"
#include "communications/TransportExceptions.h"

namespace ZubBidi {
namespace {

using fakes::FakeConnectorState;
using fakes::FakePrinter;

struct FailureCase {
  const char* name;
  std::function<void(FakeConnectorState&)> arrange;
  std::function<void(const Printer&)> run;
  int32_t code;
};

class TransactionFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Whatever fails, the one connector of the transaction is released exactly once.
TEST_P(TransactionFailureTest, ReleasesTheConnectorOnce) {
  const FailureCase& c = GetParam();
  // Shared with the printer, so that the count of destroyed connectors can still be read after the
  // connector itself is gone.
  auto state = std::make_shared<FakeConnectorState>();
  c.arrange(*state);
  FakePrinter printer(state);
  try {
    c.run(printer);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), c.code);
  }
  // The count is 1 even for the refused null job, so the connector is created before that refusal.
  EXPECT_EQ(printer.connectorsCreated, 1);
  EXPECT_EQ(state->destroyed, 1);
}

void Maintenance(const Printer& p) { PerformIsMaintenanceModeAcceptable(p); }

INSTANTIATE_TEST_SUITE_P(
    Paths, TransactionFailureTest,
    ::testing::Values(
        FailureCase{"BuilderRefuses", [](FakeConnectorState&) {},
                    [](const Printer& p) { PerformStartPrint(p, StartPrintParams{nullptr, 4}); },
                    error_code::kInvalidArgument},
        FailureCase{"NotAvailable", [](FakeConnectorState& s) { s.available = false; }, Maintenance,
                    error_code::kNotReachable},
        FailureCase{"TimesOut",
                    [](FakeConnectorState& s) {
                      s.openError = std::make_exception_ptr(communications::TimeoutException());
                    },
                    Maintenance, error_code::kTimeout},
        FailureCase{"StreamEndsEarly", [](FakeConnectorState& s) { s.streams.push_back(fakes::ScriptOf({})); },
                    Maintenance, error_code::kUnexpectedReply}),
    [](const auto& info) { return std::string(info.param.name); });

class TransactionSimulatorTest : public testing::SimulatedPrinter {};

TEST_F(TransactionSimulatorTest, NonZeroResultCodeIsReturnedNotThrown) {
  // 258 is 0x102 and does not fit one byte, so a result code cut to its low byte would show as 2.
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 258; });
  EXPECT_EQ(PerformIsMaintenanceModeAcceptable(*printer_), 258);
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 0; });
  EXPECT_EQ(PerformIsMaintenanceModeAcceptable(*printer_), 0);
}

TEST_F(TransactionSimulatorTest, StartPrintReplyNeedsSixteenBytes) {
  const uint8_t job[4] = {1, 2, 3, 4};
  // Bytes 0 to 3 are the result 0 and bytes 4 to 7 give 7; the last eight only fill the reply to
  // its minimum of sixteen.
  simulator_.Update([](printer_sim::PrinterState& s) { s.presetReplies[0x89] = {0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}; });
  EXPECT_EQ(PerformStartPrint(*printer_, StartPrintParams{job, sizeof job}), (StartPrintReply{0, 7}));
  // Dropping the last byte leaves both values intact, so only the length can cause the refusal.
  simulator_.Update([](printer_sim::PrinterState& s) { s.presetReplies[0x89].resize(15); });
  try {
    PerformStartPrint(*printer_, StartPrintParams{job, sizeof job});
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), error_code::kUnexpectedReply);
  }
}

}  // namespace
}  // namespace ZubBidi
