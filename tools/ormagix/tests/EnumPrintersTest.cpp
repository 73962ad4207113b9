// YqEnumPrinters over the local spooler of a test configuration directory: a network printer on
// the simulator, USB printers with and without their ready mark, a file-output printer, and the
// stops and failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Ormagix.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

// model index, name, port class, mask
using Call = std::tuple<int, std::string, int, uint32_t>;

// Runs YqEnumPrinters against a printers.conf that each test prepares and compares the calls it
// makes with the expected ones. The callback is a plain function pointer without a context
// argument, so it reaches the running test through two file-level variables. SetUp starts the
// printer simulator, picks a second loopback address that stays silent, and points the recorder at
// the fixture's vector; TearDown undoes this.
std::vector<Call>* calls = nullptr;
// What Record returns: non-zero goes on, 0 stops. SetUp puts it back to 1 because the stopping
// test leaves it at 0.
int answer = 1;

int Record(int modelIndex, const char16_t* name, int portClass, uint32_t mask) {
  // The name is valid during the call only, so it is copied into a string here.
  calls->emplace_back(modelIndex, platform::Utf16ToUtf8Lossy(name), portClass, mask);
  return answer;
}

int Throw(int, const char16_t*, int, uint32_t) { throw std::runtime_error("the caller failed"); }

class EnumPrinters : public ::testing::Test {
 protected:
  void SetUp() override {
    printer_sim::PrinterSimulator::Options options;
    options.address = platform::UniqueLoopbackAddress();
    options.rawJobPort = 9100;
    simulator_ = std::make_unique<printer_sim::PrinterSimulator>(options);
    std::string error;
    ASSERT_TRUE(simulator_->Start(error)) << error;
    silent_ = platform::UniqueLoopbackAddress();
    platform::SetReachabilityForTesting({{silent_}, true, true});
    calls = &calls_;
    answer = 1;
  }
  void TearDown() override {
    // The vector belongs to the fixture and dies with it, so the pointer must not outlive the
    // test.
    calls = nullptr;
    platform::ResetReachabilityForTesting();
    simulator_->Stop();
  }

  // Eight printers, of which three are reported. The others drop out for a foreign driver, a
  // different or absent ready mark, a denied entry, or an address where nothing answers. SetUp
  // must have run first, since the text contains both addresses.
  void WriteFamily() {
    const std::string simulator = simulator_->Address().ToText();
    config_.WriteFile("printers.conf",
                      "[Vok500 on the network]\ndriver = Quorvel Vok500\nport = socket://" + simulator + ":9100\n"
                      "[Other maker]\ndriver = Another maker's driver\nport = socket://" + simulator + ":9100\n"
                      "[Vok2 ready]\ndriver = Quorvel Vok-2\nport = /dev/usb/lp0\ndata.QvPuxCheck = t3-AA==\n"
                      "[Vok2 busy]\ndriver = Quorvel Vok-2\nport = /dev/usb/lp1\ndata.QvPuxCheck = t3-AQ==\n"
                      "[Vok2 unmarked]\ndriver = Quorvel Vok-2\nport = /dev/usb/lp2\n"
                      "[Vok2 not ours]\ndriver = Quorvel Vok-2\nport = /dev/usb/lp3\ndata.QvPuxCheck = t3-AA==\n"
                      "deny = admin\n"
                      "[Vok-8 switched off]\ndriver = Quorvel Vok-8\nport = socket://" + silent_.ToText() + ":9100\n"
                      "[Press FileOutput]\ndriver = Quorvel Vok pro\nport = /dev/usb/lp4\n");
  }

  // A member, so the directory exists before SetUp and until after TearDown.
  platform::TestConfigDirectory config_;
  std::unique_ptr<printer_sim::PrinterSimulator> simulator_;
  platform::Ipv4Address silent_;
  std::vector<Call> calls_;
};

TEST_F(EnumPrinters, ReportsEachReadyPrinterWithModelIndexAndPortClass) {
  WriteFamily();
  EXPECT_EQ(YqEnumPrinters(Record), 0);
  // Each mask holds the model bit and one high bit that goes with the port class. 0x20000400 is
  // bit 10 with bit 29 (network), 0x40000002 is bit 1 with bit 30 (local), and 0x80000004 is bit 2
  // with bit 31 (file output).
  EXPECT_EQ(calls_, (std::vector<Call>{
                        {10, "Vok500 on the network", 2, 0x20000400},
                        {1, "Vok2 ready", 1, 0x40000002},
                        {2, "Press FileOutput", 0, 0x80000004},
                    }));
}

TEST_F(EnumPrinters, StopsOnTheCallbacksZeroAndOnItsException) {
  WriteFamily();
  answer = 0;
  EXPECT_EQ(YqEnumPrinters(Record), YQ_E_PRINTERS_STOPPED);
  // The call that answers 0 is itself recorded, so one entry remains although three printers are
  // ready.
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_EQ(YqEnumPrinters(Throw), YQ_E_PRINTERS_CALLBACK_THREW);
}

TEST_F(EnumPrinters, FailsWhenThePrintersCannotBeListed) {
  // A folder where the printer list should be.
  std::filesystem::create_directory(config_.Path() / "printers.conf");
  EXPECT_EQ(YqEnumPrinters(Record), YQ_E_PRINTERS_NOT_LISTED);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(YqEnumPrinters(nullptr), YQ_E_PRINTERS_NOT_LISTED);
}

TEST_F(EnumPrinters, NoPrintersNoCalls) {
  config_.WriteFile("printers.conf", "");
  // An empty list is a success, unlike a list that cannot be read.
  EXPECT_EQ(YqEnumPrinters(Record), 0);
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
