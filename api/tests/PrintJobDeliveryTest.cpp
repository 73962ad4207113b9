// Print jobs delivered to the printer simulator: to its port 48000 when the printer name is its
// address, and through a local-spooler printer whose port is the simulator's raw-job listener.
// Each arrives as the same job printed into a file.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "DuviduApi.h"
#include "PrintJobSupport.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using duviduapi_test::Bytes;
using duviduapi_test::kSmallPlaten;
using duviduapi_test::kSmallWidth;
using duviduapi_test::Masked;

bool WaitUntil(const std::function<bool()>& condition) {
  for (int round = 0; round < 6000; ++round) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

class PrintJobDelivery : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }

  PrintOption Option(const std::string& file) {
    PrintOption record = printoptions::DefaultPrintOption();
    record.byPlatenSize = kSmallPlaten;
    duviduapi_test::SetText(record.szFileName, file);
    duviduapi_test::SetText(record.szJobName, "Delivered");
    return record;
  }

  // The job printed to `printer` (or into `file`) with two bands of the test picture.
  void Print(const std::u16string& printer, const std::string& file) {
    ApiJobHandle* job = nullptr;
    ASSERT_EQ(DuviduOpenPrinter(&job, printer.c_str(), Option(file)), 0);
    for (int32_t first : {0, 150}) {
      Bytes band = duviduapi_test::Picture(kSmallWidth, 150, first);
      EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 150}, band.data(), first), 0);
    }
    EXPECT_EQ(DuviduClosePrinter(job), 0);
  }

  Bytes PrintedIntoFile() {
    const auto path = folder_.Path() / "job.prn";
    Print(u"", path.string());
    return duviduapi_test::ReadFile(path);
  }

  duviduapi_test::AttachedApi attached_;
  duviduapi_test::TempDirectory folder_;
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_, .rawJobPort = 9100}};
};

TEST_F(PrintJobDelivery, APrinterAddressGetsThePrintJobOnPort48000) {
  const uint32_t printsBefore = simulator_.Snapshot().status.totalPrints;
  Print(duviduapi_test::U16(address_.ToText()), "");
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().printJobs.empty(); }));
  const auto state = simulator_.Snapshot();
  ASSERT_EQ(state.printJobs.size(), 1u);
  EXPECT_EQ(state.requestJobs, 0u);
  EXPECT_EQ(state.status.totalPrints, printsBefore + 1);
  EXPECT_EQ(Masked(state.printJobs[0]), Masked(PrintedIntoFile()));
}

TEST_F(PrintJobDelivery, ASocketPortPrinterOfTheSpoolerDeliversTheSameJob) {
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf",
                   "[Hall]\ndriver = Quorvel Vok pro\nport = socket://" + address_.ToText() + ":9100\n");
  Print(u"Hall", "");
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().rawJobs.empty(); }));
  const auto state = simulator_.Snapshot();
  ASSERT_EQ(state.rawJobs.size(), 1u);
  EXPECT_TRUE(state.printJobs.empty());
  EXPECT_EQ(Masked(state.rawJobs[0]), Masked(PrintedIntoFile()));
}

}  // namespace
