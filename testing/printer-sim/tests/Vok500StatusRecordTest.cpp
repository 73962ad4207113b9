// The simulator's Vok500 status record: each field of the record's layout at its offset, read
// back from a printer state whose every field holds a value of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/ReplyCodeTable.h"
#include "printer_sim/Vok500StatusReplies.h"

namespace printer_sim {
namespace {

// Reads width bytes from at as one big-endian number: 01 10 03 00 gives 0x01100300. The result
// holds at most eight bytes, and at() throws if the record is too short.
uint64_t Be(const std::vector<uint8_t>& bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | bytes.at(at + i);
  return value;
}

// Gives the fields values that differ from one another, so that a field written at a neighbour's
// offset shows up as a wrong number and not as a lucky match.
PrinterState DistinctState() {
  PrinterState state;
  state.model = PrinterModel::Vok500;
  state.resultCode = 0x21;
  BaseStatus& s = state.status;
  s.printerStatusBits = 0x11223344;
  for (size_t block = 0; block < 6; ++block) {
    // The thousands digit in hex names the block and the rest the word. Word 19 of block 0 is
    // 0x1013, and with two bytes a word from offset 8 it is found at 8 + 2 * 19 = 46.
    for (size_t i = 0; i < 20; ++i) s.errorWords[block][i] = static_cast<uint16_t>(0x1000 * (block + 1) + i);
  }
  // These sixteen bytes fill offsets 248 to 263, so entry 7 is 0x47 at 255 and entry 15 is 0x4F at
  // 263.
  for (size_t i = 0; i < 16; ++i) s.panelSettings[i] = static_cast<uint8_t>(0x40 + i);
  state.hostname = {'V', 'O', 'K', '5'};
  s.ipAddress = {192, 168, 7, 8};
  s.subnetMask = {255, 255, 0, 0};
  s.defaultGateway = {192, 168, 7, 1};
  s.totalPrints = 123456;
  for (size_t i = 0; i < s.versions.size(); ++i) {
    // Entry 0 becomes 1, 0x10, 0x0300 and is read back as the four bytes 0x01100300. Entry 1 is
    // not expected in the record: the two common FPGA words stand at its place, offset 316, and
    // entry 2 follows at 320.
    s.versions[i] = {static_cast<uint8_t>(i + 1), static_cast<uint8_t>(0x10 + i), static_cast<uint16_t>(0x300 + i)};
  }
  // The first five levels are expected at 348 to 356. The sixth, 16, must not appear at 358, where
  // this record holds the cleaning solution instead.
  s.inkLevels = {11, 12, 13, 14, 15, 16};
  // Word i lies at 360 + 4 * i, so word 12 (0xA000000C) is at 408 and word 18 (0xA0000012) at 432.
  // The table below leaves out words 10, 11, 13 and 14.
  for (size_t i = 0; i < s.maintenanceWords.size(); ++i) s.maintenanceWords[i] = static_cast<uint32_t>(0xA0000000 + i);
  s.platenStatusBits = 0x0000BEEF;
  s.currentJobName = "current.zkp";
  s.currentJobId = 0x01020304;
  state.vok500.commonFpgaWords = {0x0A0B, 0x0C0D};
  state.vok500.carriageVersion = {8, 0x18, 0x0308};
  state.vok500.platenVersion = {9, 0x19, 0x0309};
  // A negative value shows how the sign is carried: -1 in two bytes reads back as 0xFFFF.
  state.vok500.cleaningSolution = -1;
  return state;
}

TEST(Vok500StatusRecord, FieldsAtTheirOffsets) {
  const PrinterState state = DistinctState();
  const std::vector<uint8_t> record = EncodeVok500StatusRecord(state);
  // A record of another length ends the test here, before the iterator arithmetic further down
  // could run past its end.
  ASSERT_EQ(record.size(), 704u);

  const struct {
    const char* name;
    size_t offset;
    size_t width;
    uint64_t value;
  } fields[] = {
      {"result byte", 0, 1, 0x21},
      {"Printer Status", 4, 4, 0x11223344},
      {"Platen Status", 436, 4, 0xBEEF},
      {"Fatal Error", 8, 2, 0x1000},
      {"Fatal Error, last", 46, 2, 0x1013},
      {"Fatal Error2", 48, 2, 0x2000},
      {"Usal Error", 88, 2, 0x3000},
      {"Wait OK", 128, 2, 0x4000},
      {"Wait OK2", 168, 2, 0x5000},
      {"Warning", 208, 2, 0x6000},
      {"Warning, last", 246, 2, 0x6013},
      {"Current JobID", 568, 4, 0x01020304},
      {"Print Direction", 248, 1, 0x40},
      {"Auto Cleaning Setting", 255, 1, 0x47},
      {"DHCP", 263, 1, 0x4F},
      {"IP Address", 296, 4, 0xC0A80708},
      {"Subnet Mask", 300, 4, 0xFFFF0000},
      {"Default Gateway", 304, 4, 0xC0A80701},
      {"Total Print", 308, 4, 123456},
      {"Firm Version (Main PCB)", 312, 4, 0x01100300},
      {"Firm Version (Common FPGA)", 316, 4, 0x0A0B0C0D},
      {"Firm Version (LCD)", 320, 4, 0x03120302},
      {"Firm Version (Head)", 324, 4, 0x04130303},
      {"Firm Version (Message data)", 328, 4, 0x05140304},
      {"Firm Version (Font data)", 332, 4, 0x06150305},
      {"Firm Version (Test print data)", 336, 4, 0x07160306},
      {"Firm Version (Carriage)", 340, 4, 0x08180308},
      {"Firm Version (Platen)", 344, 4, 0x09190309},
      {"Remaining Ink (K)", 348, 2, 11},
      {"Remaining Ink (Y)", 350, 2, 12},
      {"Remaining Ink (C)", 352, 2, 13},
      {"Remaining Ink (M)", 354, 2, 14},
      {"Remaining Ink (W)", 356, 2, 15},
      {"Cleaning Solution", 358, 2, 0xFFFF},
      {"Auto Cleaning (Start Timing)", 360, 4, 0xA0000000},
      {"Auto Cleaning (Last Date)", 364, 4, 0xA0000001},
      {"White Ink Circulation", 368, 4, 0xA0000002},
      {"White Ink Refilling", 372, 4, 0xA0000003},
      {"Cap/Wiper Cleaning (Last Date)", 376, 4, 0xA0000004},
      {"Cap/Wiper Cleaning (Start Timing)", 380, 4, 0xA0000005},
      {"Nozzle Guards Cleaning (Last Date)", 384, 4, 0xA0000006},
      {"Nozzle Guards Cleaning (Start Timing)", 388, 4, 0xA0000007},
      {"Replace Maintenance Unit (Last Date)", 392, 4, 0xA0000008},
      {"Replace Maintenance Unit (Start Timing)", 396, 4, 0xA0000009},
      {"Replace Mist Fun Filter (Total prints)", 408, 4, 0xA000000C},
      {"V-rating's settings (Last Date)", 420, 4, 0xA000000F},
      {"Firing Adjustment (Last Date)", 424, 4, 0xA0000010},
      {"Platen-rolling adjustment (Last Date)", 428, 4, 0xA0000011},
      {"White/Color Alignment (Last Date)", 432, 4, 0xA0000012},
  };
  // The name is printed with a mismatch, since the loop gives the same source line for every
  // field.
  for (const auto& f : fields) EXPECT_EQ(Be(record, f.offset, f.width), f.value) << f.name;

  // The four letters of the host name start at 264, right after the last panel setting, and a zero
  // byte follows them.
  EXPECT_EQ(std::string(record.begin() + 264, record.begin() + 268), "VOK5");
  EXPECT_EQ(record.at(268), 0);
  // The job name has 11 characters, so it takes 440 to 450 and its closing zero is at 451.
  EXPECT_EQ(std::string(record.begin() + 440, record.begin() + 451), "current.zkp");
  EXPECT_EQ(record.at(451), 0);
  EXPECT_EQ(Be(record, 572, 8), 0u);
  // These are the last eight bytes of the 704-byte record.
  EXPECT_EQ(Be(record, 696, 8), 0u);
}

TEST(Vok500StatusRecord, AnswersRequest0xACWithReply0x73) {
  EXPECT_EQ(ReplyCodeFor(0xAC, std::vector<uint8_t>(8)), 0x73);
  // The simulator is not started: the test hands the job straight to AnswerRequestJob, so no
  // connection is involved.
  PrinterSimulator simulator({.address = platform::Ipv4Address{{127, 0, 0, 2}}, .model = PrinterModel::Vok500});
  // The whole state is replaced, model included, which is why DistinctState sets the model itself.
  simulator.Update([](PrinterState& state) { state = DistinctState(); });
  RequestJob job;
  job.transactionId = 5;
  job.commands.push_back(SimCommand{0xAC, std::vector<uint8_t>(8, 0)});
  const auto messages = simulator.AnswerRequestJob(job, Fault::None, 6144);
  ASSERT_EQ(messages.size(), 1u);
  std::string error;
  // A reply message has the same form as a request job, so the request parser can read it back.
  const auto reply = ParseRequestJob(messages[0], error);
  ASSERT_TRUE(reply) << error;
  ASSERT_EQ(reply->commands.size(), 1u);
  EXPECT_EQ(reply->commands[0].code, 0x73);
  EXPECT_EQ(reply->commands[0].data, EncodeVok500StatusRecord(DistinctState()));
  // The third argument of AnswerRequestJob is the job's length as the simulator is to log it, and
  // the snapshot must show that one entry.
  EXPECT_EQ(simulator.Snapshot().requestJobLengths, std::vector<size_t>{6144});
}

}  // namespace
}  // namespace printer_sim
