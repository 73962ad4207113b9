// DuviduGetNumber, DuviduGetLog and DuviduGetOptionalEquipment against the simulated printer.
#include <gtest/gtest.h>

#include "DuviduApi.h"
#include "HostilePaths.h"
#include "VokProOnSimulator.h"

namespace printerquery_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Looked up in the simulator's command log to show that a refused output file stops DuviduGetLog
// before it asks the printer for anything.
constexpr uint16_t kLogRequest = 0x23;
constexpr uint16_t kSystemStatusRequest = 0x1B;

class PrinterQueries : public VokProOnSimulator {
 protected:
  // The base SetUp runs first, then the identifiers get known values. The address bytes include
  // 0x00, 0x02 and 0x09 as well as 0xAB and 0xFE, so a text form that drops leading zeros or uses
  // capitals fails the comparison.
  void SetUp() override {
    VokProOnSimulator::SetUp();
    simulator_.Update([](printer_sim::PrinterState& s) {
      s.digits18Code = "123456789012345678";
      s.serialNumber = "VKP0042";
      s.macAddress = {0x02, 0xAB, 0x00, 0x10, 0xFE, 0x09};
    });
  }
  // Searches the whole command log. Nothing in this fixture clears it, so a false answer covers
  // all the calls the test has made so far.
  bool Sent(uint16_t code) const {
    const auto log = simulator_.Snapshot().commandLog;
    return std::any_of(log.begin(), log.end(), [code](const auto& r) { return r.command.code == code; });
  }
  // The system status reply: result word, machine type, then the optional-equipment byte.
  void SetOptionalEquipment(uint8_t equipment) {
    // Bytes 0 to 3 stay zero, which is a successful result word. The machine type goes to byte 4
    // and the equipment to byte 5.
    Bytes reply(32, 0);
    reply[4] = 2;
    reply[5] = equipment;
    simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[kSystemStatusRequest] = reply; });
  }
};

TEST_F(PrinterQueries, GetNumberWritesTheThreeIdentifiers) {
  // Both ways of naming the printer must give the same texts. The second pass writes to the same
  // three files, so exact contents also show that old text is replaced and not added to.
  for (const std::u16string& printer : {AddressName(), std::u16string(u"press.invalid")}) {
    const auto code = OutputPath("code.txt"), serial = OutputPath("serial.txt"), mac = OutputPath("mac.txt");
    ASSERT_EQ(DuviduGetNumber(printer.c_str(), code.c_str(), serial.c_str(), mac.c_str()), 0);
    EXPECT_EQ(ReadFile(folder_ / "code.txt"), "123456789012345678");
    EXPECT_EQ(ReadFile(folder_ / "serial.txt"), "VKP0042");
    EXPECT_EQ(ReadFile(folder_ / "mac.txt"), "02:ab:00:10:fe:09");
  }
}

TEST_F(PrinterQueries, GetNumberNullPathsOnlyReadAndAnEmptyPathIsStandardOutput) {
  EXPECT_EQ(DuviduGetNumber(AddressName().c_str(), nullptr, nullptr, nullptr), 0);
  EXPECT_TRUE(Sent(0x6C));
  // The request went out, yet the folder is still empty: a null path skips its output without
  // skipping the query.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 0);
  ::testing::internal::CaptureStdout();
  // Null and empty differ: the two null paths print nothing, so standard output holds the serial
  // number alone, without a line end.
  const int32_t result = DuviduGetNumber(AddressName().c_str(), nullptr, u"", nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "VKP0042");
  EXPECT_EQ(result, 0);
}

TEST_F(PrinterQueries, GetNumberFailures) {
  const auto good = OutputPath("good.txt");
  const auto bad = MissingFolderPath();
  EXPECT_EQ(DuviduGetNumber(bad.c_str(), good.c_str(), nullptr, nullptr), -3201);
  EXPECT_EQ(DuviduGetNumber(u"nothing.invalid", good.c_str(), nullptr, nullptr), -3201);
  // One bad path at a time, moved through the three positions, ties each code to its own output.
  EXPECT_EQ(DuviduGetNumber(AddressName().c_str(), bad.c_str(), good.c_str(), good.c_str()), -3203);
  EXPECT_EQ(DuviduGetNumber(AddressName().c_str(), good.c_str(), bad.c_str(), good.c_str()), -3204);
  EXPECT_EQ(DuviduGetNumber(AddressName().c_str(), good.c_str(), good.c_str(), bad.c_str()), -3205);
  // Set last because the result code stays in the simulator and would make later reads fail too.
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 2; });
  EXPECT_EQ(DuviduGetNumber(AddressName().c_str(), good.c_str(), nullptr, nullptr), -3202);
}

TEST_F(PrinterQueries, GetLogWritesTheLogBytesExactly) {
  // Multiplying by 7 modulo 256 runs through all byte values within 1500 bytes, and the second
  // packet adds a zero byte and a CR LF pair. Stopping at a zero or converting line ends would
  // change the file.
  Bytes first(1500), second{0x00, 0xFF, 'E', 'd', 'G', 'e', 0x0D, 0x0A};
  for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<uint8_t>(i * 7);
  simulator_.Update([&](printer_sim::PrinterState& s) { s.printerLog = {{0, false, first}, {1, true, second}}; });
  const auto log = OutputPath("printer.log");
  ASSERT_EQ(DuviduGetLog(AddressName().c_str(), log.c_str()), 0);
  Bytes expected = first;
  expected.insert(expected.end(), second.begin(), second.end());
  const std::string written = ReadFile(folder_ / "printer.log");
  EXPECT_EQ(Bytes(written.begin(), written.end()), expected);
}

TEST_F(PrinterQueries, GetLogFailures) {
  const auto bad = MissingFolderPath();
  EXPECT_EQ(DuviduGetLog(AddressName().c_str(), bad.c_str()), -2502);
  EXPECT_EQ(DuviduGetLog(AddressName().c_str(), nullptr), -2502);
  EXPECT_FALSE(Sent(kLogRequest));
  const auto log = OutputPath("printer.log");
  // An unknown printer must not leave an empty log file behind.
  EXPECT_EQ(DuviduGetLog(u"nothing.invalid", log.c_str()), -2501);
  EXPECT_FALSE(fs::exists(folder_ / "printer.log"));

  // The log ends before its last packet: what arrived stays in the file.
  const Bytes arrived{'E', 'd', 'G', 'e', 1, 2, 3};
  // The lone packet has its last-packet flag false, so the transfer fails with -2503 after seven
  // bytes have already been written.
  simulator_.Update([&](printer_sim::PrinterState& s) { s.printerLog = {{0, false, arrived}}; });
  EXPECT_EQ(DuviduGetLog(AddressName().c_str(), log.c_str()), -2503);
  const std::string written = ReadFile(folder_ / "printer.log");
  EXPECT_EQ(Bytes(written.begin(), written.end()), arrived);
}

// A device, FIFO, socket, folder or symbolic link named as the log file or as any identifier file
// is refused with that output's code and left exactly as it was.
TEST_F(PrinterQueries, NeverWritesIntoAnOutputThatIsNotARegularFile) {
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(folder_)) {
    SCOPED_TRACE(output.kind);
    const std::u16string hostile = OutputPath(output.path.filename().string());
    const std::string before = test_support::DescribeFolder(folder_);
    EXPECT_EQ(DuviduGetLog(AddressName().c_str(), hostile.c_str()), -2502);
    EXPECT_EQ(DuviduGetNumber(AddressName().c_str(), hostile.c_str(), nullptr, nullptr), -3203);
    EXPECT_EQ(DuviduGetNumber(AddressName().c_str(), nullptr, hostile.c_str(), nullptr), -3204);
    EXPECT_EQ(DuviduGetNumber(AddressName().c_str(), nullptr, nullptr, hostile.c_str()), -3205);
    EXPECT_EQ(test_support::DescribeFolder(folder_), before);
  }
  // Checked after the loop, so it covers the log calls for all the output kinds.
  EXPECT_FALSE(Sent(kLogRequest));
}

// Zero and one are answers, negative values are failures. Unlike DuviduGetNumber, this export
// refuses the printer's address, with the same -2 as a null name.
TEST_F(PrinterQueries, GetOptionalEquipment) {
  SetOptionalEquipment(1);
  EXPECT_EQ(DuviduGetOptionalEquipment(u"press.invalid"), 1);
  SetOptionalEquipment(0);
  EXPECT_EQ(DuviduGetOptionalEquipment(u"press.invalid"), 0);
  EXPECT_EQ(DuviduGetOptionalEquipment(u"file.invalid"), -1);
  EXPECT_EQ(DuviduGetOptionalEquipment(AddressName().c_str()), -2);
  EXPECT_EQ(DuviduGetOptionalEquipment(u"other.invalid"), -2);
  EXPECT_EQ(DuviduGetOptionalEquipment(nullptr), -2);
  simulator_.Update([](printer_sim::PrinterState& s) {
    // The preset reply carries its own zero result word, so it is removed to let result code 4
    // reach the caller.
    s.presetReplies.clear();
    s.resultCode = 4;
  });
  EXPECT_EQ(DuviduGetOptionalEquipment(u"press.invalid"), -3802);
}

}  // namespace
}  // namespace printerquery_test
