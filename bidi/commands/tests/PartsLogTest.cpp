/*
 * Checks how a parts log reply that arrives in pieces is split into a 36-byte header and the log
 * bytes after it, and how the request for such a log is built. Header makes reply bytes, Feed
 * passes them to a PartsLogCollector in chosen sizes followed by the end mark, and Recorder notes
 * what the collector hands on to its sink. The collector's header is read only after the end mark,
 * since that is when a partial header is judged. The remaining tests cover header parsing, its
 * JSON form, and start times as printer seconds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands/PartsLog.h"
#include "communications/Error.h"
#include "status/PrinterTime.h"

namespace ZubBidi {
namespace {

using Bytes = std::vector<uint8_t>;

// Lays out 36 bytes: a 4-byte result, 18 for the digits, 2 filler bytes and 12 for the serial
// number. The copies are unchecked, so digits may have at most 18 characters and serial at most
// 12. The filler is 0xEE and not zero, so a parser that runs past a full 18-digit field picks up
// visible garbage.
Bytes Header(uint32_t result, const std::string& digits, const std::string& serial) {
  Bytes b;
  AppendBE32(b, result);
  Bytes d(18, 0), s(12, 0);
  std::copy(digits.begin(), digits.end(), d.begin());
  std::copy(serial.begin(), serial.end(), s.begin());
  b.insert(b.end(), d.begin(), d.end());
  b.insert(b.end(), 2, 0xEE);
  b.insert(b.end(), s.begin(), s.end());
  return b;
}

// What the sink saw: the size of every call, -1 for the end mark.
struct Recorder {
  std::vector<long> calls;
  Bytes bytes;
  PartsLogSink Sink() {
    // The returned function keeps a pointer to this recorder, so the recorder has to outlive the
    // collector's calls; the tests declare it first for that reason.
    return [this](const uint8_t* data, size_t size) {
      calls.push_back(data ? static_cast<long>(size) : -1);
      if (data) bytes.insert(bytes.end(), data, data + size);
      return false;  // ignored by the collector
    };
  }
};

// Feeds `reply` as one reply command of the kind, cut at the given sizes, then its end mark.
void Feed(PartsLogCollector& collector, const Bytes& reply, const std::vector<size_t>& pieces) {
  size_t at = 0;
  for (size_t n : pieces) {
    // A piece with a foreign code must be skipped without disturbing the header bytes gathered so
    // far.
    collector.Accept(0x30, reply.data(), 1);  // another code between the pieces
    collector.Accept(kPartsLogKind, reply.data() + at, n);
    at += n;
  }
  collector.Accept(kPartsLogKind, nullptr, 0);
}

TEST(PartsLogCollectorTest, SplitsHeaderFromLogBytes) {
  const std::string digits(18, '7');
  Bytes reply = Header(0, digits, "ABC");
  for (int i = 0; i < 4964; ++i) reply.push_back(static_cast<uint8_t>(i));
  Recorder recorder;
  PartsLogCollector collector(kPartsLogKind, recorder.Sink());
  // The pieces add up to 5000 bytes, 36 of header and 4964 of log. The first piece loses the
  // header, so the sink gets 1024 - 36 = 988 bytes, and the later pieces pass through at their own
  // size.
  Feed(collector, reply, {1024, 1024, 1024, 1024, 904});
  EXPECT_EQ(recorder.calls, (std::vector<long>{988, 1024, 1024, 1024, 904, -1}));
  EXPECT_EQ(recorder.bytes, Bytes(reply.begin() + 36, reply.end()));
  EXPECT_EQ(collector.Header().log_size, 4964u);
  EXPECT_EQ(collector.Header().digits_18_code, digits);
  EXPECT_EQ(collector.Header().serial_number, "ABC");
}

TEST(PartsLogCollectorTest, HeaderCompletesInsideALaterPiece) {
  Bytes reply = Header(0, "1", "");
  reply.resize(50, 0x55);
  Recorder recorder;
  PartsLogCollector collector(kPartsLogKind, recorder.Sink());
  // After 10 bytes the header still lacks 26. The second piece supplies them, and its remaining 40
  // - 26 = 14 bytes are the first the sink sees.
  Feed(collector, reply, {10, 40});
  EXPECT_EQ(recorder.calls, (std::vector<long>{14, -1}));
  EXPECT_EQ(collector.Header().serial_number, "");
}

struct ShortReplyCase {
  const char* name;
  Bytes reply;
  int32_t expectedError;  // 0: no error inside the collector
  int32_t resultCode;
  std::vector<long> sinkCalls;
};

class PartsLogShortReplyTest : public ::testing::TestWithParam<ShortReplyCase> {};

TEST_P(PartsLogShortReplyTest, EndMarkJudgesThePartialHeader) {
  const ShortReplyCase& c = GetParam();
  Recorder recorder;
  PartsLogCollector collector(kPartsLogKind, recorder.Sink());
  try {
    Feed(collector, c.reply, {c.reply.size()});
    EXPECT_EQ(c.expectedError, 0);
    EXPECT_EQ(collector.Header().result_code, c.resultCode);
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), c.expectedError);
  }
  // Checked after the try block so that it also covers the cases that throw: a failed reply must
  // not have reached the sink.
  EXPECT_EQ(recorder.calls, c.sinkCalls);
}

Bytes Refused() {
  // A non-zero result with a complete header and 64 bytes behind it. Those bytes are not log data
  // and must stay away from the sink, as must the end mark.
  Bytes b = Header(5, "9", "S");
  b.resize(100, 1);
  return b;
}

// A non-zero result code is enough by itself, so four bytes ending in 5 are accepted. With result
// 0 the whole header is needed, so 20 zero bytes fail, and three bytes cannot even hold the code.
// A bare header is an empty log: the sink gets just the end mark.
INSTANTIATE_TEST_SUITE_P(
    Replies, PartsLogShortReplyTest,
    ::testing::Values(ShortReplyCase{"HeaderOnly", Header(0, "1", "2"), 0, 0, {-1}},
                      ShortReplyCase{"ResultCodeOnly", {0, 0, 0, 5}, 0, 5, {}},
                      ShortReplyCase{"RefusedWithBody", Refused(), 0, 5, {}},
                      ShortReplyCase{"ThreeBytes", {0, 0, 0}, error_code::kUnexpectedReply, 0, {}},
                      ShortReplyCase{"TwentyBytesOk", Bytes(20, 0), error_code::kUnexpectedReply, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PartsLogHeaderTest, TextsStopAtNulOrFieldEnd) {
  Bytes b = Header(0, std::string(18, 'D'), "");
  const PartsLogHeader h = ParsePartsLogHeader(b.data(), b.size());
  EXPECT_EQ(h.digits_18_code, std::string(18, 'D'));
  EXPECT_EQ(h.serial_number, "");
  nlohmann::json j;
  // The result code, 0 here, is left out of the JSON; the log size and the two texts remain.
  PartsLogHeaderToJson(j, PartsLogHeader{0, 1000, "d", "s"});
  EXPECT_EQ(j, (nlohmann::json{{"log_size", 1000}, {"digits_18_code", "d"}, {"serial_number", "s"}}));
}

TEST(PartsLogRequestTest, StartTimeIsPrinterSecondsTruncatedTowardZero) {
  using namespace std::chrono;
  const auto epoch = system_clock::time_point(kPrinterEpoch);
  struct Case {
    system_clock::time_point start;
    // Seconds are signed and big-endian, so one second before the epoch is FF FF FF FF. Truncation
    // toward zero turns -0.9 s into 0 and -1.5 s into -1, where rounding down would give -1 and
    // -2.
    Bytes seconds;
  } cases[] = {{epoch, {0, 0, 0, 0}},
               {epoch + seconds(1), {0, 0, 0, 1}},
               {epoch - seconds(1), {0xFF, 0xFF, 0xFF, 0xFF}},
               {epoch - milliseconds(900), {0, 0, 0, 0}},
               {epoch - milliseconds(1500), {0xFF, 0xFF, 0xFF, 0xFF}}};
  for (const Case& c : cases) {
    const Request request = MakeFetchPartsLogRequest(0x1234, c.start, 0x01020304);
    ASSERT_EQ(request.commands.size(), 1u);
    EXPECT_EQ(request.transaction_id, 0x1234u);
    EXPECT_EQ(request.trailer_transaction_id, 0x1234u);
    EXPECT_EQ(request.commands[0].command.code, kFetchPartsLogCommand);
    EXPECT_TRUE(request.commands[0].reply_expected);
    Bytes expected = c.seconds;
    // The builder's third argument, 0x01020304, follows the start time as four big-endian bytes.
    expected.insert(expected.end(), {1, 2, 3, 4});
    EXPECT_EQ(request.commands[0].command.data, expected);
  }
  const ControlPacket packet = MakePartsLogRangeCommand(-1, 7);
  EXPECT_EQ(packet.code, kPartsLogRangeControlCode);
  EXPECT_EQ(packet.payload, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 7}));
}

}  // namespace
}  // namespace ZubBidi
