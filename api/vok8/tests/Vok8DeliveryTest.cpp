// Vok8 jobs and saved print files delivered to the printer simulator: to a local-spooler printer
// whose port is the simulator's raw-job listener, to the simulator's own address, and saved files
// through Vok8PrintData and Vok8PrintData_AJD. The stand-in writes no clock and no host records,
// so a job compares byte for byte with the same job printed into a file.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../../access/tests/PrintFileModel.h"
#include "Vok8InProcess.h"
#include "access/JobFrames.h"
#include "vok8family/Vok8Options.h"

namespace vok8api_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Polls the simulator's state until the condition holds; the deliveries end on its threads.
bool WaitUntil(const std::function<bool()>& condition) {
  for (int round = 0; round < 6000; ++round) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

class Vok8Delivery : public Vok8InProcess {
 protected:
  void SetUp() override {
    Vok8InProcess::SetUp();
    simulator_.Stop();
    raw_.emplace(printer_sim::PrinterSimulator::Options{.address = simulator_.Address(), .rawJobPort = 9100});
    std::string error;
    ASSERT_TRUE(raw_->Start(error)) << error;
    config_.WriteFile("printers.conf",
                      "[hall.invalid]\ndriver = Quorvel Vok-8\nport = socket://" + raw_->Address().ToText() + ":9100\n");
  }
  void TearDown() override {
    if (raw_) raw_->Stop();
    Vok8InProcess::TearDown();
  }

  // The Default record on the smallest platen with two bands, to `printer` or into `file`.
  void Print(const std::u16string& printer, const std::string& file) {
    Vok8PrintOption record = vok8family::Vok8DefaultPrintOption();
    record.byPlatenSize = 4;
    SetText(record.szJobName, "Delivered");
    SetText(record.szFileName, file);
    ApiJobHandle* job = nullptr;
    ASSERT_EQ(Vok8OpenPrinter(&job, printer.c_str(), record), 0);
    for (int32_t first : {0, 100}) {
      std::vector<uint8_t> band(4200 * 3 * 100, static_cast<uint8_t>(first + 30));
      EXPECT_EQ(Vok8ProcessImage(job, {4200, 100}, band.data(), first), 0);
    }
    EXPECT_EQ(Vok8ClosePrinter(job), 0);
  }
  Bytes PrintedIntoFile(const std::string& name) {
    Print(u"", (folder_ / name).string());
    return BytesOf(ReadFile(folder_ / name));
  }

  std::optional<printer_sim::PrinterSimulator> raw_;
};

TEST_F(Vok8Delivery, ASocketPortPrinterGetsTheSameJob) {
  Print(u"hall.invalid", "");
  ASSERT_TRUE(WaitUntil([&] { return !raw_->Snapshot().rawJobs.empty(); }));
  const auto state = raw_->Snapshot();
  ASSERT_EQ(state.rawJobs.size(), 1u);
  EXPECT_TRUE(state.printJobs.empty());
  EXPECT_TRUE(state.rawJobs[0] == PrintedIntoFile("job.zkp"));
  EXPECT_EQ(TempFilesLeft(), 0u);
}

TEST_F(Vok8Delivery, ThePrintersAddressGetsThePrintJob) {
  Print(Wide(raw_->Address().ToText()), "");
  ASSERT_TRUE(WaitUntil([&] { return !raw_->Snapshot().printJobs.empty(); }));
  const auto state = raw_->Snapshot();
  ASSERT_EQ(state.printJobs.size(), 1u);
  EXPECT_TRUE(state.printJobs[0] == PrintedIntoFile("job.zkp"));
}

TEST_F(Vok8Delivery, SavedFilesReachThePrinterAsDuviduApiSendsThem) {
  const Bytes saved = PrintedIntoFile("saved.zkp");
  const std::u16string address = Wide(raw_->Address().ToText());
  const std::u16string file = Wide((folder_ / "saved.zkp").string());
  ASSERT_EQ(Vok8PrintData(address.c_str(), file.c_str(), nullptr), 0);
  ASSERT_TRUE(WaitUntil([&] { return raw_->Snapshot().printJobs.size() == 1; }));
  EXPECT_TRUE(raw_->Snapshot().printJobs[0] == saved);

  // Only the low byte of the option reaches the option frame.
  ASSERT_EQ(Vok8PrintData_AJD(address.c_str(), file.c_str(), 0x301), 0);
  ASSERT_TRUE(WaitUntil([&] { return raw_->Snapshot().printJobs.size() == 2; }));
  printeraccess::FrameList frames;
  printeraccess::AppendFileNameFrame(frames, file);
  printeraccess::AppendHostInfoFrame(frames);
  printeraccess::AppendOptionFrame(frames, 1);
  EXPECT_TRUE(printeraccess_test::MaskedHostMemory(raw_->Snapshot().printJobs[1]) ==
              printeraccess_test::MaskedHostMemory(printeraccess_test::Model(saved, frames)));

  const std::u16string missing = Wide((folder_ / "missing.zkp").string());
  EXPECT_EQ(Vok8PrintData(address.c_str(), missing.c_str(), u"x"), -1801);
  EXPECT_EQ(Vok8PrintData_AJD(address.c_str(), missing.c_str(), 1), -1801);
  EXPECT_EQ(raw_->Snapshot().printJobs.size(), 2u);
}

}  // namespace
}  // namespace vok8api_test
