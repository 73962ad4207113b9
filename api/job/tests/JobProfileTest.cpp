// A job opened through a profile of the test's own: what its open step is given (the printer's
// name, the channel the job opened on), the transfer open's third argument from the job's setup,
// and the channel form the profile asks for.
#include "job/ApiJob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordingSpooler.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace apijob {
namespace {

// What the fake image processing was handed.
struct Received {
  int opens = 0;
  std::u16string printerName;
  bool fileForm = false;
  bool tcpForm = false;
  const void* option = nullptr;
  // Starts at -1, a value no test expects, so a job that never reaches OpenTransfer fails the
  // comparison instead of matching by chance.
  int transferHeaderByte1 = -1;
  int transferHeaderByte2 = -1;
  // Only the closing steps add their names here, so comparing the whole vector checks both their
  // order and that none runs twice.
  std::vector<std::string> calls;
};
// Shared by the free functions below and the tests. It outlives each test, so it has to be reset
// before every job whose counts or calls are checked.
Received received;

// Only the addresses of these two are used, as non-null handles; the fakes never read through
// them.
int contextStandIn = 0;
int transferStandIn = 0;

struct TestOption {
  std::u16string outputFile;
  bool makeTransferFile = false;
  int transferHeaderByte1 = 1;
};

void* Module() { return &contextStandIn; }
ZkImgProcessHandle OpenContext(const void* option, const JobFacts& facts, void*, ZkWriteCallback, int* error) {
  ++received.opens;
  received.printerName = facts.printerName;
  // A null channel leaves both form flags false, so a test that expects true also proves that a
  // channel was passed.
  received.fileForm = facts.channel != nullptr && facts.channel->IsFileForm();
  received.tcpForm = facts.channel != nullptr && facts.channel->IsTcpForm();
  received.option = option;
  *error = 0;
  return reinterpret_cast<ZkImgProcessHandle>(&contextStandIn);
}
int Process(ZkImgProcessHandle, const uint8_t*, const ZkBandInfo*, int, int, int) { return 0; }
// The comma operator logs the step first and then returns 0 for success.
int EndPage(ZkImgProcessHandle, int) { return received.calls.push_back("endPage"), 0; }
int Close(ZkImgProcessHandle) { return received.calls.push_back("close"), 0; }
ZkTransferHandle OpenTransfer(ZkImgProcessHandle, int, int byte1, int byte2, int* error) {
  received.transferHeaderByte1 = byte1;
  received.transferHeaderByte2 = byte2;
  *error = 0;
  return reinterpret_cast<ZkTransferHandle>(&transferStandIn);
}
int MakeTransfer(ZkTransferHandle, const uint8_t*, const ZkBandInfo*, int) { return 0; }
int CloseTransfer(ZkTransferHandle) { return received.calls.push_back("closeTransfer"), 0; }

int32_t CheckOption(const void*) { return 0; }
void DescribeJob(const void* option, JobSetup& setup) {
  // The cast is unchecked: any option opened through this profile must point to a TestOption.
  const auto& record = *static_cast<const TestOption*>(option);
  setup.jobName = u"Profile job";
  setup.fileName = record.outputFile;
  setup.makeTransferFile = record.makeTransferFile;
  setup.transferHeaderByte1 = record.transferHeaderByte1;
  setup.platenSize = 2;
  setup.pageWidth = 8;
  setup.pageHeight = 8;
}

JobProfile TestProfile(printeraccess::JobChannelForm form) {
  // The entries are filled by position, so their order must match the call table; Process takes
  // two neighbouring slots.
  JobProfile profile{
      {Module, OpenContext, Process, Process, EndPage, Close, OpenTransfer, MakeTransfer, CloseTransfer},
      CheckOption,
      DescribeJob,
  };
  profile.optionSize = sizeof(TestOption);
  profile.channelForm = form;
  return profile;
}

class JobProfileOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    received = {};
    // The section name must equal the printer name passed to OpenPrinterImpl, and the port file
    // lies inside the test's own directory.
    config_.WriteFile("printers.conf", "[File printer]\ndriver = Quorvel Vok pro\nport = " +
                                           (config_.Path() / "port.out").string() + "\n");
  }
  platform::TestConfigDirectory config_;
  test_support::RecordingSpooler spooler_;
};

TEST_F(JobProfileOpen, TheOpenStepGetsThePrinterAndTheOpenedChannel) {
  struct Case {
    const char* name;
    bool outputFile;
    int transferHeaderByte1;
    bool fileForm;
  };
  // The file case uses 7 because the option's default is 1: a byte that ignored the option would
  // pass the first case but fail the second.
  const Case cases[] = {{"ToThePrinter", false, 1, false}, {"ToAFile", true, 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    received = {};
    spooler_.log = {};
    const JobProfile profile = TestProfile(printeraccess::JobChannelForm::Standard);
    // makeTransferFile is true in both cases, so that OpenTransfer runs and its bytes can be
    // checked.
    TestOption option{c.outputFile ? (config_.Path() / "job.prn").u16string() : u"", true, c.transferHeaderByte1};
    ApiJobHandle* handle = nullptr;
    ASSERT_EQ(OpenPrinterImpl(profile, &handle, u"File printer", &option, spooler_), 0);
    EXPECT_EQ(received.opens, 1);
    EXPECT_EQ(received.printerName, u"File printer");
    // Compares addresses: the open step must get the caller's own record, not a copy.
    EXPECT_EQ(received.option, &option);
    EXPECT_EQ(received.fileForm, c.fileForm);
    EXPECT_EQ(received.transferHeaderByte1, c.transferHeaderByte1);
    EXPECT_EQ(received.transferHeaderByte2, 2);
    // A job written to a file must leave the spooler without a document.
    EXPECT_EQ(spooler_.log.documents.size(), c.fileForm ? 0u : 1u);
    EXPECT_EQ(ClosePrinterImpl(profile, handle), 0);
    // The transfer closes before the page ends, and the context closes last; the page is ended
    // even though no band was fed.
    EXPECT_EQ(received.calls, (std::vector<std::string>{"closeTransfer", "endPage", "close"}));
  }
}

TEST_F(JobProfileOpen, TheProfilesChannelFormIsTheJobs) {
  // A loopback address that is no printer: the standard form sends it to the address; the
  // pass-through form opens only spooler printers and refuses it.
  const std::u16string address = u"127.0.0.1";
  TestOption option{};
  ApiJobHandle* handle = nullptr;
  const JobProfile standard = TestProfile(printeraccess::JobChannelForm::Standard);
  // ASSERT rather than EXPECT, because the handle is dereferenced below and would still be null
  // after a failed open.
  ASSERT_EQ(OpenPrinterImpl(standard, &handle, address, &option, spooler_), 0);
  EXPECT_TRUE(received.tcpForm);
  // Nothing was fed: abort by closing a job whose channel is then dropped unsent.
  MarkJobLost(*handle, -1);
  // The close returns the code the job was marked lost with, here -1.
  EXPECT_EQ(ClosePrinterImpl(standard, handle), -1);

  // The first open raised the counter to 1; without this reset the final check for 0 would fail.
  received = {};
  const JobProfile passThrough = TestProfile(printeraccess::JobChannelForm::SpoolerPassThrough);
  EXPECT_EQ(OpenPrinterImpl(passThrough, &handle, address, &option, spooler_),
            printeraccess::kJobPortNotOpened + kOpenChannelOffset);
  // The refusal comes before the open step, so no context is left to close.
  EXPECT_EQ(received.opens, 0);
}

}  // namespace
}  // namespace apijob
