// The printer's log through libVok2Api.so as a caller loads it (the C caller in a child process):
// Vok2GetLog saves what the simulated printer sends, and Vok2PickLog reads that file with the Vok2
// print history (machine and white-ink version columns, no print-method column).
#include <gtest/gtest.h>

#include "ChildRun.h"
#include "LogTestSupport.h"
#include "VokProOnSimulator.h"

namespace printerquery_test {
namespace {

using printerlog_test::JobPayloads;
using printerlog_test::PrinterLogBuilder;

class Vok2LogChain : public VokProOnSimulator {
 protected:
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  fs::path noDriver_ = MakePrivateFolder("vok2-no-driver");
  ScopedVariable tz_{"TZ", "UTC0"};
};

TEST_F(Vok2LogChain, GetLogThenPickLog) {
  ASSERT_FALSE(noDriver_.empty());
  PrinterLogBuilder log;
  log.Record(50, 0x0100);
  JobPayloads job;
  job.machine.Byte(25, 254);  // the white-ink version 254 reads as 0
  printerlog_test::AddJob(log, job, 100, 100 + 3725);
  const std::vector<uint8_t> bytes = log.Bytes();
  simulator_.Update([&](printer_sim::PrinterState& s) { s.printerLog = {{0, true, bytes}}; });

  const auto run = test_support::RunCaller(
      VOK2API_DLOPEN_CALLER, VOK2API_SHARED_LIBRARY,
      {"get-log", simulator_.Address().ToText(), Path("printer.log"), "pick-log", Path("printer.log"), Path("h.csv"),
       Path("e.csv"), Path("m.csv")},
      noDriver_.string());
  fs::remove_all(noDriver_);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok2GetLog"), "0");
  EXPECT_EQ(run.lines.at("Vok2PickLog"), "0");
  const std::string saved = ReadFile(folder_ / "printer.log");
  EXPECT_TRUE(std::vector<uint8_t>(saved.begin(), saved.end()) == bytes);

  const auto history = printerlog_test::Lines(ReadFile(folder_ / "h.csv"));
  ASSERT_EQ(history.size(), 2u);
  EXPECT_TRUE(history[0].starts_with("#clock,name,time,purgeK,purgeMCY,purgeW1,purgeW234,inkCMYK,inkW,inkAll,"
                                     "machine,platen,select ink,winkver,resoltion,"))
      << history[0];
  EXPECT_TRUE(history[1].starts_with("01/01/2000 01:03:45,\"Shirt A\",01:02:05,2,1,1,1,1.250000,2.500000,3.750000,"
                                     "Vok-222,PLT16x20,Color+White,0,1200,"))
      << history[1];
  EXPECT_TRUE(ReadFile(folder_ / "e.csv").starts_with("#clock,status,parameter\r\n01/01/2000 00:00:50,Power ON,-\r\n"));
  EXPECT_TRUE(ReadFile(folder_ / "m.csv").starts_with("#clock,status,parameter1,parameter2\r\n"));
}

}  // namespace
}  // namespace printerquery_test
