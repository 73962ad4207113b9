// The adjustment exports through a spooler printer at the simulator. The payloads the printer
// receives are written out from the exports' argument orders and the commands' wire layout:
// firing 0x2E {resolution, ink group (0 colour, 1 white), reset, four values (colour: black,
// magenta, cyan, yellow; white: 1, 4, 3, 2), 0}; white/colour alignment 0x3F {resolution, reset,
// tate, yoko, 0...}; round-trip correction 0x6D {reset, rvs, fwd, 0...}; belt pitch 0x72 {four
// values, 0...}; V-rating 0x48 {type, rating} as two big-endian 32-bit words.
#include <gtest/gtest.h>

#include <functional>

#include "DuviduApi.h"
#include "VokProOnSimulator.h"

namespace printerquery_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Sent = std::vector<std::pair<uint16_t, Bytes>>;

struct AdjustmentCase {
  const char* label;
  std::function<int32_t(const char16_t*)> call;
  int32_t openCode;
  Sent sent;
};

const AdjustmentCase kCases[] = {
    {"VRating", [](auto p) { return DuviduVRating(p, 1, 17); }, -5501, {{0x48, {0, 0, 0, 1, 0, 0, 0, 17}}}},
    {"VRating8Bit", [](auto p) { return DuviduVRating(p, 0x100, 0x111); }, -5501, {{0x48, {0, 0, 0, 0, 0, 0, 0, 17}}}},
    {"ResetFiringWhite", [](auto p) { return DuviduResetFiringAdjust(p, 1); }, -5503, {{0x2E, {1, 1, 1, 0, 0, 0, 0, 0}}}},
    {"ResetFiringColour", [](auto p) { return DuviduResetFiringAdjust(p, 0); }, -5503, {{0x2E, {1, 0, 1, 0, 0, 0, 0, 0}}}},
    // White firing (1, 10, 0, 0, 0): white head 1 leads the values.
    {"FiringWhite", [](auto p) { return DuviduFiringAdjust(p, 1, 5); }, -5505, {{0x2E, {1, 1, 0, 10, 0, 0, 0, 0}}}},
    // Colour firing (1, 0, 0, 0, 10): the fourth value is black, which leads on the wire.
    {"FiringColour", [](auto p) { return DuviduFiringAdjust(p, 2, 5); }, -5505, {{0x2E, {1, 0, 0, 10, 0, 0, 0, 0}}}},
    {"FiringNegative", [](auto p) { return DuviduFiringAdjust(p, 1, -3); }, -5505, {{0x2E, {1, 1, 0, 0xFA, 0, 0, 0, 0}}}},
    {"ResetPlaten", [](auto p) { return DuviduResetPlatenAdjust(p); }, -5507, {{0x6D, {1, 0, 0, 0, 0, 0, 0, 0}}}},
    // (a, b) goes out as (b, a).
    {"Platen", [](auto p) { return DuviduPlatenAdjust(p, 7, 9); }, -5509, {{0x6D, {0, 9, 7, 0, 0, 0, 0, 0}}}},
    {"Platen2", [](auto p) { return DuviduPlatenAdjust2(p, 1, 2, 3, 0x104); }, -5511, {{0x72, {1, 2, 3, 4, 0, 0, 0, 0}}}},
    {"ResetWhiteColour", [](auto p) { return DuviduResetWhiteColorAdjust(p); }, -5513,
     {{0x3F, {1, 1, 0, 0, 0, 0, 0, 0}}, {0x3F, {0, 1, 0, 0, 0, 0, 0, 0}}}},
    // (1, 2a, 2b), then (0, a, b).
    {"WhiteColour", [](auto p) { return DuviduWhiteColorAdjust(p, 3, 4); }, -5515,
     {{0x3F, {1, 0, 6, 8, 0, 0, 0, 0}}, {0x3F, {0, 0, 3, 4, 0, 0, 0, 0}}}},
};

class Adjustments : public VokProOnSimulator {
 protected:
  // The commands after the opening command of each request job.
  Sent Received() const {
    Sent sent;
    for (const auto& received : simulator_.Snapshot().commandLog) {
      if (received.command.code != 0x16) sent.emplace_back(received.command.code, received.command.data);
    }
    return sent;
  }
  void ClearLog() {
    simulator_.Update([](printer_sim::PrinterState& s) { s.commandLog.clear(); });
  }
};

TEST_F(Adjustments, EachExportSendsItsPayloads) {
  for (const AdjustmentCase& c : kCases) {
    SCOPED_TRACE(c.label);
    ClearLog();
    EXPECT_EQ(c.call(u"press.invalid"), 0);
    EXPECT_EQ(Received(), c.sent);
  }
}

TEST_F(Adjustments, ARefusalGivesTheCommandCodeAndStopsTheExport) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 6; });
  for (const AdjustmentCase& c : kCases) {
    SCOPED_TRACE(c.label);
    ClearLog();
    EXPECT_EQ(c.call(u"press.invalid"), c.openCode - 1);
    // The first refused call ends it.
    EXPECT_EQ(Received(), Sent(c.sent.begin(), c.sent.begin() + 1));
  }
}

TEST_F(Adjustments, PrintersThatCannotBeOpenedGiveTheOpenCodeUnsent) {
  const std::u16string longName = std::u16string(292, u'p') + u".invalid";
  config_.WriteFile("printers.conf", "[" + std::string(292, 'p') + ".invalid]\ndriver = Quorvel Vok pro\nport = socket://" +
                                         simulator_.Address().ToText() + ":9100\n");
  for (const AdjustmentCase& c : kCases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.call(u"nothing.invalid"), c.openCode);
    EXPECT_EQ(c.call(longName.c_str()), c.openCode);
    EXPECT_EQ(c.call(nullptr), c.openCode);
    // A printer's address is no spooler name.
    EXPECT_EQ(c.call(AddressName().c_str()), c.openCode);
  }
  EXPECT_TRUE(Received().empty());
}

}  // namespace
}  // namespace printerquery_test
