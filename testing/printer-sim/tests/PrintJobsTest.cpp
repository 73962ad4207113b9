// Print jobs the simulator takes on its raw-job port: read, counted as prints, kept for the tests
// and saved to a folder when one is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Directories.h"
#include "platform/TcpConnection.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr uint16_t kRawPort = 9100;

// Sends a job and waits for the simulator to close, which it does once the job is taken.
bool SendJob(const platform::Ipv4Address& address, const Bytes& job) {
  auto connected = platform::ConnectTcp(std::vector{address}, kRawPort);
  if (!connected.connection || !connected.connection->SendAll(job).sent) return false;
  connected.connection->ShutdownSending();
  uint8_t buffer[64];
  return connected.connection->Receive(buffer, std::chrono::seconds(5)).outcome == platform::ReceiveOutcome::Closed;
}

// A job of `pages` one-group pages: start escape, per page a page header and an ink estimate, end
// escape, padded with zeros.
Bytes JobOfPages(int pages) {
  Bytes job(32, 0);
  job[0] = 0x1B, job[1] = 0x7C, job[2] = 0x31, job[3] = 0x30, job[4] = 0x40, job[13] = 1;
  auto record = [&](uint8_t code, size_t payload) {
    const Bytes header{'#', '#', 0, code, 0, 0, static_cast<uint8_t>(payload >> 8), static_cast<uint8_t>(payload)};
    job.insert(job.end(), header.begin(), header.end());
    job.resize(job.size() + payload, 0);
  };
  for (int page = 0; page < pages; ++page) {
    record(0x50, 16);
    record(0x53, 136);
  }
  const Bytes end{0x1B, 0x7C, 0x31, 0x30, 0x24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  job.insert(job.end(), end.begin(), end.end());
  job.resize(job.size() + 64, 0);
  return job;
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (platform::TempDirectory() / "sim-jobs-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

TEST(PrintJobs, WellFormedJobsCountAsPrintsAndMalformedOnesDoNot) {
  auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address, .rawJobPort = kRawPort});
  simulator.Update([](printer_sim::PrinterState& state) { state.status.totalPrints = 10; });
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;

  const Bytes twoPages = JobOfPages(2);
  Bytes truncated = JobOfPages(3);
  truncated.resize(100);
  ASSERT_TRUE(SendJob(address, twoPages));
  ASSERT_TRUE(SendJob(address, truncated));
  ASSERT_TRUE(SendJob(address, JobOfPages(1)));

  const auto state = simulator.Snapshot();
  EXPECT_EQ(state.status.totalPrints, 13u);
  EXPECT_EQ(state.jobsReceived, 3u);
  ASSERT_EQ(state.printedJobs.size(), 3u);
  const auto& first = state.printedJobs[0];
  EXPECT_EQ(first.number, 1u);
  EXPECT_TRUE(first.reading.WellFormed()) << first.reading.error;
  EXPECT_EQ(first.reading.pages, 2u);
  EXPECT_EQ(first.reading.records, 4u);
  EXPECT_EQ(first.reading.bytes, twoPages.size());
  EXPECT_FALSE(state.printedJobs[1].reading.WellFormed());
  EXPECT_EQ(state.rawJobs[1], truncated);
}

TEST(PrintJobs, KeepsOnlyTheLastJobs) {
  auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address, .rawJobPort = kRawPort});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  for (size_t i = 0; i < printer_sim::kKeptJobs + 2; ++i) ASSERT_TRUE(SendJob(address, JobOfPages(1)));

  const auto state = simulator.Snapshot();
  EXPECT_EQ(state.jobsReceived, printer_sim::kKeptJobs + 2);
  EXPECT_EQ(state.rawJobs.size(), printer_sim::kKeptJobs);
  ASSERT_EQ(state.printedJobs.size(), printer_sim::kKeptJobs);
  EXPECT_EQ(state.printedJobs.front().number, 3u);
  EXPECT_EQ(state.status.totalPrints, printer_sim::kKeptJobs + 2);
}

TEST(PrintJobs, SavesEachJobToANewFileOfTheFolder) {
  ScratchFolder folder;
  ASSERT_FALSE(folder.path.empty());
  // A file of an earlier run keeps its contents; the job takes the next free name.
  { std::ofstream(folder.path / "job-0001.zkxp") << "earlier"; }
  auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address, .rawJobPort = kRawPort, .saveJobsDirectory = folder.path});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  const Bytes first = JobOfPages(1), second = {1, 2, 3};
  ASSERT_TRUE(SendJob(address, first));
  ASSERT_TRUE(SendJob(address, second));

  const Bytes earlier{'e', 'a', 'r', 'l', 'i', 'e', 'r'};
  EXPECT_EQ(ReadFile(folder.path / "job-0001.zkxp"), earlier);
  EXPECT_EQ(ReadFile(folder.path / "job-0002.zkxp"), first);
  // The second job's own number is taken by the first job, so it moves on as well.
  EXPECT_EQ(ReadFile(folder.path / "job-0003.zkxp"), second);
}

}  // namespace
