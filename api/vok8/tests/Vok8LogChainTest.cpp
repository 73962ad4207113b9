// The printer's log through libVok8Api.so as a caller loads it (the C caller in a child process):
// Vok8GetLog saves what the simulated printer sends, and Vok8PickLog reads that file with the Vok8
// build's writers; its codes reach the caller.
#include <gtest/gtest.h>

#include "ChildRun.h"
#include "Vok8LogTestSupport.h"
#include "Vok8OnSimulator.h"

namespace vok8api_test {
namespace {

using vok8log_test::PrinterLogBuilder;

class Vok8LogChain : public Vok8OnSimulator {
 protected:
  void SetUp() override {
    Vok8OnSimulator::SetUp();
    ASSERT_FALSE(noDriver_.empty());
    printerlog_test::UseUtc();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(noDriver_, ignored);
    Vok8OnSimulator::TearDown();
  }
  test_support::ChildRun Run(const std::vector<std::string>& commands) const {
    return test_support::RunCaller(VOK8API_DLOPEN_CALLER, VOK8API_SHARED_LIBRARY, commands, noDriver_.string());
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  fs::path noDriver_ = MakePrivateFolder("vok8-no-driver");
};

TEST_F(Vok8LogChain, GetLogThenPickLog) {
  PrinterLogBuilder log;
  log.Record(50, vok8log_test::codes::kPowerOn);
  vok8log_test::AddJob(log, vok8log_test::Vok8Job(), 100, 100 + 3725);
  log.Record(5000, vok8log_test::codes::FileOrder(0x13, 0x00));
  const std::vector<uint8_t> bytes = log.Bytes();
  const size_t half = bytes.size() / 2;
  simulator_.Update([&](printer_sim::PrinterState& s) {
    s.printerLog = {{0, false, {bytes.begin(), bytes.begin() + half}}, {1, true, {bytes.begin() + half, bytes.end()}}};
  });

  const auto run = Run({"get-log", simulator_.Address().ToText(), Path("printer.log"), "pick-log", Path("printer.log"),
                        Path("h.csv"), Path("e.csv"), Path("m.csv")});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8GetLog"), "0");
  EXPECT_EQ(run.lines.at("Vok8PickLog"), "0");
  const std::string saved = ReadFile(folder_ / "printer.log");
  EXPECT_TRUE(std::vector<uint8_t>(saved.begin(), saved.end()) == bytes);

  // The Vok8 history: no extra-colour purge column, the print method after the machine.
  const auto history = printerlog_test::Lines(ReadFile(folder_ / "h.csv"));
  ASSERT_EQ(history.size(), 2u);
  EXPECT_TRUE(history[0].starts_with("#clock,name,time,purgeColor,purgeWhite,inkColor,inkWhite,inkAll,machine,"
                                     "print method,platen,"))
      << history[0];
  EXPECT_TRUE(history[1].starts_with("01/01/2000 01:03:45,\"Shirt A\",01:02:05,1,1,1.250000,2.500000,3.750000,"
                                     "Vok-822,DTF Cut Sheet,"))
      << history[1];
  EXPECT_TRUE(ReadFile(folder_ / "e.csv").starts_with("#clock,status,parameter\r\n01/01/2000 00:00:50,Power ON,-\r\n"));
  EXPECT_EQ(ReadFile(folder_ / "m.csv"),
            "#clock,status,parameter1,parameter2\r\n01/01/2000 01:23:20,Temperture,Fahr,-\r\n");
}

// A missing log, and a CSV in a missing folder: its code, the skipped history not written, the
// maintenance file after it not tried.
TEST_F(Vok8LogChain, CodesReachTheCaller) {
  PrinterLogBuilder log;
  log.Record(50, vok8log_test::codes::kPowerOn);
  log.Save(Path("printer.log"));

  EXPECT_EQ(Run({"pick-log", Path("absent.log"), Path("h.csv"), "-", "-"}).lines.at("Vok8PickLog"), "-2601");
  EXPECT_EQ(Run({"pick-log", Path("printer.log"), "-", Path("missing/e.csv"), Path("m.csv")}).lines.at("Vok8PickLog"),
            "-2604");
  EXPECT_EQ(Run({"pick-log", Path("printer.log"), "", "-", Path("missing/m.csv")}).lines.at("Vok8PickLog"), "-2605");
  EXPECT_FALSE(fs::exists(folder_ / "h.csv"));
  EXPECT_FALSE(fs::exists(folder_ / "m.csv"));
}

}  // namespace
}  // namespace vok8api_test
