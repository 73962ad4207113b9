// Printing through CUPS end to end: jobs sent with lp to a queue of the private cupsd on the
// tests' printer description, through cupsd's filters and duvidu-raster-filter (running as lp
// when cupsd runs as root), to the simulator's raw-job port, where the print-file reader parses
// what arrived. Every test also finds the filter's sanitizer folder empty.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cups/cups.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PrivateCupsd.h"
#include "ZkpFile.h"
#include "driver/StoredDevMode.h"
#include "platform/CupsSpooler.h"
#include "platform/PngWriter.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"
#include "support/MessengerPeer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kRawPort = 9100;

// Waits for what cupsd reaches on its own; the limit only ends a test that would otherwise hang.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(120)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// Runs a program with the test's environment; its exit status and standard output.
std::pair<int, std::string> RunProgram(const std::vector<std::string>& args) {
  int out[2];
  if (::pipe(out) != 0) return {-1, ""};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const bool started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  if (!started || ::waitpid(pid, &status, 0) != pid) return {-1, output};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct JobStatus {
  int state = 0;
  std::string printerStateMessage;
  std::vector<std::string> reasons;
};

JobStatus QueryJob(int jobId) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  JobStatus status;
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) status.state = ippGetInteger(a, 0);
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT)) {
    status.printerStateMessage = ippGetString(a, 0, nullptr);
  }
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD)) {
    for (int i = 0; i < ippGetCount(a); ++i) status.reasons.emplace_back(ippGetString(a, i, nullptr));
  }
  ippDelete(response);
  return status;
}

bool CancelJob(int jobId) {
  ipp_t* request = ippNewRequest(IPP_OP_CANCEL_JOB);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
  return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// What the print-file reader makes of a received job.
struct ReadJob {
  int result = -1;
  std::unique_ptr<printfile::CZkpFile> reader;
};

ReadJob Parse(const Bytes& job) {
  ReadJob read;
  printfile::MemoryFile file(job.data(), job.size());
  read.reader = std::make_unique<printfile::CZkpFile>(u"");
  char16_t error[256] = {};
  uint32_t background = 0;
  read.result = read.reader->ParseOpenedFile(file, error, 256, 0, &background, 0, 0);
  return read;
}

// A 2 × 2 inch picture at 300 pixels an inch: red, with a white band.
fs::path WritePicture(const fs::path& folder) {
  const int side = 600;
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 3);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * side + x) * 3];
      const bool band = y > 250 && y < 350;
      p[0] = band ? 255 : 30;   // blue
      p[1] = band ? 255 : 40;   // green
      p[2] = 255;               // red
    }
  }
  platform::PngPicture picture;
  picture.width = picture.height = side;
  picture.channels = 3;
  picture.top = pixels.data();
  picture.stride = side * 3;
  const fs::path file = folder / "garment.png";
  EXPECT_TRUE(platform::WritePng(file, picture));
  return file;
}

class RasterFilterCups : public ::testing::Test {
 protected:
  void SetUp() override {
    auto problem = cupsd_test::UsePrivateCupsd();
    ASSERT_FALSE(problem) << *problem;
    // A build tree that cupsd (as root) would refuse to run the filter from, or that its user lp
    // cannot reach, is a matter of the machine: the tests say what is wrong and do not run.
    if (auto setup = cupsd_test::FilterSetupProblem()) GTEST_SKIP() << *setup;
    ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_FILTER_TEST_DRIVER_DIR, 1);
    folder_ = fs::temp_directory_path() / cupsd_test::UniqueQueueName("duvidu-filter-test");
    fs::create_directories(folder_);

    simulator_ = std::make_unique<printer_sim::PrinterSimulator>(
        printer_sim::PrinterSimulator::Options{.address = platform::UniqueLoopbackAddress(), .rawJobPort = kRawPort});
    std::string error;
    ASSERT_TRUE(simulator_->Start(error)) << error;
    queue_ = cupsd_test::UniqueQueueName("filter");
    const std::string uri = "socket://" + simulator_->Address().ToText() + ":" + std::to_string(kRawPort);
    ASSERT_TRUE(spooler_.AddPrinter({queue_, uri, "Quorvel Vok pro"}));
  }

  void TearDown() override {
    if (!queue_.empty()) cupsd_test::DeleteQueue(queue_, false);
    if (simulator_) simulator_->Stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    // A sanitizer report of the filter fails the test that caused it.
    const fs::path reports = cupsd_test::FilterSanitizerDirectory();
    for (const auto& entry : fs::directory_iterator(reports, ignored)) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      ADD_FAILURE() << "sanitizer report " << entry.path() << ":\n" << text.str();
      fs::remove(entry.path(), ignored);
    }
  }

  // Sends a file with lp; the job's id, or 0.
  int Lp(const fs::path& file, const std::vector<std::string>& options) {
    std::vector<std::string> args = {"lp", "-d", queue_};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(file.string());
    const auto [status, output] = RunProgram(args);
    EXPECT_EQ(status, 0) << output;
    const size_t at = output.find(queue_ + "-");
    if (at == std::string::npos) return 0;
    return std::atoi(output.c_str() + at + queue_.size() + 1);
  }

  bool Finished(int jobId) { return QueryJob(jobId).state >= IPP_JSTATE_STOPPED; }

  // Waits for the job to finish and for the printer to have its bytes; the bytes, parsed.
  ReadJob PrintedJob(int jobId, size_t index) {
    EXPECT_TRUE(Eventually([&] { return QueryJob(jobId).state == IPP_JSTATE_COMPLETED; }))
        << "job " << jobId << " state " << QueryJob(jobId).state << ": " << QueryJob(jobId).printerStateMessage;
    EXPECT_TRUE(Eventually([&] { return simulator_->Snapshot().rawJobs.size() > index; }));
    const auto jobs = simulator_->Snapshot().rawJobs;
    if (jobs.size() <= index) return {};
    ReadJob read = Parse(jobs[index]);
    EXPECT_GE(read.result, 0);
    return read;
  }

  void StoreDevMode(const std::function<void(driver::OemPrivateDevmode&)>& change) {
    auto printer = spooler_.OpenPrinter(queue_, platform::SpoolerAccess::Administer);
    ASSERT_TRUE(printer);
    driver::StoredDevMode stored;
    change(stored.privateData);
    ASSERT_TRUE(driver::SaveStoredDevMode(**printer.value, stored));
  }

  driver::StoredDevMode LoadDevMode() {
    auto printer = spooler_.OpenPrinter(queue_);
    EXPECT_TRUE(printer);
    return printer ? driver::LoadStoredDevMode(**printer.value) : driver::StoredDevMode{};
  }

  fs::path folder_;
  platform::CupsSpooler spooler_;
  std::unique_ptr<printer_sim::PrinterSimulator> simulator_;
  std::string queue_;
};

TEST_F(RasterFilterCups, APictureWithTitleCopiesInkAndPlaten) {
  const int job = Lp(WritePicture(folder_), {"-t", "Garment 1", "-n", "3", "-o", "DuviduInk=ColorOnly", "-o",
                                              "PageSize=P2x2"});
  ASSERT_GT(job, 0);
  const ReadJob read = PrintedJob(job, 0);
  ASSERT_TRUE(read.reader);
  EXPECT_EQ(read.reader->GetImageCount(), 1);
  EXPECT_EQ(read.reader->inkSet, 16);
  EXPECT_STREQ(read.reader->platenName, "2x2");
  EXPECT_FLOAT_EQ(read.reader->pageWidth, 2.0f);
  EXPECT_FLOAT_EQ(read.reader->pageHeight, 2.0f);
  EXPECT_STREQ(read.reader->jobName, "Garment 1");
  EXPECT_EQ(read.reader->printCount, 3);
}

TEST_F(RasterFilterCups, ATwoPagePdfPrintsItsFirstPageWithTheDefaults) {
  // The queue's default platen is the small one, so that the job stays small.
  ASSERT_EQ(RunProgram({"lpadmin", "-p", queue_, "-o", "PageSize=P2x2"}).first, 0);
  const fs::path pdf = fs::path(std::getenv("DUVIDU_SOURCE_DIR")) / "driver/filter/cups/tests/cups/two-pages.pdf";
  const int job = Lp(pdf, {});
  ASSERT_GT(job, 0);
  const ReadJob read = PrintedJob(job, 0);
  ASSERT_TRUE(read.reader);
  EXPECT_EQ(read.reader->GetImageCount(), 1);
  EXPECT_EQ(read.reader->inkSet, 20);  // colour with white
  EXPECT_STREQ(read.reader->platenName, "2x2");
}

TEST_F(RasterFilterCups, TheStoredDeviceModeUnlessTheJobChoosesAndItSurvivesAReload) {
  StoreDevMode([](driver::OemPrivateDevmode& dm) { dm.iSaturation = 17; });
  const fs::path picture = WritePicture(folder_);
  const int stored = Lp(picture, {"-o", "PageSize=P2x2"});
  ASSERT_GT(stored, 0);
  EXPECT_EQ(PrintedJob(stored, 0).reader->saturation, 17);

  const int chosen = Lp(picture, {"-o", "PageSize=P2x2", "-o", "DuviduSaturation=9"});
  ASSERT_GT(chosen, 0);
  EXPECT_EQ(PrintedJob(chosen, 1).reader->saturation, 9);

  ASSERT_TRUE(cupsd_test::ReloadPrivateCupsd());
  EXPECT_EQ(LoadDevMode().privateData.iSaturation, 17);
}

TEST_F(RasterFilterCups, AMissingTransferFileStopsTheJobAndTellsTheMessenger) {
  ::setenv("DUVIDU_DATA_DIR", cupsd_test::FilterDataDirectory().c_str(), 1);
  const fs::path log = folder_ / "messenger.log";
  driver::test::MessengerPeer peer(log);
  ASSERT_TRUE(peer.Ready());
  StoreDevMode([](driver::OemPrivateDevmode& dm) {
    dm.iTransMode = 2;
    std::strcpy(dm.szTransFile, "/nonexistent/duvidu/missing.zktr");
  });
  const int job = Lp(WritePicture(folder_), {"-o", "PageSize=P2x2"});
  ASSERT_GT(job, 0);
  ASSERT_TRUE(Eventually([&] { return Finished(job); }));
  const JobStatus status = QueryJob(job);
  EXPECT_EQ(status.state, IPP_JSTATE_STOPPED);
  EXPECT_NE(status.printerStateMessage.find("ZKTR file is not found.(-496)"), std::string::npos)
      << status.printerStateMessage;
  EXPECT_NE(std::find(status.reasons.begin(), status.reasons.end(), "job-completed-with-errors"), status.reasons.end());
  EXPECT_TRUE(CancelJob(job));
  EXPECT_NE(driver::test::ReadFileBytes(log).find("ZKTR file is not found.(-496)"), std::string::npos);
  EXPECT_EQ(peer.Stop(), 0);
  ::unsetenv("DUVIDU_DATA_DIR");
}

TEST_F(RasterFilterCups, ACancelWhileThePrinterStallsLeavesNoTemporaryFile) {
  simulator_->Update([](printer_sim::PrinterState& state) { state.rawJobsStalled = true; });
  // A large noisy page, so that its stream fills the pipe and the socket while the printer stalls.
  ASSERT_EQ(RunProgram({"lpadmin", "-p", queue_, "-o", "PageSize=P7x8"}).first, 0);
  const int job = Lp(WritePicture(folder_), {});
  ASSERT_GT(job, 0);
  const fs::path temporary = cupsd_test::FilterTemporaryDirectory();
  auto temporaryFiles = [&] {
    size_t count = 0;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(temporary, ignored)) {
      count += entry.path().filename().string().starts_with("QVA") ? 1 : 0;
    }
    return count;
  };
  ASSERT_TRUE(Eventually([&] { return temporaryFiles() > 0; })) << "no QVA file appeared in " << temporary;
  ASSERT_TRUE(CancelJob(job));
  EXPECT_TRUE(Eventually([&] { return temporaryFiles() == 0 && Finished(job); }, std::chrono::seconds(60)));
  // The filter ended by itself on the cancel: cupsd did not have to kill it after its delay.
  const std::string log = cupsd_test::ErrorLogText();
  const std::string tag = "[Job " + std::to_string(job) + "]";
  for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) {
    const std::string line = log.substr(at, log.find('\n', at) - at);
    if (line.find("duvidu-raster-filter") == std::string::npos) continue;
    EXPECT_EQ(line.find("signal 9"), std::string::npos) << line;
    EXPECT_EQ(line.find("Sending SIGKILL"), std::string::npos) << line;
  }
  simulator_->Update([](printer_sim::PrinterState& state) { state.rawJobsStalled = false; });
}

}  // namespace
