// The queries through libVok500Api.so as a caller loads it (the C caller in a child process): the
// library puts its Vok500 build of the communication library in force when it is loaded, and its
// log export reads what its log query saved with the Vok500 log profile.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChildRun.h"
#include "HostilePaths.h"
#include "PrinterLogBuilder.h"
#include "Vok500OnSimulator.h"

namespace vok500_query_test {
namespace {

using duviduapi_test::Payload;
using duviduapi_test::PrinterLogBuilder;

class Vok500Deliverable : public Vok500OnSimulator {
 protected:
  test_support::ChildRun Run(const std::vector<std::string>& commands) {
    return test_support::RunCaller(VOK500API_DLOPEN_CALLER, VOK500API_SHARED_LIBRARY, commands,
                                   noDriver_.Path().string());
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  test_support::ScratchFolder noDriver_;
  ScopedVariable tz_{"TZ", "UTC0"};
};

// A log saved from the printer and picked apart by the same library: the maintenance line of the
// Vok500 firing code is written, the Vok pro code's line is not.
TEST_F(Vok500Deliverable, GetLogThenPickLog) {
  PrinterLogBuilder log;
  log.Record(50, 0x0100)
      .Record(4100, 0x6030, Payload(8).BE32(0, 0x01010000).BE32(4, 0xFB000000))
      .Record(4400, 0x6020, Payload(8).BE32(0, 0x01010000).BE32(4, 0xFB000000));
  const std::vector<uint8_t> bytes = log.Bytes();
  const size_t half = bytes.size() / 2;
  simulator_.Update([&](printer_sim::PrinterState& s) {
    s.printerLog = {{0, false, {bytes.begin(), bytes.begin() + half}}, {1, true, {bytes.begin() + half, bytes.end()}}};
  });
  const auto run = Run({"get-log", "press.invalid", Path("printer.log"), "pick-log", Path("printer.log"),
                        Path("h.csv"), Path("e.csv"), Path("m.csv")});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok500GetLog"), "0");
  EXPECT_EQ(run.lines.at("Vok500PickLog"), "0");
  const std::string saved = ReadFile(folder_ / "printer.log");
  EXPECT_TRUE(std::vector<uint8_t>(saved.begin(), saved.end()) == bytes);
  EXPECT_EQ(ReadFile(folder_ / "e.csv"), "#clock,status,parameter\r\n01/01/2000 00:00:50,Power ON,-\r\n");
  EXPECT_EQ(ReadFile(folder_ / "m.csv"),
            "#clock,status,parameter1,parameter2\r\n01/01/2000 01:08:20,Firing adjusted,White1200,-5\r\n");
  // The Vok500 history columns (no "machine" column).
  EXPECT_TRUE(ReadFile(folder_ / "h.csv").starts_with("#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,"
                                                      "inkW,inkAll,print method, platen, select ink,"));
}

// Through the library (a printer on the simulated USB device) the record comes from request 0xAC,
// which only the Vok500 build sends (the canonical build asks with 0x87); over the control port
// from request 0x21.
TEST_F(Vok500Deliverable, GetStatusByNameAndByAddress) {
  const auto run = Run({"get-status", "usbsim.invalid", Path("status.txt"), "-", "-"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok500GetStatus"), "0");
  EXPECT_TRUE(ReadFile(folder_ / "status.txt").starts_with("\"Printer Status\",00000005\n\"Platen Status\","));
  const auto requests = RequestLog();
  EXPECT_NE(std::find(requests.begin(), requests.end(), 0xAC), requests.end());
  EXPECT_TRUE(ControlLog().empty());

  const auto byAddress =
      Run({"get-status", simulator_.Address().ToText(), "-", "-", Path("counter.txt")});
  EXPECT_EQ(byAddress.lines.at("Vok500GetStatus"), "0");
  EXPECT_EQ(ControlLog(), (std::vector<uint16_t>{0x21, 0x19}));
  EXPECT_TRUE(ReadFile(folder_ / "counter.txt").ends_with("\"ICStickVerW\",0\n"));
}

// The shared library lists the Vok500 printers on a TCP/IP port and to a file, never the Vok pro
// printer at the same address.
TEST_F(Vok500Deliverable, EnumPrinters) {
  const auto run = Run({"enum-printers"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok500EnumPrinters"), "0");
  EXPECT_EQ(run.lines.at("printers"), "press.invalid file.invalid");
}

}  // namespace
}  // namespace vok500_query_test
