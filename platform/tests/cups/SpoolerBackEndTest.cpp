// The spooler interface on both back ends: the local spooler of a test configuration directory,
// and CUPS through the private cupsd of the test run. Queues are made through the interface's
// own administrative calls; classes, policies, paused queues and held jobs through IPP requests
// of the test itself.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PrivateCupsd.h"
#include "platform/CupsSpooler.h"
#include "platform/LocalSpooler.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using platform::JobState;
using platform::PrinterDataValue;
using platform::SpoolerAccess;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kRawPort = 9100;
// Contains 0x10, the bit of a printing job, but not 0x01, that of a held one.
constexpr uint32_t kBusyMask = 0x1898;

// Reaps the child and accepts a normal exit with code 0 alone. A failed fork, whose pid is
// negative, and a child killed by a signal both count as failure.
bool Succeeded(pid_t pid) {
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Waits for a condition that cupsd reaches on its own (a job finishing, a back end connecting);
// the limit only ends a test that would otherwise hang.
bool Eventually(const std::function<bool()>& condition) {
  // The steady clock keeps a change of the system time from stretching or cutting the wait.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (std::chrono::steady_clock::now() < limit) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // One last look, in case the condition came true during the final sleep.
  return condition();
}

// Runs each test body once per back end, chosen by the parameter. The bodies work through the
// Spooler interface and ask IsCups() where the two differ in set-up or in what is expected.
class SpoolerBackEnd : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (IsCups()) {
      // The private cupsd is selected before the CupsSpooler is made. If this fails, the test body
      // is skipped, but TearDown still runs, with nothing in made_.
      auto problem = cupsd_test::UsePrivateCupsd();
      ASSERT_FALSE(problem) << *problem;
      spooler_ = std::make_unique<platform::CupsSpooler>();
    } else {
      spooler_ = std::make_unique<platform::LocalSpooler>();
    }
    ::setenv("DUVIDU_DRIVER_DIR", cupsd_test::TestDriverDirectory().c_str(), 1);
  }

  void TearDown() override {
    // Local printers live in the test's own configuration directory, whereas the cupsd serves the
    // whole run and would keep its queues.
    if (!IsCups()) return;
    for (const auto& [name, isClass] : made_) cupsd_test::DeleteQueue(name, isClass);
  }

  bool IsCups() const { return std::string_view(GetParam()) == "cups"; }

  std::string NewName(std::string_view prefix) {
    // Names must be unique on the cupsd, which outlasts the test. A local test starts with its own
    // directory, so the bare prefix will do.
    return IsCups() ? cupsd_test::UniqueQueueName(prefix) : std::string(prefix);
  }

  // Adds a printer through the interface and remembers it for the cleanup.
  std::string Add(std::string_view prefix, const std::string& port, const std::string& driver = "") {
    std::string name = NewName(prefix);
    auto added = spooler_->AddPrinter({name, port, driver});
    EXPECT_TRUE(added) << name << " " << added.code;
    // Recorded even when the call reported a failure, so that a queue made in spite of it is
    // removed as well.
    made_.emplace_back(name, false);
    return name;
  }

  // A pooled printer of two printers: a class on CUPS, a printer with two ports locally.
  std::string AddPool(const std::string& first, const std::string& second, const std::string& firstPort,
                      const std::string& secondPort) {
    std::string name = NewName("pool");
    if (IsCups()) {
      EXPECT_TRUE(cupsd_test::AddClass(name, {first, second}));
      // The flag marks the name as a class, which DeleteQueue has to be told.
      made_.emplace_back(name, true);
    } else {
      // The local pool is written straight into the configuration file, as a section with two port
      // lines. Appending keeps the printers that are already there.
      std::ofstream(config_.Path() / "printers.conf", std::ios::app)
          << "[" << name << "]\nport = " << firstPort << "\nport = " << secondPort << "\n";
    }
    return name;
  }

  // A failed open is recorded here and gives null. Tests that keep the printer for several steps
  // assert on the pointer first.
  std::unique_ptr<platform::SpoolerPrinter> Open(const std::string& name, SpoolerAccess access = SpoolerAccess::Use) {
    auto opened = spooler_->OpenPrinter(name, access);
    EXPECT_TRUE(opened) << name << " " << opened.code;
    return opened ? std::move(*opened.value) : nullptr;
  }

  std::string SocketUri(const platform::Ipv4Address& address) {
    return "socket://" + address.ToText() + ":" + std::to_string(kRawPort);
  }

  // Declared before spooler_, so the directory is there before the spooler is made and is removed
  // after it is gone.
  platform::TestConfigDirectory config_;
  std::unique_ptr<platform::Spooler> spooler_;
  std::vector<std::pair<std::string, bool>> made_;
};

TEST_P(SpoolerBackEnd, EnumerationListsEveryPrinterOnceWithPortAndDriver) {
  const std::string net = Add("net", "socket://192.0.2.10:9100", "Quorvel Vok pro");
  const std::string other = Add("other", "socket://192.0.2.11");
  // The pool must report the ports of both members, in the order in which they were given.
  const std::string pool = AddPool(net, other, "socket://192.0.2.10:9100", "socket://192.0.2.11");
  auto printers = spooler_->Printers();
  ASSERT_TRUE(printers) << printers.code;
  for (const std::string& name : {net, other, pool}) {
    size_t seen = 0;
    // Other queues may be listed too, so the loop passes over names the test did not make and
    // counts its own. The count also catches a printer that is listed twice.
    for (const auto& printer : *printers.value) {
      if (printer.name != name) continue;
      ++seen;
      if (name == net) {
        EXPECT_EQ(printer.ports, std::vector<std::string>{"socket://192.0.2.10:9100"});
        EXPECT_EQ(printer.driver, "Quorvel Vok pro");
      } else if (name == other) {
        EXPECT_EQ(printer.ports, std::vector<std::string>{"socket://192.0.2.11"});
      } else {
        EXPECT_EQ(printer.ports, (std::vector<std::string>{"socket://192.0.2.10:9100", "socket://192.0.2.11"}));
      }
    }
    EXPECT_EQ(seen, 1u) << name;
  }
}

TEST_P(SpoolerBackEnd, PrinterDataWrittenByOneProcessIsReadByAnother) {
  const std::string name = Add("data", "socket://192.0.2.10");
  const PrinterDataValue check{3, {0}};
  // The child makes its own open and reports through its exit code, since a failed expectation
  // there would not reach the parent's results. It leaves with _exit so that TearDown and the exit
  // handlers do not run in it, which would delete the queue the parent is about to read.
  pid_t writer = ::fork();
  if (writer == 0) {
    auto opened = spooler_->OpenPrinter(name, SpoolerAccess::Administer);
    ::_exit(opened && (*opened.value)->SetPrinterData("QvPuxCheck", check) ? 0 : 1);
  }
  ASSERT_TRUE(Succeeded(writer));
  auto printer = Open(name);
  ASSERT_TRUE(printer);
  auto read = printer->GetPrinterData("QvPuxCheck");
  ASSERT_TRUE(read) << read.code;
  EXPECT_EQ(*read.value, check);
  // A value that was not written has its own error code, so callers can tell it from a printer
  // that cannot be read.
  EXPECT_EQ(printer->GetPrinterData("Absent").code, platform::kErrorFileNotFound);
}

TEST_P(SpoolerBackEnd, MovingAPrinterIsSeenByTheNextOpen) {
  const std::string name = Add("move", "socket://192.0.2.10");
  auto admin = Open(name, SpoolerAccess::Administer);
  ASSERT_TRUE(admin);
  auto moved = admin->SetPort("socket://192.0.2.20:9101");
  ASSERT_TRUE(moved) << moved.code;
  // The port is read through a second open while the first is still held, so it comes from what
  // was stored and not from the object that changed it.
  EXPECT_EQ(Open(name)->PortName(), "socket://192.0.2.20:9101");
  // The host is read out of the port's name, without the scheme and the port number.
  auto host = spooler_->PortHostAddress("socket://192.0.2.20:9101");
  EXPECT_EQ(host.value, "192.0.2.20");
}

TEST_P(SpoolerBackEnd, AddingReportsExistingPrintersAndMissingDrivers) {
  const std::string name = Add("exists", "socket://192.0.2.10");
  EXPECT_EQ(spooler_->AddPrinter({name, "socket://192.0.2.11", ""}).code, platform::kErrorPrinterAlreadyExists);
  // "Quorvel Vok" is the beginning of an installed driver's name, so this also shows that the
  // whole name has to match. Add() is not used because the call is expected to fail.
  EXPECT_EQ(spooler_->AddPrinter({NewName("nodriver"), "socket://192.0.2.11", "Quorvel Vok"}).code,
            platform::kErrorUnknownPrinterDriver);
  auto drivers = spooler_->Drivers();
  ASSERT_TRUE(drivers);
  EXPECT_NE(std::find(drivers.value->begin(), drivers.value->end(), "Quorvel Vok pro"), drivers.value->end());
  // The refused second add named another port, which must not have replaced the first.
  EXPECT_EQ(Open(name)->PortName(), "socket://192.0.2.10");
}

TEST_P(SpoolerBackEnd, RawJobsArriveWholeAndAbortedOnesNever) {
  auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address, .rawJobPort = kRawPort});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  const std::string name = Add("raw", SocketUri(address));
  auto printer = Open(name);
  ASSERT_TRUE(printer);

  const uint32_t aborted = printer->StartDocument("aborted");
  ASSERT_NE(aborted, 0u);
  ASSERT_TRUE(printer->StartPage());
  EXPECT_EQ(printer->Write(Bytes{'n', 'o'}), 2u);
  // The document is dropped after a page and two bytes were written, the point at which a back end
  // that passes data on at once would already have sent some.
  printer->AbortDocument();

  Bytes job(100000);
  // i * 31 alone repeats every 256 bytes. Adding i >> 9 shifts the pattern after every 512, so a
  // block that is lost or moved shows.
  for (size_t i = 0; i < job.size(); ++i) job[i] = static_cast<uint8_t>(i * 31 + (i >> 9));
  const uint32_t jobId = printer->StartDocument("Vok2 Realtime Status");
  ASSERT_NE(jobId, 0u);
  ASSERT_TRUE(printer->StartPage());
  // Writes of 5000 and 95000 bytes must reach the printer as one job of 100000.
  EXPECT_EQ(printer->Write(std::span(job).first(5000)), 5000u);
  EXPECT_EQ(printer->Write(std::span(job).subspan(5000)), job.size() - 5000);
  EXPECT_TRUE(printer->EndPage());
  EXPECT_TRUE(printer->EndDocument());

  // EndDocument returns before the printer has the whole job, so delivery is waited for.
  EXPECT_TRUE(Eventually([&] { return printer->QueryJob(jobId).state == JobState::Delivered; }))
      << static_cast<int>(printer->QueryJob(jobId).state);
  // Comparing the whole list shows two things: the job arrived once and unchanged, and nothing of
  // the aborted one arrived.
  EXPECT_EQ(simulator.Snapshot().rawJobs, std::vector<Bytes>{job});
  EXPECT_EQ(printer->QueryJob(aborted).state, JobState::NotDelivered);
}

TEST_P(SpoolerBackEnd, DefaultJobOptionsAreStoredReplacedAndCheckedForm) {
  const std::string name = Add("pagesize", "socket://192.0.2.10:9100", "Quorvel Vok pro");
  auto printer = Open(name, SpoolerAccess::Administer);
  ASSERT_TRUE(printer);
  EXPECT_EQ(printer->DefaultJobOption("PageSize"), std::nullopt);
  ASSERT_TRUE(printer->SetDefaultJobOption("PageSize", "2x2"));
  // A new open reads what was stored, not what the writing object may remember.
  EXPECT_EQ(Open(name)->DefaultJobOption("PageSize"), "2x2");
  ASSERT_TRUE(printer->SetDefaultJobOption("PageSize", "16x18"));
  EXPECT_EQ(Open(name)->DefaultJobOption("PageSize"), "16x18");
  if (!IsCups()) {
    EXPECT_EQ(Open(name)->PrinterData("PageSize"), "16x18") << "the local spooler keeps it as printer data";
  }

  const std::string tooLong(256, 'x');
  // Refused are an empty value, a space at either end, a control character, DEL, and more than 255
  // characters; an option name may be neither empty nor contain a space. The 255-character value
  // below is the longest that passes.
  const std::pair<std::string_view, std::string_view> refused[] = {
      {"PageSize", ""}, {"PageSize", " 2x2"}, {"PageSize", "2x2 "}, {"PageSize", "2x2\n"},
      {"PageSize", "2x\x7f"}, {"PageSize", tooLong}, {"Page Size", "2x2"}, {"", "2x2"}};
  for (const auto& [option, value] : refused) {
    EXPECT_EQ(printer->SetDefaultJobOption(option, value).code, platform::kErrorInvalidParameter) << option << "=" << value;
  }
  EXPECT_TRUE(printer->SetDefaultJobOption("PageSize", std::string(255, 'x')));
  EXPECT_EQ(Open(name)->DefaultJobOption("PageSize"), std::string(255, 'x'));
  if (!IsCups()) {
    // Open() asks for Use access by default, which is enough to read the option but not to set it.
    EXPECT_EQ(Open(name)->SetDefaultJobOption("PageSize", "2x2").error, platform::SpoolerError::AccessDenied);
  }
}

// Names the instances after the back end instead of an index, so one of them can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(, SpoolerBackEnd, ::testing::Values("local", "cups"),
                         [](const auto& info) { return std::string(info.param); });

// What only CUPS has: a queue that holds jobs, a server that keeps its files across a restart.
class CupsOnly : public SpoolerBackEnd {};

TEST_P(CupsOnly, LongPrinterDataSurvivesARestartAndAShorterValueLeavesNoPiece) {
  const std::string name = Add("devmode", "socket://192.0.2.10");
  PrinterDataValue devMode{3, Bytes(2512)};
  // The pattern varies across the 2512 bytes, so pieces read back in the wrong order would not
  // compare equal.
  for (size_t i = 0; i < devMode.bytes.size(); ++i) devMode.bytes[i] = static_cast<uint8_t>(i ^ (i >> 3));
  ASSERT_TRUE(Open(name, SpoolerAccess::Administer)->SetPrinterData("DuviduDevMode", devMode));
  // One entry with the piece count and two with data, as the base64 text is 3352 characters long
  // and a piece holds 1900.
  EXPECT_EQ(cupsd_test::QueueAttributeNames(name, "duvidu-data-duvidudevmode").size(), 3u);

  // After a restart the server has just its files, so the value read below must have been saved.
  ASSERT_TRUE(cupsd_test::RestartPrivateCupsd());
  auto read = Open(name)->GetPrinterData("DuviduDevMode");
  ASSERT_TRUE(read) << read.code;
  EXPECT_EQ(*read.value, devMode);

  const PrinterDataValue shorter{4, {1, 2, 3, 4}};
  // Four bytes fit a single entry, so writing them must also remove the two numbered pieces of the
  // longer value. The second restart checks that the removal was saved too.
  ASSERT_TRUE(Open(name, SpoolerAccess::Administer)->SetPrinterData("DuviduDevMode", shorter));
  ASSERT_TRUE(cupsd_test::RestartPrivateCupsd());
  // The server lists the option under its name with "-default" added.
  EXPECT_EQ(cupsd_test::QueueAttributeNames(name, "duvidu-data-duvidudevmode"),
            std::vector<std::string>{"duvidu-data-duvidudevmode-default"});
  EXPECT_EQ(*Open(name)->GetPrinterData("DuviduDevMode").value, shorter);
}

TEST_P(CupsOnly, AStalledPrinterKeepsTheJobPrintingUntilReleased) {
  auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address, .rawJobPort = kRawPort});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  // The stall is set before the job is submitted; otherwise the job could be through before the
  // test looks at it.
  simulator.Update([](printer_sim::PrinterState& state) { state.rawJobsStalled = true; });
  const std::string name = Add("stall", SocketUri(address));
  auto printer = Open(name);
  const Bytes job{'h', 'e', 'l', 'd'};
  auto jobId = printer->SubmitRawJob("held", job);
  ASSERT_TRUE(jobId);

  // The wait is for the printing bit alone, which shows that the job has got past the queue to the
  // printer.
  ASSERT_TRUE(Eventually([&] { return printer->QueryJob(*jobId).status == platform::kJobStatusPrinting; }));
  auto listed = printer->Jobs();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_NE(listed[0].status & kBusyMask, 0u);
  // While stalled the simulator must not have recorded the job; otherwise the delivery seen after
  // the release would prove nothing.
  EXPECT_TRUE(simulator.Snapshot().rawJobs.empty());

  simulator.Update([](printer_sim::PrinterState& state) { state.rawJobsStalled = false; });
  EXPECT_TRUE(Eventually([&] { return printer->QueryJob(*jobId).state == JobState::Delivered; }));
  EXPECT_EQ(simulator.Snapshot().rawJobs, std::vector<Bytes>{job});
  // A finished job leaves the list, though QueryJob can still tell how it ended.
  EXPECT_TRUE(printer->Jobs().empty());
}

TEST_P(CupsOnly, WaitingAndHeldJobsAreQueuedButNotBusy) {
  const std::string name = Add("paused", "socket://192.0.2.10");
  // Pausing the queue keeps the first job waiting for as long as the test needs, without a printer
  // at the address.
  ASSERT_TRUE(cupsd_test::PauseQueue(name));
  auto printer = Open(name);
  auto waiting = printer->SubmitRawJob("waiting", Bytes{'w'});
  ASSERT_TRUE(waiting);
  // The interface has no call for a held job, so the test sends its own request.
  const uint32_t held = cupsd_test::SubmitHeldJob(name, Bytes{'h'});
  ASSERT_NE(held, 0u);

  auto query = printer->QueryJob(*waiting);
  EXPECT_EQ(query.state, JobState::Queued);
  // A waiting job has no status bits, so state and status must be read together: 0 here does not
  // mean the job is done.
  EXPECT_EQ(query.status, 0u);
  query = printer->QueryJob(held);
  EXPECT_EQ(query.state, JobState::Queued);
  EXPECT_EQ(query.status, platform::kJobStatusPaused);
  EXPECT_EQ(query.status & kBusyMask, 0u);
  auto jobs = printer->Jobs();
  ASSERT_EQ(jobs.size(), 2u);
  // Jobs are listed in the order in which they were submitted.
  EXPECT_EQ(jobs[0].id, *waiting);
  EXPECT_EQ(jobs[1].id, held);

  EXPECT_TRUE(printer->DeleteJob(*waiting));
  EXPECT_EQ(printer->QueryJob(*waiting).state, JobState::NotDelivered);
  // Job() gives nothing for a job that has ended, while QueryJob still answers for it.
  EXPECT_EQ(printer->Job(*waiting), std::nullopt);
  // An identifier far above those given out so far stands for a job the server does not know,
  // which is told apart from one that was deleted.
  EXPECT_EQ(printer->QueryJob(held + 100000).state, JobState::NoSuchJob);
  EXPECT_TRUE(printer->DeleteJob(held));
}

TEST_P(CupsOnly, AJobWithoutAPageSizeTakesTheQueueDefault) {
  const std::string name = Add("jobsize", "socket://192.0.2.10");
  ASSERT_TRUE(cupsd_test::PauseQueue(name));
  ASSERT_TRUE(Open(name, SpoolerAccess::Administer)->SetDefaultJobOption("PageSize", "2x2"));
  // The request names no page size, and the hold keeps the job in place while its attributes are
  // read.
  const uint32_t held = cupsd_test::SubmitHeldJob(name, Bytes{'h'});
  ASSERT_NE(held, 0u);
  // Read from the job and not from the queue, so it shows that the server applied the default when
  // it took the job.
  EXPECT_EQ(cupsd_test::JobAttributeText(held, "PageSize"), "2x2");
  EXPECT_TRUE(Open(name)->DeleteJob(held));
}

INSTANTIATE_TEST_SUITE_P(, CupsOnly, ::testing::Values("cups"), [](const auto& info) { return std::string(info.param); });

}  // namespace
