/*
 * Carries a test from a painted picture to the job the printer received. PrepareFolder comes
 * first, then a simulator and a queue whose URI holds the simulator's address; Lp sends a file and
 * PrintedJob waits for its bytes and parses them. TearDown undoes whatever part of this was
 * reached, going by which members are set.
 */
#include "FilterQueueTest.h"

#include <cups/cups.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/PngWriter.h"
#include "platform/TestAddresses.h"

namespace cupsd_test {

namespace fs = std::filesystem;

ReadJob ParseJob(const std::vector<uint8_t>& job) {
  ReadJob read;
  printfile::MemoryFile file(job.data(), job.size());
  read.reader = std::make_unique<printfile::CZkpFile>(u"");
  char16_t error[256] = {};
  uint32_t background = 0;
  // The reader is handed back even when parsing fails, so the caller has to look at the result
  // before using it.
  read.result = read.reader->ParseOpenedFile(file, error, 256, 0, &background, 0, 0);
  return read;
}

fs::path WritePicture(const fs::path& folder, const std::function<void(int x, int y, uint8_t* bgr)>& paint) {
  const int side = 600;
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 3);
  for (int y = 0; y < side; ++y) {
    // Rows lie one after another without padding, three bytes a pixel: x = 2, y = 1 starts at byte
    // (600 + 2) * 3 = 1806.
    for (int x = 0; x < side; ++x) paint(x, y, &pixels[(static_cast<size_t>(y) * side + x) * 3]);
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

// A failed assertion or a skip returns from this function alone. The calling SetUp must check
// HasFatalFailure() and IsSkipped() itself before it goes on.
void FilterQueueTest::PrepareFolder(std::string_view prefix) {
  auto problem = UsePrivateCupsd();
  ASSERT_FALSE(problem) << *problem;
  // A build tree that cupsd (as root) would refuse to run the filter from, or that its user lp
  // cannot reach, is a matter of the machine: the tests say what is wrong and do not run.
  if (auto setup = FilterSetupProblem()) GTEST_SKIP() << *setup;
  folder_ = fs::temp_directory_path() / UniqueQueueName(prefix);
  fs::create_directories(folder_);
}

void FilterQueueTest::AddQueue(std::string_view prefix) {
  simulator_ = std::make_unique<printer_sim::PrinterSimulator>(
      printer_sim::PrinterSimulator::Options{.address = platform::UniqueLoopbackAddress(), .rawJobPort = kRawPort});
  std::string error;
  ASSERT_TRUE(simulator_->Start(error)) << error;
  // Set before the printer is added, so that TearDown also tries to delete a queue whose creation
  // reported failure.
  queue_ = UniqueQueueName(prefix);
  const std::string uri = "socket://" + simulator_->Address().ToText() + ":" + std::to_string(kRawPort);
  ASSERT_TRUE(spooler_.AddPrinter({queue_, uri, "Quorvel Vok pro"}));
}

void FilterQueueTest::TearDown() {
  if (!queue_.empty()) DeleteQueue(queue_, false);
  if (simulator_) simulator_->Stop();
  std::error_code ignored;
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
  // A sanitizer report of the filter fails the test that caused it.
  const fs::path reports = FilterSanitizerDirectory();
  // With an error code given, a folder that cannot be opened yields no entries instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(reports, ignored)) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    ADD_FAILURE() << "sanitizer report " << entry.path() << ":\n" << text.str();
    // Removed so that the next test is not blamed for the same report.
    fs::remove(entry.path(), ignored);
  }
}

int FilterQueueTest::Lp(const fs::path& file, const std::vector<std::string>& options) {
  std::vector<std::string> args = {"lp", "-d", queue_};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(file.string());
  const auto [status, output] = RunProgram(args);
  EXPECT_EQ(status, 0) << output;
  const size_t at = output.find(queue_ + "-");
  if (at == std::string::npos) return 0;
  // For the queue Vok-812-1, output containing "Vok-812-1-37 (1 file(s))" gives 37: the number
  // starts after the name and its hyphen, and atoi stops at the space.
  return std::atoi(output.c_str() + at + queue_.size() + 1);
}

ReadJob FilterQueueTest::PrintedJob(int jobId, size_t index) {
  EXPECT_TRUE(Eventually([&] { return QueryJob(jobId).state == IPP_JSTATE_COMPLETED; }))
      << "job " << jobId << " state " << QueryJob(jobId).state << ": " << QueryJob(jobId).printerStateMessage;
  // cupsd's completed state and the simulator's record of the job are separate events, so each has
  // its own wait.
  EXPECT_TRUE(Eventually([&] { return simulator_->Snapshot().rawJobs.size() > index; }));
  const auto jobs = simulator_->Snapshot().rawJobs;
  // The failed wait above does not end the test, so the caller gets a null reader and must check
  // for it.
  if (jobs.size() <= index) return {};
  ReadJob read = ParseJob(jobs[index]);
  EXPECT_GE(read.result, 0);
  return read;
}

}  // namespace cupsd_test
