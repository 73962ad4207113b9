// Print jobs delivered to the printer simulator: to its port 48000 when the printer name is its
// address, and through a local-spooler printer whose port is the simulator's raw-job listener.
// Each arrives as the same job printed into a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <functional>
#include <thread>

#include "DuviduApi.h"
#include "PrintJobSupport.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/Spooler.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/SimulatedUsbDevice.h"

namespace {

using duviduapi_test::Bytes;
using duviduapi_test::kSmallPlaten;
using duviduapi_test::kSmallWidth;
using duviduapi_test::Masked;

// The condition is called again in each round, so it has to take a new snapshot itself; testing
// one taken earlier would never change. False comes back only after about a minute.
bool WaitUntil(const std::function<bool()>& condition) {
  for (int round = 0; round < 6000; ++round) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// Runs one print routine against different targets. The copy printed into a file is the reference,
// so these tests need no stored job to compare with.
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
    // On failure this leaves Print at once, so the null handle is never passed on.
    ASSERT_EQ(DuviduOpenPrinter(&job, printer.c_str(), Option(file)), 0);
    // The picture goes in as two bands of 150 rows. The value passed as `first` is the row where
    // the band starts, 0 and then 150, and must match the rows the picture was made from.
    for (int32_t first : {0, 150}) {
      Bytes band = duviduapi_test::Picture(kSmallWidth, 150, first);
      EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 150}, band.data(), first), 0);
    }
    // Closing comes after the last band, and its result is checked too, so an error that shows up
    // only at the end of the job is not lost.
    EXPECT_EQ(DuviduClosePrinter(job), 0);
  }

  // Prints with an empty printer name, so the job goes into the file and not to the simulator. The
  // tests take their snapshot before calling this and compare masked bytes, as the two jobs come
  // from separate prints.
  Bytes PrintedIntoFile() {
    const auto path = folder_.Path() / "job.prn";
    Print(u"", path.string());
    return duviduapi_test::ReadFile(path);
  }

  duviduapi_test::AttachedApi attached_;
  duviduapi_test::TempDirectory folder_;
  // Must stay above simulator_, which is initialised with it.
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_, .rawJobPort = 9100}};
};

TEST_F(PrintJobDelivery, APrinterAddressGetsThePrintJobOnPort48000) {
  const uint32_t printsBefore = simulator_.Snapshot().status.totalPrints;
  Print(duviduapi_test::U16(address_.ToText()), "");
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().printJobs.empty(); }));
  const auto state = simulator_.Snapshot();
  ASSERT_EQ(state.printJobs.size(), 1u);
  // Printing must not be taken for a request: the request count stays at zero while the print
  // counter goes up by one.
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
  // The job must come in through the raw-job listener alone; an entry here would mean that it was
  // sent to port 48000 as well.
  EXPECT_TRUE(state.printJobs.empty());
  EXPECT_EQ(Masked(state.rawJobs[0]), Masked(PrintedIntoFile()));
}

// Sets an environment variable while it lives.
class ScopedVariable {
 public:
  // The old value is copied before setenv may overwrite it. Only the pointer to the name is kept,
  // so the name must outlive the object, as a string literal does.
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    ::setenv(name, value.c_str(), 1);
  }
  // Restores the old value, or removes the variable if there was none, so later tests in the
  // process see the environment as it was.
  ~ScopedVariable() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// A request job of one command (code 0x16, 8 zero bytes) with its header and trailer.
Bytes RequestJob() {
  // Sixteen leading zeros, a 32-byte header, a 16-byte command and a 16-byte trailer make 80
  // bytes. The arrays are longer than their lists, so the remaining bytes are zero.
  Bytes job(16, 0);
  const uint8_t header[32] = {0x1B, '|', '1', '0', '@', 0x0C, 0x43, 0, 0, 0, 0, 7};
  job.insert(job.end(), header, header + 32);
  // The eight listed bytes are the record's header, with the code 0x16 at index 3 and the payload
  // length 8 at index 7; the other eight are the zero payload.
  const uint8_t command[16] = {'#', '#', 0, 0x16, 0, 0, 0, 8};
  job.insert(job.end(), command, command + 16);
  const uint8_t trailer[16] = {0x1B, '|', '1', '0', '$', 0, 0, 0, 0, 0, 0, 7};
  job.insert(job.end(), trailer, trailer + 16);
  return job;
}

TEST_F(PrintJobDelivery, AUsbPrinterOfTheSpoolerDeliversAPrintJobAndStillAnswersRequests) {
  // Both roots lie in the folder the simulated device gets below. They are set before the device
  // is plugged in and the spooler looks for it, and are restored when the test ends.
  ScopedVariable sysfs("DUVIDU_SYSFS_ROOT", (folder_.Path() / "sys").string());
  ScopedVariable dev("DUVIDU_DEV_ROOT", (folder_.Path() / "dev").string());
  printer_sim::SimulatedUsbDevice device(simulator_, {.root = folder_.Path()});
  std::string error;
  ASSERT_TRUE(device.Plug(error)) << error;
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", "[Vok USB]\ndriver = Quorvel Vok pro\nport = " + device.NodePath().string() + "\n");
  const uint32_t printsBefore = simulator_.Snapshot().status.totalPrints;

  Print(u"Vok USB", "");
  ASSERT_TRUE(WaitUntil([&] { return !simulator_.Snapshot().printJobs.empty(); }));
  auto state = simulator_.Snapshot();
  ASSERT_EQ(state.printJobs.size(), 1u);
  EXPECT_EQ(state.status.totalPrints, printsBefore + 1);
  EXPECT_EQ(state.requestJobs, 0u);
  // Copied out because `state` is replaced by a later snapshot.
  const Bytes delivered = state.printJobs[0];

  auto opened = platform::SystemSpooler().OpenPrinter("Vok USB");
  ASSERT_TRUE(opened);
  // The request goes straight to the spooler as a raw job, without the print exports. It must then
  // be counted as a request, while the number of print jobs stays at one.
  ASSERT_TRUE((*opened.value)->SubmitRawJob("request", RequestJob()));
  ASSERT_TRUE(WaitUntil([&] { return simulator_.Snapshot().requestJobs == 1; }));
  state = simulator_.Snapshot();
  EXPECT_EQ(state.printJobs.size(), 1u);
  ASSERT_FALSE(state.commandLog.empty());
  EXPECT_EQ(state.commandLog.back().command.code, 0x16);
  device.Unplug();

  // The device keeps a job up to its end escape; the NULs that pad the job after it cannot be
  // told from the leading NULs of the next one.
  const Bytes file = PrintedIntoFile();
  // Checked first, because the iterators below would run past the end of `file` if the delivered
  // job were longer.
  ASSERT_LE(delivered.size(), file.size());
  EXPECT_TRUE(std::all_of(file.begin() + static_cast<long>(delivered.size()), file.end(), [](uint8_t b) { return b == 0; }));
  // The file's job is cut to the delivered length before masking, so both sides have the same size
  // and the padding does not count as a difference.
  EXPECT_EQ(Masked(delivered), Masked(Bytes(file.begin(), file.begin() + static_cast<long>(delivered.size()))));
}

}  // namespace
