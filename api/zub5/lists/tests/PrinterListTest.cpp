// The Zub-5 printer list over the local spooler of a test configuration: the model, file,
// network and local rules, the reachability seam, the callback's answers and failing lists.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PrinterList.h"
#include "RecordingSpooler.h"
#include "Zub5Api.h"
#include "platform/LocalSpooler.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace {

using Names = std::vector<std::string>;

// Shared with the callbacks, which receive nothing but the name. The fixture points it at its own
// vector for the length of each test.
Names* recorded = nullptr;
int32_t answer = 1;
int32_t Record(const char16_t* name) {
  recorded->push_back(platform::Utf16ToUtf8Lossy(name));
  return answer;
}
// Records before it throws, so a test can see for which printer the walk ended.
int32_t Throw(const char16_t* name) {
  recorded->push_back(platform::Utf16ToUtf8Lossy(name));
  throw std::runtime_error("caller failed");
}

// Gives each test its own configuration directory, two loopback addresses and an empty list of
// names. The printers are written by the tests themselves, since one of them needs a different
// set.
class PrinterListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    up_ = platform::UniqueLoopbackAddress();
    down_ = platform::UniqueLoopbackAddress();
    // Both addresses belong to this machine, so this setting is what makes down_ silent while up_
    // answers. It holds for the whole process and must be undone in TearDown.
    platform::SetReachabilityForTesting({{down_}, true, true});
    recorded = &names_;
    answer = 1;
  }
  void TearDown() override {
    platform::ResetReachabilityForTesting();
    recorded = nullptr;
  }

  // Printers in this order: "[name]", driver, port lines, printer data.
  void WritePrinters() {
    config_.WriteFile("printers.conf",
                      "[Zub on FILE]\ndriver = Quorvel Zub-5\nport = FILE:\n"
                      "[Zub on lower-case port]\ndriver = Quorvel Zub-5\nport = file:\n"
                      "[Press FileOutput]\ndriver = Quorvel Zub-5\nport = /dev/usb/lp0\n"
                      "[Zub named host]\ndriver = Quorvel Zub-5\nport = socket://press.example:9100\n"
                      "[Zub usb unmarked]\ndriver = Quorvel Zub-5\nport = /dev/usb/lp1\n"
                      "[Zub usb busy]\ndriver = Quorvel Zub-5\nport = /dev/usb/lp2\ndata.QvPuxCheck = t3-AQ==\n"
                      "[Zub usb ready]\ndriver = Quorvel Zub-5\nport = /dev/usb/lp3\ndata.QvPuxCheck = t3-AA==\n"
                      "[Zub net answering]\ndriver = Quorvel Zub-5\nport = socket://" + up_.ToText() + ":9100\n"
                      "[Zub net silent]\ndriver = Quorvel Zub-5\nport = socket://" + down_.ToText() + ":9100\n"
                      "[Zub longer driver]\ndriver = Quorvel Zub-5 (Press Hall)\nport = FILE:\n"
                      "[Other model]\ndriver = Quorvel Vok pro\nport = FILE:\n"
                      "[Other ready]\ndriver = Quorvel Vok pro\nport = /dev/usb/lp4\ndata.QvPuxCheck = t3-AA==\n");
  }

  platform::TestConfigDirectory config_;
  platform::Ipv4Address up_, down_;
  Names names_;
};

// Five of the twelve printers, in the order they are written. The comparisons check that order as
// well as the names.
const Names kListed = {"Zub on FILE", "Press FileOutput", "Zub usb ready", "Zub net answering", "Zub longer driver"};

TEST_F(PrinterListTest, ListsTheModelsPrintersThatCanTakeAJob) {
  WritePrinters();
  platform::LocalSpooler spooler;
  EXPECT_EQ(zub5::EnumPrinters(spooler, Record), 0);
  EXPECT_EQ(names_, kListed);

  // The export walks the system spooler, which is this configuration's.
  names_.clear();
  // The names were cleared first, since Record appends and the second walk would otherwise double
  // the list.
  EXPECT_EQ(Zub5EnumPrinters(Record), 0);
  EXPECT_EQ(names_, kListed);
}

TEST_F(PrinterListTest, AnAnswerOfZeroGoesOnAndAThrowingCallbackEnds) {
  WritePrinters();
  platform::LocalSpooler spooler;
  // SetUp puts the answer back to 1 before the next test.
  answer = 0;
  EXPECT_EQ(zub5::EnumPrinters(spooler, Record), ZUB5_E_PRINTERS_ANSWERED_ZERO);
  // The full list shows that the walk went on after the first 0, although the result reports it.
  EXPECT_EQ(names_, kListed);

  names_.clear();
  EXPECT_EQ(zub5::EnumPrinters(spooler, Throw), ZUB5_E_PRINTERS_CALLBACK);
  // "Zub on FILE" is the first accepted printer, so one name means that the exception ended the
  // walk at once.
  EXPECT_EQ(names_, Names{"Zub on FILE"});
  EXPECT_EQ(zub5::EnumPrinters(spooler, nullptr), ZUB5_E_PRINTERS_CALLBACK);
}

// A spooler whose printer or port list cannot be read.
class RefusingSpooler : public test_support::RecordingSpooler {
 public:
  // Both start off, so the spooler behaves like its base class until a test sets one. They can be
  // changed between calls on the same object.
  bool refusePrinters = false;
  bool refusePorts = false;
  platform::SpoolerResult<std::vector<platform::SpoolerPrinterInfo>> Printers() override {
    if (refusePrinters) return platform::SpoolerResult<std::vector<platform::SpoolerPrinterInfo>>::Refused(platform::SpoolerError::Failed);
    return RecordingSpooler::Printers();
  }
  platform::SpoolerResult<std::vector<platform::SpoolerPort>> Ports() override {
    if (refusePorts) return platform::SpoolerResult<std::vector<platform::SpoolerPort>>::Refused(platform::SpoolerError::Failed);
    return RecordingSpooler::Ports();
  }
};

TEST_F(PrinterListTest, ListsThatCannotBeRead) {
  WritePrinters();
  RefusingSpooler spooler;
  // With both flags off the walk succeeds, which ties the codes below to the flags and not to the
  // spooler's own lists.
  EXPECT_EQ(zub5::EnumPrinters(spooler, Record), 0);
  spooler.refusePorts = true;
  EXPECT_EQ(zub5::EnumPrinters(spooler, Record), ZUB5_E_PRINTERS_PORTS);
  spooler.refusePrinters = true;
  // Both lists refuse now. The printers are read first, so their code is the one returned.
  EXPECT_EQ(zub5::EnumPrinters(spooler, Record), ZUB5_E_PRINTERS_LIST);
  // Drops what the first, successful walk may have recorded, so the check at the end covers the
  // last call alone.
  names_.clear();
  spooler.refusePorts = false;
  EXPECT_EQ(zub5::EnumPrinters(spooler, Record), ZUB5_E_PRINTERS_LIST);
  EXPECT_TRUE(names_.empty());
}

TEST_F(PrinterListTest, APortIsOfTheNetworkWhenTheTcpMonitorDrivesIt) {
  // The same loopback address behind another monitor is a local port: its printer needs the
  // driver's mark, and the echo no longer counts.
  config_.WriteFile("printers.conf", "[Zub behind another monitor]\ndriver = Quorvel Zub-5\nport = socket://" +
                                         up_.ToText() + ":9100\nmonitor = Local Port\n"
                                         "[Zub marked behind another monitor]\ndriver = Quorvel Zub-5\nport = socket://" +
                                         up_.ToText() + ":9101\nmonitor = Local Port\ndata.QvPuxCheck = t3-AA==\n");
  platform::LocalSpooler spooler;
  EXPECT_EQ(zub5::EnumPrinters(spooler, Record), 0);
  // Both printers have the driver and a socket port at the answering address, and only the mark
  // differs. If the echo still counted, the first would be listed too.
  EXPECT_EQ(names_, Names{"Zub marked behind another monitor"});
}

TEST(DottedHostAddress, ReadsDigitsAndDotsUntilAnythingElse) {
  struct Case {
    const char* host;
    const char* address;
  };
  // In "10.1" the bytes fill from the right: 10 is shifted up once and 1 is added, giving
  // 0.0.10.1. In "127.0.0.1." the closing dot stores the 1 and the end adds one more zero byte,
  // which pushes 127 out and leaves 0.0.1.0.
  const Case cases[] = {
      {"192.168.0.10", "192.168.0.10"},
      {"press.example", "0.0.0.0"},
      {"", "0.0.0.0"},
      {"300.1.2.3", "44.1.2.3"},      // a byte keeps its low 8 bits
      {"10.0.0.5:9100", "10.0.0.5"},  // the first other character ends the reading
      {"10.1", "0.0.10.1"},
      {"1.2.3.4.5", "2.3.4.5"},
      {"127.0.0.1.", "0.0.1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    // Compared as text, so a failure shows both addresses in readable form.
    EXPECT_EQ(zub5::ReadDottedHostAddress(c.host).ToText(), c.address);
  }
}

}  // namespace
