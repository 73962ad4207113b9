// Vok2EnumPrinters over the local spooler: which printers are listed, in the spooler's order, and
// what the callback's answers do.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Vok2Api.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

// A printer list with ready, busy, unreachable and foreign printers is written to a test
// configuration, and the enumeration runs over it with callbacks that record names or throw. The
// callback receives nothing but the name, so the recorded names and the answer to give live at
// file scope. The fixture resets both before each test, starts a simulated printer for the
// reachable address and marks a second address as down.
std::vector<std::string> listed;
int32_t answer = 1;

int32_t Record(const char16_t* name) {
  listed.push_back(platform::Utf16ToUtf8Lossy(name));
  return answer;
}

// Records nothing; the exception has to be turned into a status code inside the export.
int32_t Throw(const char16_t*) { throw std::runtime_error("caller failed"); }

class PrinterList : public ::testing::Test {
 protected:
  void SetUp() override {
    listed.clear();
    answer = 1;
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    // Makes down.invalid fail the reachability test by decree, while net.invalid points at the
    // running simulator.
    platform::SetReachabilityForTesting({.unreachable = {down_}});
    const std::string up = simulator_.Address().ToText();
    // "AA" is the first byte 0 of QvPuxCheck ("t3-" binary), "AQ==" is 1.
    config_.WriteFile("printers.conf",
                      "[net.invalid]\ndriver = Quorvel Vok-2\nport = socket://" + up + ":9100\n"
                      "[down.invalid]\ndriver = Quorvel Vok-2\nport = socket://" + down_.ToText() + ":9100\n"
                      "[unresolved.invalid]\ndriver = Quorvel Vok-2\nport = socket://nohost.invalid:9100\n"
                      "[file.invalid]\ndriver = Quorvel Vok-2\nport = FILE:\n"
                      "[FileOutput.invalid]\ndriver = Quorvel Vok-2\nport = /dev/usb/lp7\n"
                      "[usb-ready.invalid]\ndriver = Quorvel Vok-2\nport = /dev/usb/lp0\ndata.QvPuxCheck = t3-AA==\n"
                      "[usb-busy.invalid]\ndriver = Quorvel Vok-2\nport = /dev/usb/lp1\ndata.QvPuxCheck = t3-AQ==\n"
                      "[usb-unmarked.invalid]\ndriver = Quorvel Vok-2\nport = /dev/usb/lp2\n"
                      "[pro.invalid]\ndriver = Quorvel Vok pro\nport = FILE:\n"
                      "[pro-usb.invalid]\ndriver = Quorvel Vok pro\nport = /dev/usb/lp3\ndata.QvPuxCheck = t3-AA==\n");
  }
  // The reachability override is not part of the fixture object, so it has to be undone here or it
  // would carry over into later tests.
  void TearDown() override {
    platform::ResetReachabilityForTesting();
    simulator_.Stop();
  }

  platform::TestConfigDirectory config_;
  // Must differ from the simulator's address, or net.invalid would count as unreachable too.
  platform::Ipv4Address down_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = platform::UniqueLoopbackAddress()}};
};

// FileOutput.invalid is listed without a mark although usb-unmarked.invalid, also on a USB port,
// is not. pro-usb.invalid has the ready mark but another driver, so it stays out.
const std::vector<std::string> kReady = {"net.invalid", "file.invalid", "FileOutput.invalid", "usb-ready.invalid"};

TEST_F(PrinterList, ListsTheReadyVok2PrintersInOrder) {
  EXPECT_EQ(Vok2EnumPrinters(Record), 0);
  EXPECT_EQ(listed, kReady);
}

// All four names arrive although the first answer is already 0; the -1304 is given after the full
// pass.
TEST_F(PrinterList, ACallbacksZeroIsRememberedAndTheOthersAreStillCalled) {
  answer = 0;
  EXPECT_EQ(Vok2EnumPrinters(Record), -1304);
  EXPECT_EQ(listed, kReady);
}

TEST_F(PrinterList, AThrowingOrMissingCallbackEndsTheEnumeration) {
  EXPECT_EQ(Vok2EnumPrinters(Throw), -1303);
  EXPECT_EQ(Vok2EnumPrinters(nullptr), -1303);
}

TEST_F(PrinterList, AnUnreadablePrinterListFails) {
  // A setting ahead of the first section makes the list unreadable, so the callback is not called
  // at all.
  config_.WriteFile("printers.conf", "driver = before any printer\n");
  EXPECT_EQ(Vok2EnumPrinters(Record), -1301);
  EXPECT_TRUE(listed.empty());
}

}  // namespace
