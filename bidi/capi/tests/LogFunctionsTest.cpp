// The log functions of the C interface against the simulator: what the callback receives, in what
// order, what the parts-log request carries for a given start, and the error record.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/SimulatedPrinter.h"
#include "zubbidi.h"

namespace {

using Bytes = std::vector<uint8_t>;
using printer_sim::SimLogPacket;

// What a callback saw: each call's size (-1 for a null pointer) and the bytes joined.
struct Recorder {
  std::vector<long> calls;
  std::string bytes;
  // Returned from each call of Record. False makes zubbidi_fetch_log stop, while the parts-log
  // functions carry on regardless, and tests of both kinds depend on this switch.
  bool answer = true;

  static bool Record(void* user, const uint8_t* data, size_t size) {
    // The user pointer comes back as it was given to the fetch function, so each test has to pass
    // the address of a Recorder that outlives the call.
    auto* self = static_cast<Recorder*>(user);
    // A null pointer is logged as -1 rather than as its size, which keeps an end mark distinct
    // from an empty piece of data.
    self->calls.push_back(data ? static_cast<long>(size) : -1);
    if (data) self->bytes.append(reinterpret_cast<const char*>(data), size);
    return self->answer;
  }
};

// Makes a packet whose text names its sequence number: Packet(2) holds "log2;". With one-digit
// numbers the text is 5 bytes long, which is where the fives in the expected calls come from.
SimLogPacket Packet(uint32_t sequence, bool last = false) {
  const std::string text = "log" + std::to_string(sequence) + ";";
  return SimLogPacket{sequence, last, {text.begin(), text.end()}};
}

// Takes over the string returned by a fetch function: copies it, then releases it with the
// library's own function. A null result, the failure value of the parts-log functions, becomes
// "<null>". The argument must not be used afterwards.
std::string TextOf(char* text) {
  std::string copy = text ? text : "<null>";
  zubbidi_free_string(text);
  return copy;
}

class CApiLogs : public ZubBidi::testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    // The base class goes first because the open call below needs the simulator's address.
    SimulatedPrinter::SetUp();
    zubbidi_error_tag error{};
    handle_ = zubbidi_open_network_printer(AddressText().c_str(), &error);
    // A fatal failure here makes GoogleTest skip the test body, so the tests can use handle_
    // without checking it. TearDown still runs, then with a null handle.
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    // The handle is closed before the base class takes down its part, the reverse of SetUp.
    zubbidi_close_printer(handle_);
    SimulatedPrinter::TearDown();
  }

  // The commands the simulator has logged, in order. Opening the handle in SetUp adds none: the
  // tests below compare this list with their own requests alone.
  std::vector<printer_sim::SimCommand> Received() const {
    std::vector<printer_sim::SimCommand> commands;
    for (const auto& received : simulator_.Snapshot().commandLog) commands.push_back(received.command);
    return commands;
  }

  zubbidi_printer_tag* handle_ = nullptr;
};

// One run of zubbidi_fetch_log: the packets given to the simulator, the callback's answer, then
// the expected callback sizes, joined bytes and error code.
struct PrinterLogCase {
  const char* name;
  std::vector<SimLogPacket> packets;
  bool answer;
  std::vector<long> calls;
  std::string bytes;
  int32_t code;
};

void PrintTo(const PrinterLogCase& c, std::ostream* os) { *os << c.name; }

class CApiPrinterLog : public CApiLogs, public ::testing::WithParamInterface<PrinterLogCase> {};

// Three outcomes are covered. Packets stored as 2, 0, 1 arrive as log0, log1, log2. An answer of
// false ends the calls after the first packet and is no error. When number 2 is missing before the
// last packet 3, the callback still gets 0 and 1, and only then does the call end with 1006.
TEST_P(CApiPrinterLog, PayloadsReachTheCallbackInSequenceOrder) {
  const PrinterLogCase& c = GetParam();
  simulator_.Update([&](printer_sim::PrinterState& s) { s.printerLog = c.packets; });
  Recorder recorder;
  recorder.answer = c.answer;
  // Filled in beforehand, so that a code of 0 and a null message prove the call wrote the record.
  zubbidi_error_tag error{77, "earlier"};
  zubbidi_fetch_log(handle_, &Recorder::Record, &recorder, &error);
  EXPECT_EQ(recorder.calls, c.calls);
  EXPECT_EQ(recorder.bytes, c.bytes);
  EXPECT_EQ(error.code, c.code);
  EXPECT_EQ(error.message, nullptr);
  // One request is sent whatever the outcome: neither a gap nor an early stop leads to a second
  // command.
  EXPECT_EQ(Received(), (std::vector<printer_sim::SimCommand>{{0x23, Bytes(8, 0)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Logs, CApiPrinterLog,
    ::testing::Values(
        PrinterLogCase{"OutOfOrder", {Packet(2, true), Packet(0), Packet(1)}, true, {5, 5, 5}, "log0;log1;log2;", 0},
        PrinterLogCase{"StopsAtFirst", {Packet(0), Packet(1), Packet(2, true)}, false, {5}, "log0;", 0},
        PrinterLogCase{"Gap", {Packet(0), Packet(1), Packet(3, true)}, true, {5, 5}, "log0;log1;", 1006}),
    [](const auto& info) { return std::string(info.param.name); });

using PartsLogFunction = char* (*)(zubbidi_printer_tag*, int64_t, uint32_t, zubbidi_log_callback, void*,
                                   zubbidi_error_tag*);

// The log body is left at the simulator's default here, and the request asks for 16 bytes. The
// log_size of 0 therefore reports what came back, not what was asked for.
TEST_F(CApiLogs, PartsLogHeaderOnlyGivesOneEndMarkAndSizeZero) {
  Recorder recorder;
  zubbidi_error_tag error{};
  const std::string text = TextOf(zubbidi_fetch_parts_log(handle_, 946684800, 16, &Recorder::Record, &recorder, &error));
  EXPECT_EQ(error.code, 0);
  // The whole text is compared, so the order of the keys and the absence of spaces are part of the
  // expectation.
  EXPECT_EQ(text, R"({"digits_18_code":"000000000000000001","log_size":0,"serial_number":"SIM0000001"})");
  EXPECT_EQ(recorder.calls, (std::vector<long>{-1}));
  // 2000-01-01 00:00:00 UTC is the printer's time 0.
  EXPECT_EQ(Received(), (std::vector<printer_sim::SimCommand>{{0x97, {0, 0, 0, 0, 0, 0, 0, 16}}}));
}

// Unlike the printer log, the parts log ignores the callback's answer.
TEST_F(CApiLogs, PartsLogCallbackReturningFalseStillGetsEveryPiece) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.partsLog.body.assign(500, 'p');
    // With a body of 500 and pieces of 300, the first piece carries 264 log bytes, the other 36
    // being the header's, and the second carries the remaining 500 - 264 = 236. Each piece is
    // followed by a null call, so a callback must not take the first null as the end of the log.
    s.partsLog.pieceSize = 300;
  });
  Recorder recorder;
  recorder.answer = false;
  zubbidi_error_tag error{};
  const std::string text = TextOf(zubbidi_fetch_parts_log(handle_, 946684801, 500, &Recorder::Record, &recorder, &error));
  EXPECT_EQ(error.code, 0);
  EXPECT_NE(text.find(R"("log_size":500)"), std::string::npos) << text;
  EXPECT_EQ(recorder.calls, (std::vector<long>{264, -1, 236, -1}));
  EXPECT_EQ(recorder.bytes, std::string(500, 'p'));
}

TEST_F(CApiLogs, PartsLogResultCodeIsTheErrorAndNothingReachesTheCallback) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.partsLog.resultCode = 7;
    // A body is present, so the empty list of calls below shows that it was held back because of
    // the result code and not because there was nothing to pass on.
    s.partsLog.body.assign(100, 'x');
  });
  Recorder recorder;
  zubbidi_error_tag error{};
  // On failure the result is null, so there is no string to free.
  EXPECT_EQ(zubbidi_fetch_parts_log(handle_, 946684800, 16, &Recorder::Record, &recorder, &error), nullptr);
  EXPECT_EQ(error.code, 7);
  EXPECT_EQ(error.message, nullptr);
  EXPECT_TRUE(recorder.calls.empty());
}

// The Vok8 parts log and its second name are one function: same request, calls and text.
TEST_F(CApiLogs, Vok8PartsLogAndItsCommonNameGiveTheSameResult) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.partsLog.replyCode = 0x70;
    s.partsLog.body.assign(700, 'v');
    s.partsLog.pieceSize = 256;
  });
  // Sized in advance because the address of each element goes to the library as the user pointer;
  // growing the vector could move the elements.
  std::vector<Recorder> recorders(2);
  std::vector<std::string> texts;
  // Storing both in one array of function pointers also makes the compiler check that their
  // signatures agree.
  const PartsLogFunction functions[] = {&zubbidi_fetch_parts_log_vok8, &zubbidi_fetch_parts_log_common};
  for (size_t i = 0; i < 2; ++i) {
    zubbidi_error_tag error{};
    texts.push_back(TextOf(functions[i](handle_, 946684800 + 86400, 700, &Recorder::Record, &recorders[i], &error)));
    EXPECT_EQ(error.code, 0);
  }
  EXPECT_NE(texts[0].find(R"("log_size":700)"), std::string::npos) << texts[0];
  // The texts are compared with each other, and only log_size is checked by value. The exact split
  // into pieces is likewise left open: the two runs just have to match.
  EXPECT_EQ(texts[0], texts[1]);
  EXPECT_EQ(recorders[0].calls, recorders[1].calls);
  EXPECT_EQ(recorders[0].bytes, std::string(700, 'v'));
  EXPECT_EQ(recorders[1].bytes, recorders[0].bytes);
  const auto received = Received();
  ASSERT_EQ(received.size(), 2u);
  // The start is 86400 seconds, one day, or 0x00015180, and the size is 700, or 0x02BC. Both go
  // out as four bytes with the highest first.
  EXPECT_EQ(received[0], (printer_sim::SimCommand{0x97, {0x00, 0x01, 0x51, 0x80, 0x00, 0x00, 0x02, 0xBC}}));
  EXPECT_EQ(received[1], received[0]);
}

// The start field is the low 32 bits of since - 946684800 for every since, the extremes included
// (the build's sanitizers catch an overflow on the way).
TEST_F(CApiLogs, PartsLogStartIsTheLow32BitsOfSecondsSince2000) {
  // One second before 2000 gives -1, all bits set. Since 0 gives -946684800, whose low 32 bits are
  // 0xC792BC80. The smallest int64_t gives the same bytes because its own low 32 bits are zero,
  // and it is the case where a plain signed subtraction would overflow.
  struct Case {
    int64_t since;
    Bytes start;
  } cases[] = {{946684799, {0xFF, 0xFF, 0xFF, 0xFF}},
               {0, {0xC7, 0x92, 0xBC, 0x80}},
               {std::numeric_limits<int64_t>::max(), {0xC7, 0x92, 0xBC, 0x7F}},
               {std::numeric_limits<int64_t>::min(), {0xC7, 0x92, 0xBC, 0x80}}};
  for (const Case& c : cases) {
    Recorder recorder;
    zubbidi_error_tag error{};
    // The text itself is not checked; TextOf is called to free it.
    TextOf(zubbidi_fetch_parts_log(handle_, c.since, 1, &Recorder::Record, &recorder, &error));
    EXPECT_EQ(error.code, 0) << c.since;
  }
  const auto received = Received();
  // Has to hold before the loop, which uses one index for both lists.
  ASSERT_EQ(received.size(), std::size(cases));
  for (size_t i = 0; i < received.size(); ++i) {
    Bytes expected = cases[i].start;
    // The size of 1 follows the start in the same eight-byte record.
    expected.insert(expected.end(), {0, 0, 0, 1});
    EXPECT_EQ(received[i].data, expected) << cases[i].since;
  }
}

// Missing arguments: the record names the argument and nothing is sent.
TEST_F(CApiLogs, NullHandleOrCallbackIsRefusedBeforeAnythingIsSent) {
  Recorder recorder;
  // The rows pair each function with each argument it must not get as null. zubbidi_fetch_log
  // returns nothing, so its rows answer true and are judged by the record alone; the others return
  // null on failure, which the negation turns into true.
  struct Row {
    const char* argument;
    std::function<bool(zubbidi_error_tag*)> call;  // true when the result is the failure value
  } rows[] = {
      {"printer", [&](auto e) { zubbidi_fetch_log(nullptr, &Recorder::Record, &recorder, e); return true; }},
      {"callback", [&](auto e) { zubbidi_fetch_log(handle_, nullptr, &recorder, e); return true; }},
      {"printer", [&](auto e) { return !zubbidi_fetch_parts_log(nullptr, 0, 1, &Recorder::Record, &recorder, e); }},
      {"callback", [&](auto e) { return !zubbidi_fetch_parts_log(handle_, 0, 1, nullptr, &recorder, e); }},
      {"printer", [&](auto e) { return !zubbidi_fetch_parts_log_vok8(nullptr, 0, 1, &Recorder::Record, &recorder, e); }},
      {"callback", [&](auto e) { return !zubbidi_fetch_parts_log_vok8(handle_, 0, 1, nullptr, &recorder, e); }},
      {"printer", [&](auto e) { return !zubbidi_fetch_parts_log_common(nullptr, 0, 1, &Recorder::Record, &recorder, e); }},
      {"callback", [&](auto e) { return !zubbidi_fetch_parts_log_common(handle_, 0, 1, nullptr, &recorder, e); }},
      {"printer", [&](auto e) { return !zubbidictrl_fetch_parts_log(nullptr, 0, 1, &Recorder::Record, &recorder, e); }},
      {"callback", [&](auto e) { return !zubbidictrl_fetch_parts_log(handle_, 0, 1, nullptr, &recorder, e); }},
  };
  for (const Row& row : rows) {
    zubbidi_error_tag error{};
    EXPECT_TRUE(row.call(&error));
    EXPECT_EQ(error.code, 1000);
    // Here the message is the name of the argument, whereas a result code from the printer leaves
    // it null.
    EXPECT_STREQ(error.message, row.argument);
  }
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_TRUE(Received().empty());
  // The control port is checked separately because zubbidictrl_fetch_parts_log does not use the
  // command log.
  EXPECT_TRUE(simulator_.Snapshot().controlLog.empty());
}

// The parts log over the control port: one packet of code 11 with the start and the size, and
// the reply packet of code 267 read in chunks of 1024 bytes after its 36-byte header.
class CApiControlPartsLog : public CApiLogs {
 protected:
  // Since TextOf stands between, the tests below see a failed fetch as the text "<null>" and need
  // not free anything.
  std::string Fetch(int64_t since, uint32_t size, Recorder& recorder, zubbidi_error_tag& error) {
    return TextOf(zubbidictrl_fetch_parts_log(handle_, since, size, &Recorder::Record, &recorder, &error));
  }
  std::vector<Bytes> ControlRequests() const { return simulator_.Snapshot().controlRequestPayloads; }
};

TEST_F(CApiControlPartsLog, BodyReachesTheCallbackInChunksAfterTheHeader) {
  // The first and last bytes differ from the rest, so a chunk cut short or shifted at either end
  // shows up in the comparison.
  std::string body(2500, 'b');
  body[0] = 'B';
  body.back() = 'E';
  simulator_.Update([&](printer_sim::PrinterState& s) {
    s.partsLog.body.assign(body.begin(), body.end());
    // The piece size does not shape the calls on this port: the chunks below are cut at 1024
    // bytes, not at 700.
    s.partsLog.pieceSize = 700;
  });
  Recorder recorder;
  // The answer false is ignored here as well, and the whole body still arrives.
  recorder.answer = false;
  zubbidi_error_tag error{77, "earlier"};
  const std::string text = Fetch(946684800, 2500, recorder, error);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, nullptr);
  EXPECT_EQ(text, R"({"digits_18_code":"000000000000000001","log_size":2500,"serial_number":"SIM0000001"})");
  // The first chunk of the packet holds the header and 988 log bytes.
  EXPECT_EQ(recorder.calls, (std::vector<long>{988, 1024, 488, -1}));
  EXPECT_EQ(recorder.bytes, body);
  EXPECT_EQ(simulator_.Snapshot().controlLog, (std::vector<uint16_t>{11}));
  // 2000-01-01 00:00:00 UTC is the printer's time 0.
  EXPECT_EQ(ControlRequests(), (std::vector<Bytes>{{0, 0, 0, 0, 0, 0, 0x09, 0xC4}}));
  EXPECT_TRUE(Received().empty());
}

TEST_F(CApiControlPartsLog, StartIsTheLow32BitsOfSecondsSince2000) {
  const struct {
    int64_t since;
    Bytes start;
  } cases[] = {{946684800 + 86400, {0x00, 0x01, 0x51, 0x80}},
               {std::numeric_limits<int64_t>::max(), {0xC7, 0x92, 0xBC, 0x7F}},
               {std::numeric_limits<int64_t>::min(), {0xC7, 0x92, 0xBC, 0x80}}};
  for (const auto& c : cases) {
    Recorder recorder;
    zubbidi_error_tag error{};
    // The four bytes of this size all differ, so a wrong byte order in the request cannot go
    // unnoticed. It need not match the length of the simulator's log for the call to succeed.
    Fetch(c.since, 0x01020304, recorder, error);
    EXPECT_EQ(error.code, 0) << c.since;
  }
  const std::vector<Bytes> requests = ControlRequests();
  ASSERT_EQ(requests.size(), std::size(cases));
  for (size_t i = 0; i < requests.size(); ++i) {
    Bytes expected = cases[i].start;
    expected.insert(expected.end(), {1, 2, 3, 4});
    EXPECT_EQ(requests[i], expected) << cases[i].since;
  }
}

TEST_F(CApiControlPartsLog, HeaderResultCodeIsTheErrorAndNothingReachesTheCallback) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.partsLog.resultCode = 7;
    s.partsLog.body.assign(100, 'x');
  });
  Recorder recorder;
  zubbidi_error_tag error{};
  // The record and the silent callback match the failure on the command port, so callers can treat
  // both alike.
  EXPECT_EQ(Fetch(946684800, 16, recorder, error), "<null>");
  EXPECT_EQ(error.code, 7);
  EXPECT_EQ(error.message, nullptr);
  EXPECT_TRUE(recorder.calls.empty());
}

// An answer without a packet of code 267 is an empty log; a 267 packet that ends inside its
// header is not.
TEST_F(CApiControlPartsLog, NoPartsLogPacketIsAnEmptyHeaderAndACutHeaderIs1006) {
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.partsLog.body.assign(100, 'x');
    // 0x10C is 268, one more than the expected reply code. The call succeeds with empty fields and
    // makes no callback at all, not even the end mark.
    s.partsLog.controlReplyCode = 0x10C;
  });
  Recorder recorder;
  zubbidi_error_tag error{};
  EXPECT_EQ(Fetch(946684800, 16, recorder, error), R"({"digits_18_code":"","log_size":0,"serial_number":""})");
  EXPECT_EQ(error.code, 0);
  EXPECT_TRUE(recorder.calls.empty());

  simulator_.Update([](printer_sim::PrinterState& s) {
    s.partsLog.controlReplyCode = 0x10B;
    // One byte less than the 36-byte header. The code is back to 0x10B, which is 267, so the
    // length is the only thing wrong now.
    s.partsLog.controlLength = 35;
  });
  EXPECT_EQ(Fetch(946684800, 16, recorder, error), "<null>");
  EXPECT_EQ(error.code, 1006);
  EXPECT_EQ(error.message, nullptr);
  // The recorder is shared by both halves of the test, so this covers the two fetches together.
  EXPECT_TRUE(recorder.calls.empty());
}

// A printer that never answers: the control port's read time-out reaches the caller as an
// unexpected exception (the time-out is shortened to keep the test quick).
TEST_F(CApiControlPartsLog, SilenceIsAnUnexpectedException) {
  ShortenTimeouts();
  // Set only now, after SetUp has opened the handle against a simulator that answers.
  simulator_.SetFault(printer_sim::Fault::Silence);
  Recorder recorder;
  zubbidi_error_tag error{};
  EXPECT_EQ(Fetch(946684800, 16, recorder, error), "<null>");
  // The same record that InvokeGuarded gives a time-out outside an exchange, so callers cannot
  // tell this case from other unexpected exceptions by its code.
  EXPECT_EQ(error.code, -1);
  EXPECT_STREQ(error.message, "Unexpected exception was thrown");
  EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
