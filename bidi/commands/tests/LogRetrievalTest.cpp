/*
 * Exercises both log fetches against a simulated printer. Each test first puts the log into the
 * simulator's state, then runs the fetch with a sink that records what it receives, and in most
 * cases reads the simulator's command log to see what was sent. The printer log comes as numbered
 * packets that are sorted before delivery. The parts log streams its body to the sink and returns
 * its header as JSON text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../../tests/support/SimulatedPrinter.h"
#include "commands/LogRetrieval.h"
#include "communications/Error.h"
#include "status/PrinterTime.h"

namespace ZubBidi {
namespace {

using printer_sim::SimLogPacket;

SimLogPacket Packet(uint32_t sequence, bool last = false) {
  const std::string text = "log" + std::to_string(sequence) + ";";
  return SimLogPacket{sequence, last, {text.begin(), text.end()}};
}

struct FetchLogCase {
  const char* name;
  std::vector<SimLogPacket> first;
  std::vector<SimLogPacket> later;  // a second reply message
  // When set, the sink returns false from its first call on.
  bool sinkStops;
  std::string seen;
  // The code of the Error expected from the fetch, or 0 when it should return normally.
  int32_t error;
};

class FetchLogTest : public testing::SimulatedPrinter, public ::testing::WithParamInterface<FetchLogCase> {};

TEST_P(FetchLogTest, StreamsThePacketsOfTheFirstMessageInOrder) {
  const FetchLogCase& c = GetParam();
  simulator_.Update([&](printer_sim::PrinterState& s) {
    s.printerLog = c.first;
    s.printerLogLater = c.later;
  });
  std::string seen;
  int32_t error = 0;
  try {
    FetchLog(*printer_, [&](const uint8_t* data, size_t size) {
      seen.append(reinterpret_cast<const char*>(data), size);
      return !c.sinkStops;
    });
  } catch (const Error& e) {
    error = e.code();
  }
  // Checked for failing cases too: what was delivered before the error stays with the sink, so a
  // caller can hold a partial log.
  EXPECT_EQ(seen, c.seen);
  EXPECT_EQ(error, c.error);
  const auto log = simulator_.Snapshot().commandLog;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].command.code, kFetchLogCommand);
  // One command per fetch, even when the log is incomplete, with eight zero bytes as its data.
  EXPECT_EQ(log[0].command.data, std::vector<uint8_t>(8, 0));
}

// In LastInSecondMessage no sequence number is missing, yet the fetch fails, because only packets
// of the first message count. SinkStops ends without an error although the last packet was never
// delivered.
INSTANTIATE_TEST_SUITE_P(
    Logs, FetchLogTest,
    ::testing::Values(
        FetchLogCase{"OutOfOrder", {Packet(1), Packet(0), Packet(2, true)}, {}, false, "log0;log1;log2;", 0},
        FetchLogCase{"SinkStops", {Packet(0), Packet(1), Packet(2, true)}, {}, true, "log0;", 0},
        FetchLogCase{"Gap", {Packet(0), Packet(2, true)}, {}, false, "log0;", error_code::kUnexpectedReply},
        FetchLogCase{"LastInSecondMessage", {Packet(0), Packet(1)}, {Packet(2, true)}, false, "log0;log1;",
                     error_code::kUnexpectedReply}),
    [](const auto& info) { return std::string(info.param.name); });

class FetchPartsLogTest : public testing::SimulatedPrinter {
 protected:
  // The size of each sink call in order, with -1 for a call with null data, the mark that ends a
  // reply command.
  std::vector<long> calls;
  std::string body;
  std::string Fetch(uint32_t kind) {
    return FetchPartsLogGeneric(*printer_, kind, kPrinterEpoch + std::chrono::seconds(3),
                                42, [this](const uint8_t* data, size_t size) {
                                  calls.push_back(data ? static_cast<long>(size) : -1);
                                  if (data) body.append(reinterpret_cast<const char*>(data), size);
                                  // The parts log carries on regardless of this false, unlike the
                                  // printer log, where false ends delivery.
                                  return false;
                                });
  }
};

TEST_F(FetchPartsLogTest, BodyStreamsToTheSinkAndHeaderComesBackAsJson) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.partsLog.body.assign(1000, 'b');
    s.partsLog.pieceSize = 300;
    s.serialNumber = "SER1";
    s.digits18Code = "123456789012345678";
  });
  EXPECT_EQ(Fetch(kPartsLogKind), R"({"digits_18_code":"123456789012345678","log_size":1000,"serial_number":"SER1"})");
  // With pieces of 300 bytes, the first leaves 300 - 36 = 264 for the body; 264 + 300 + 300 + 136
  // = 1000.
  EXPECT_EQ(body, std::string(1000, 'b'));
  // The header takes 36 bytes of the first reply command; every reply command ends with a mark.
  EXPECT_EQ(calls, (std::vector<long>{264, -1, 300, -1, 300, -1, 136, -1}));
  const auto log = simulator_.Snapshot().commandLog;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].command.code, kFetchPartsLogCommand);
  // Two big-endian words: the time as seconds since the printer's epoch, then the number 42 passed
  // by Fetch.
  EXPECT_EQ(log[0].command.data, (std::vector<uint8_t>{0, 0, 0, 3, 0, 0, 0, 42}));
}

TEST_F(FetchPartsLogTest, ResultCodeIsRaisedAndNothingReachesTheSink) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.partsLog.resultCode = 5;
    s.partsLog.body.assign(100, 'x');
  });
  try {
    Fetch(kPartsLogKind);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), 5);
  }
  // The result code is checked before any delivery, so not even an end mark is sent.
  EXPECT_TRUE(calls.empty());
}

// A reply of another kind is ignored instead of raising an error, and the JSON keeps its keys with
// empty values. The second fetch asks for the kind the simulator does send, so it gets the
// simulator's preset serial number and code.
TEST_F(FetchPartsLogTest, NoReplyOfTheKindGivesAnEmptyHeader) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.partsLog.replyCode = kPartsLogForVok8Kind; });
  EXPECT_EQ(Fetch(kPartsLogKind), R"({"digits_18_code":"","log_size":0,"serial_number":""})");
  EXPECT_EQ(Fetch(kPartsLogForVok8Kind),
            R"({"digits_18_code":"000000000000000001","log_size":0,"serial_number":"SIM0000001"})");
}

}  // namespace
}  // namespace ZubBidi
