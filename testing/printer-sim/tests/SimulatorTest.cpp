/*
 * Drives a running simulator over TCP through its request port and its control port and compares
 * the replies with bytes written out by hand. The fixture starts one simulator per test on its own
 * loopback address. Tests change the printer's state with Update, choose a misbehaviour with
 * SetFault or SetFaultFor, and read the outcome from the replies or from Snapshot. The client
 * gathers bytes until the simulator closes, so most checks also depend on the connection being
 * ended after the last reply.
 */
#include "printer_sim/PrinterSimulator.h"

#include <gtest/gtest.h>

#include "RawClient.h"
#include "platform/TestAddresses.h"

namespace {

using namespace std::chrono_literals;
using printer_sim::Fault;
using sim_test::Command;

// Request jobs travel in a frame whose field is 0, unlike control requests, which put their code
// there.
std::vector<uint8_t> RequestFrame(uint32_t transactionId, const std::vector<Command>& commands) {
  return sim_test::Frame(0, sim_test::RequestJobBytes(transactionId, commands));
}

class Simulator : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }

  // Sends a request job and returns the reply messages, checking their frames are whole.
  std::vector<sim_test::ReplyMessage> Request(uint32_t transactionId, const std::vector<Command>& commands) {
    auto received = sim_test::Exchange(address_, printer_sim::kRequestPort, RequestFrame(transactionId, commands));
    // The end of the connection is what tells the client that no more replies follow. If it stayed
    // open, the exchange would run into its time limit.
    EXPECT_TRUE(received.closed);
    std::vector<sim_test::ReplyMessage> messages;
    for (const auto& frame : sim_test::SplitFrames(received.bytes)) {
      // A frame cut short or an unreadable message fails the test here, so tests with faults that
      // cut replies call Exchange directly.
      EXPECT_EQ(frame.payload.size(), frame.declaredLength);
      auto message = sim_test::ReadReplyMessage(frame.payload);
      EXPECT_TRUE(message);
      if (message) messages.push_back(*message);
    }
    return messages;
  }

  // The control code goes into the frame's field. Control requests carry four zero bytes unless a
  // test says otherwise.
  sim_test::Received Control(uint16_t code, std::vector<uint8_t> payload = {0, 0, 0, 0}) {
    return sim_test::Exchange(address_, printer_sim::kControlPort, sim_test::Frame(code, payload));
  }

  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_, .model = printer_sim::PrinterModel::Vok8}};
};

TEST_F(Simulator, AnswersEachCommandInAFrameOfItsOwnAndCloses) {
  // Two commands in one job come back as two messages, each with the job's transaction id in both
  // header and trailer.
  auto messages = Request(0x11223344, {{0x16, std::vector<uint8_t>(8)}, {0x4B, std::vector<uint8_t>(8)}});
  ASSERT_EQ(messages.size(), 2u);
  for (const auto& message : messages) {
    EXPECT_EQ(message.transactionId, 0x11223344u);
    EXPECT_EQ(message.trailerTransactionId, 0x11223344u);
    ASSERT_EQ(message.commands.size(), 1u);
  }
  EXPECT_EQ(messages[0].commands[0].code, 0x30);
  EXPECT_EQ(messages[0].commands[0].data.size(), 16u);
  EXPECT_EQ(messages[1].commands[0].code, 0x40);
  ASSERT_EQ(messages[1].commands[0].data.size(), 36u);
  // The first four data bytes are the result code, so the text starts at offset 4.
  EXPECT_EQ(std::string(messages[1].commands[0].data.begin() + 4, messages[1].commands[0].data.begin() + 10), "PRNSIM");

  auto state = simulator_.Snapshot();
  EXPECT_EQ(state.model, printer_sim::PrinterModel::Vok8);
  // Jobs are counted once however many commands they hold; the commands themselves are counted and
  // logged one by one.
  EXPECT_EQ(state.requestJobs, 1u);
  EXPECT_EQ(state.commandCounts[0x4B], 1u);
  ASSERT_EQ(state.commandLog.size(), 2u);
  EXPECT_EQ(state.commandLog[1].transactionId, 0x11223344u);
}

TEST_F(Simulator, SettingsReadBack) {
  struct Case {
    uint16_t updateCode;
    std::vector<uint8_t> updateData;
    uint16_t fetchCode;             // asked with eight zero bytes of data
    std::vector<uint8_t> expected;  // fetch reply data after the result code
  };
  // The name field has a fixed 32 bytes, padded with zeros, and must come back with its padding.
  std::vector<uint8_t> hostname(32, 0);
  hostname[0] = 'Z';
  hostname[1] = '9';
  // What is read back need not be as long as what was written: 0x4C takes eight bytes and 0x4D
  // returns four, while 0x91 takes two 4-byte entries and 0x92 returns three, the last one zero.
  const Case cases[] = {
      {0x4A, hostname, 0x4B, hostname},
      {0x4C, {0, 0, 0, 1, 0, 0, 0, 0}, 0x4D, {0, 0, 0, 1}},
      {0x91, {0x2E, 0, 0, 1, 0x2D, 0, 0, 2}, 0x92,
       {0x2E, 0, 0, 1, 0x2D, 0, 0, 2, 0, 0, 0, 0}},
  };
  uint32_t transaction = 1;
  for (const Case& c : cases) {
    const Command update{c.updateCode, c.updateData};
    // A 0x16 command goes first in each job, so the reply under test is the second message.
    auto updated = Request(transaction++, {{0x16, std::vector<uint8_t>(8)}, update});
    ASSERT_EQ(updated.size(), 2u);
    // A successful update answers with 16 zero bytes and does not echo the data.
    EXPECT_EQ(updated[1].commands[0].data, std::vector<uint8_t>(16));
    const Command fetch{c.fetchCode, std::vector<uint8_t>(8)};
    auto fetched = Request(transaction++, {{0x16, std::vector<uint8_t>(8)}, fetch});
    ASSERT_EQ(fetched.size(), 2u);
    const auto& data = fetched[1].commands[0].data;
    ASSERT_GE(data.size(), 4u);
    // Skips the result code; the size check before it keeps the range valid.
    EXPECT_EQ(std::vector<uint8_t>(data.begin() + 4, data.end()), c.expected) << std::hex << c.fetchCode;
  }
}

TEST_F(Simulator, PresetRepliesResultCodesAndStoredSettings) {
  simulator_.Update([](printer_sim::PrinterState& state) {
    // A preset reply is sent exactly as given, so its own zero result code stands even though
    // resultCode is set too.
    state.presetReplies[0x87] = {0, 0, 0, 0, 0xAB};
    state.resultCode = 0x1234;
  });
  auto messages = Request(9, {{0x87, {}}, {0x2E, {1, 0, 0, 5, 6, 7, 8, 0}}});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].commands[0].code, 0x57);
  EXPECT_EQ(messages[0].commands[0].data, (std::vector<uint8_t>{0, 0, 0, 0, 0xAB}));
  EXPECT_EQ(messages[1].commands[0].code, 0x22);
  // The result code is four bytes, big-endian, so 0x1234 shows in the third and fourth.
  EXPECT_EQ(messages[1].commands[0].data[2], 0x12);
  EXPECT_EQ(messages[1].commands[0].data[3], 0x34);
  // An update the simulator has no special handling to show here is still kept under its request
  // code, byte for byte.
  EXPECT_EQ(simulator_.Snapshot().storedSettings[0x2E], (std::vector<uint8_t>{1, 0, 0, 5, 6, 7, 8, 0}));
}

// The status replies come from the state, at the offsets of the base models' records, and the
// control port sends the same bytes as the request port. The base model's record: a printer of
// the Vok8 family answers 0x87 with its own.
TEST_F(Simulator, StatusRepliesOnBothPorts) {
  simulator_.Update([](printer_sim::PrinterState& state) {
    // The fixture starts a Vok8; the model can be changed while the simulator runs, and later
    // replies follow it.
    state.model = printer_sim::PrinterModel::Base;
    // Every byte of these values differs from its neighbours, so a wrong byte order or offset
    // cannot pass.
    state.status.totalPrints = 0x01020304;
    state.status.reservedJobId = 0x0A0B0C0D;
    state.status.humidity = -2;
    state.status.inkCartridges[5].remain = 0x1122334455667788;
  });
  struct Query {
    uint16_t command;
    uint16_t reply;
    uint16_t control;
    size_t length;
  };
  // Command, reply code, control code and data length. A control code of 0 marks a status that is
  // not compared on the control port.
  const Query queries[] = {
      {0x87, 0x57, 7, 428}, {0x8F, 0x5E, 10, 696}, {0x98, 0x62, 12, 864},
      {0x6C, 0x3C, 0, 46},  {0xA8, 0xA8, 25, 14},  {0x8E, 0x5D, 9, 124},
  };
  std::vector<Command> commands;
  // All queries go in one job, so message i answers query i.
  for (const Query& q : queries) commands.push_back({q.command, std::vector<uint8_t>(8)});
  auto messages = Request(4, commands);
  ASSERT_EQ(messages.size(), std::size(queries));
  for (size_t i = 0; i < std::size(queries); ++i) {
    SCOPED_TRACE(queries[i].command);
    ASSERT_EQ(messages[i].commands.size(), 1u);
    EXPECT_EQ(messages[i].commands[0].code, queries[i].reply);
    EXPECT_EQ(messages[i].commands[0].data.size(), queries[i].length);
    if (queries[i].control == 0) continue;
    auto frames = sim_test::SplitFrames(Control(queries[i].control).bytes);
    ASSERT_EQ(frames.size(), 1u);
    // Only the payload is compared, since the two ports wrap it differently.
    EXPECT_EQ(frames[0].payload, messages[i].commands[0].data);
  }
  // The 0x98 record, 864 bytes long. The humidity fills its last four bytes as a signed number, so
  // -2 reads FF FF FF FE.
  const auto& live = messages[2].commands[0].data;
  EXPECT_EQ(std::vector<uint8_t>(live.begin() + 308, live.begin() + 312), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(std::vector<uint8_t>(live.begin() + 692, live.begin() + 696), (std::vector<uint8_t>{10, 11, 12, 13}));
  EXPECT_EQ(std::vector<uint8_t>(live.begin() + 860, live.end()), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}));
  EXPECT_EQ(std::string(live.begin() + 844, live.begin() + 854), "SIM0000001");
  // The 0x8E record. Entry 5 starts at 104, which is 4 + 5 * 20, and its eight-byte remain runs
  // from offset 12 to 19 of the entry, highest byte first.
  const auto& cartridges = messages[5].commands[0].data;
  EXPECT_EQ(cartridges[104 + 12], 0x11);
  EXPECT_EQ(cartridges[104 + 19], 0x88);
}

// The firmware-version query lists the state's parts as 16-byte entries after the result code;
// the system-status query of the same command is unchanged by them.
TEST_F(Simulator, FirmwareVersionsAreListedInTheirOrder) {
  // Without any parts the reply is the result code alone, not an error.
  auto none = Request(6, {{0x1B, {5, 0, 0, 0, 0, 0, 0, 0}}});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].commands[0].code, 0x04);
  EXPECT_EQ(none[0].commands[0].data, (std::vector<uint8_t>{0, 0, 0, 0}));

  simulator_.Update([](printer_sim::PrinterState& state) {
    state.firmwareVersions = {{0x0601, 0x01020304}, {0x0100, 0xA0B0C0D0}};
  });
  // The first payload byte separates the two queries: 5 asks for the versions, 0 for the system
  // status.
  auto messages = Request(7, {{0x1B, {5, 0, 0, 0, 0, 0, 0, 0}}, {0x1B, std::vector<uint8_t>(8)}});
  ASSERT_EQ(messages.size(), 2u);
  // 36 bytes: the result code and two entries. Each entry has a two-byte part number, two zeros,
  // the four-byte version and eight zeros, in the order the state lists them and not sorted.
  const std::vector<uint8_t> expected{0,    0,    0,    0,                                        // result
                                      0x06, 0x01, 0, 0, 0x01, 0x02, 0x03, 0x04, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0x01, 0x00, 0, 0, 0xA0, 0xB0, 0xC0, 0xD0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(messages[0].commands[0].data, expected);
  EXPECT_EQ(messages[1].commands[0].code, 0x00);
  EXPECT_EQ(messages[1].commands[0].data.size(), 32u);
}

// An IPv4 address update takes effect in the status record; one cut short is only kept.
TEST_F(Simulator, Ipv4AddressUpdateShowsInTheStatusRecord) {
  simulator_.Update([](printer_sim::PrinterState& state) { state.model = printer_sim::PrinterModel::Base; });
  const std::vector<uint8_t> address{192, 168, 0, 10, 255, 255, 255, 0, 192, 168, 0, 1};
  // Commands of a job run in order, so the 0x87 at the end already reports the address set just
  // before it.
  auto messages =
      Request(8, {{0x16, std::vector<uint8_t>(8)}, {0x41, address}, {0x87, std::vector<uint8_t>(8)}});
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1].commands[0].code, 0x2D);
  EXPECT_EQ(messages[1].commands[0].data, std::vector<uint8_t>(16));
  const auto& record = messages[2].commands[0].data;
  ASSERT_EQ(record.size(), 428u);
  // All twelve bytes of the update appear in the record unchanged and side by side.
  EXPECT_EQ(std::vector<uint8_t>(record.begin() + 296, record.begin() + 308), address);

  // Four bytes instead of twelve: the short update replaces the stored setting, but the status
  // keeps the last complete address.
  const std::vector<uint8_t> cut{10, 0, 0, 1};
  Request(9, {{0x41, cut}});
  const auto state = simulator_.Snapshot();
  EXPECT_EQ(state.storedSettings.at(0x41), cut);
  EXPECT_EQ(state.status.ipAddress, (std::array<uint8_t, 4>{192, 168, 0, 10}));
}

TEST_F(Simulator, UnansweredAndMalformedRequestsGetNoReply) {
  EXPECT_TRUE(Request(3, {{0x1A, std::vector<uint8_t>(20)}, {0xFE, {}}}).empty());
  // A command without a reply is still counted.
  EXPECT_EQ(simulator_.Snapshot().commandCounts[0x1A], 1u);

  // The frame is whole but its payload is no request job. The simulator closes the connection
  // without sending anything.
  auto junk = sim_test::Exchange(address_, printer_sim::kRequestPort, sim_test::Frame(0, {1, 2, 3, 4}));
  EXPECT_TRUE(junk.closed);
  EXPECT_TRUE(junk.bytes.empty());
}

TEST_F(Simulator, ControlPortAnswersWithCodePlus0x100) {
  auto plain = Control(0x1E);
  EXPECT_TRUE(plain.closed);
  // 0x1E + 0x100 is 0x11E, sent as 01 1E. Then come the length 4 and four zero bytes, the answer
  // when no payload is set for the code.
  EXPECT_EQ(plain.bytes, (std::vector<uint8_t>{'@', '@', 0x01, 0x1E, 0, 0, 0, 4, 0, 0, 0, 0}));

  std::vector<uint8_t> record(1024);
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i);
  // A payload stored under the request code replaces the four zeros, and the frame length follows
  // its size.
  simulator_.Update([&](printer_sim::PrinterState& state) { state.controlPayloads[0x1E] = record; });
  auto preset = Control(0x1E);
  auto frames = sim_test::SplitFrames(preset.bytes);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(preset.bytes[2], 0x01);
  EXPECT_EQ(preset.bytes[3], 0x1E);
  EXPECT_EQ(frames[0].payload, record);
  // The log holds the codes as requested, without the added 0x100, and keeps repeats.
  EXPECT_EQ(simulator_.Snapshot().controlLog, (std::vector<uint16_t>{0x1E, 0x1E}));
}

TEST_F(Simulator, SilenceKeepsTheConnectionOpenWithoutAWord) {
  simulator_.SetFault(Fault::Silence);
  // Silence can only end by the wait running out, so a short limit keeps the test quick. A
  // connection that was closed would show as closed instead.
  auto request = sim_test::Exchange(address_, printer_sim::kRequestPort,
                                    RequestFrame(1, {{0x4B, std::vector<uint8_t>(8)}}), 200ms);
  EXPECT_FALSE(request.closed);
  EXPECT_TRUE(request.bytes.empty());
  auto control = sim_test::Exchange(address_, printer_sim::kControlPort, sim_test::Frame(7, {0, 0, 0, 0}), 200ms);
  EXPECT_FALSE(control.closed);
  EXPECT_TRUE(control.bytes.empty());
}

TEST_F(Simulator, CloseMidReplyAndOverstatedLengthsCutTheReplyShort) {
  // SetFault replaces the fault set before, so the second round runs with its own fault alone.
  for (Fault fault : {Fault::CloseMidReply, Fault::OverstatedFrameLength}) {
    simulator_.SetFault(fault);
    auto request = sim_test::Exchange(address_, printer_sim::kRequestPort,
                                      RequestFrame(1, {{0x4B, std::vector<uint8_t>(8)}}));
    EXPECT_TRUE(request.closed);
    auto frames = sim_test::SplitFrames(request.bytes);
    ASSERT_EQ(frames.size(), 1u);
    // Both faults look alike to a client: the frame promises more bytes than arrive before the
    // connection closes.
    EXPECT_LT(frames[0].payload.size(), frames[0].declaredLength);

    auto control = Control(0x1E);
    EXPECT_TRUE(control.closed);
    auto controlFrames = sim_test::SplitFrames(control.bytes);
    if (fault == Fault::OverstatedFrameLength) {
      ASSERT_EQ(controlFrames.size(), 1u);
      // The length is overstated by 16, so 20 bytes are declared while only the usual four are
      // sent.
      EXPECT_EQ(controlFrames[0].declaredLength, 4u + 16);
      EXPECT_EQ(controlFrames[0].payload.size(), 4u);
    } else {
      // A whole control reply is 12 bytes. The cut may fall inside the frame head, so the raw byte
      // count is checked and not a frame.
      EXPECT_LT(control.bytes.size(), 12u);
    }
  }
}

TEST_F(Simulator, AFaultForOneCommandLeavesOtherRequestJobsWhole) {
  // The fault is tied to a command code and applies to a request job that contains it, wherever it
  // stands in the job.
  simulator_.SetFaultFor(Fault::CloseMidReply, 0x4B);
  auto other = Request(1, {{0x16, std::vector<uint8_t>(8)}, {0x4D, std::vector<uint8_t>(8)}});
  EXPECT_EQ(other.size(), 2u) << "a job without 0x4B is answered whole";
  auto cut = sim_test::Exchange(address_, printer_sim::kRequestPort,
                                RequestFrame(2, {{0x16, std::vector<uint8_t>(8)}, {0x4B, std::vector<uint8_t>(8)}}));
  const auto frames = sim_test::SplitFrames(cut.bytes);
  ASSERT_FALSE(frames.empty());
  // Only the last frame is checked, because the reply to the 0x16 before it may have arrived
  // whole.
  EXPECT_LT(frames.back().payload.size(), frames.back().declaredLength) << "the job with 0x4B is cut";
  // Clearing the fault also ends the one tied to a command, so the same 0x4B is answered whole
  // again.
  simulator_.SetFault(Fault::None);
  EXPECT_EQ(Request(3, {{0x4B, std::vector<uint8_t>(8)}}).size(), 1u);
}

TEST_F(Simulator, ForeignTransactionIdsAndWrongControlCodes) {
  simulator_.SetFault(Fault::ForeignTransactionIds);
  auto messages = Request(0x00000042, {{0x4B, std::vector<uint8_t>(8)}});
  ASSERT_EQ(messages.size(), 1u);
  // Only the id is wrong; the reply code is still right, so a client has to compare ids to notice.
  EXPECT_NE(messages[0].transactionId, 0x00000042u);
  EXPECT_EQ(messages[0].commands[0].code, 0x40);

  simulator_.SetFault(Fault::WrongControlReplyCode);
  auto control = Control(7);
  ASSERT_GE(control.bytes.size(), 4u);
  // Puts the frame's two-byte field together, high byte first. The right code for request 7 would
  // be 0x107.
  EXPECT_NE((control.bytes[2] << 8) | control.bytes[3], 0x107);
}

TEST_F(Simulator, OneByteSegmentsStillCarryTheWholeReply) {
  // The undisturbed reply is taken first, and the same job is then sent again with the fault on.
  auto whole = Request(5, {{0x16, std::vector<uint8_t>(8)}, {0x4B, std::vector<uint8_t>(8)}});
  simulator_.SetFault(Fault::OneByteSegments);
  auto segmented = Request(5, {{0x16, std::vector<uint8_t>(8)}, {0x4B, std::vector<uint8_t>(8)}});
  ASSERT_EQ(segmented.size(), whole.size());
  // How a stream is split into segments carries no meaning, so the collected data must be the
  // same.
  for (size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(segmented[i].commands[0].data, whole[i].commands[0].data);
  EXPECT_EQ(Control(0x1E).bytes.size(), 12u);
}

TEST(SimulatorStart, RefusesAddressesOutsideLoopbackAnd127001) {
  // The first is itself a loopback address and is refused all the same; the others are a private
  // address and the one that stands for every interface.
  for (const char* text : {"127.0.0.1", "10.1.2.3", "0.0.0.0"}) {
    printer_sim::PrinterSimulator simulator({.address = *platform::Ipv4Address::FromText(text)});
    std::string error;
    EXPECT_FALSE(simulator.Start(error)) << text;
    // A refused start must also give a reason in the error text.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
