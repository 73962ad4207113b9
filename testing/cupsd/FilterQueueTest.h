// The fixture of the tests that print through the private cupsd end to end: a queue of the tests'
// printer description whose socket back end reaches a printer simulator's raw-job port, a folder
// of the test's own, jobs sent with lp and read back from the simulator with the print-file
// reader. Every test also finds the raster filter's sanitizer folder empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CupsdJobs.h"
#include "PrivateCupsd.h"
#include "ZkpFile.h"
#include "platform/CupsSpooler.h"
#include "printer_sim/PrinterSimulator.h"

namespace cupsd_test {

// What the print-file reader makes of a received job: ParseOpenedFile's result and the reader.
struct ReadJob {
  int result = -1;
  std::unique_ptr<printfile::CZkpFile> reader;
};

ReadJob ParseJob(const std::vector<uint8_t>& job);

// Writes folder/garment.png, a 2 × 2 inch picture at 300 pixels an inch whose pixels `paint` sets
// (three bytes each: blue, green, red); its path.
std::filesystem::path WritePicture(const std::filesystem::path& folder,
                                   const std::function<void(int x, int y, uint8_t* bgr)>& paint);

class FilterQueueTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kRawPort = 9100;

  // Points this process at the private cupsd and makes folder_ (`prefix`-<unique>). Skips the test
  // with the reason where cupsd would not run the filter from this build tree.
  void PrepareFolder(std::string_view prefix);
  // Starts the simulator and adds queue_ (`prefix`-<unique>) on the tests' printer description.
  void AddQueue(std::string_view prefix);
  // Deletes the queue, stops the simulator, removes the folder, and fails the test for each
  // sanitizer report of the filter (removing it).
  void TearDown() override;

  // Sends a file with lp and `options`; the job's id, or 0.
  int Lp(const std::filesystem::path& file, const std::vector<std::string>& options);
  // Waits for the job to complete and for the printer to have received more than `index` jobs;
  // the job at `index`, parsed.
  ReadJob PrintedJob(int jobId, size_t index);

  std::filesystem::path folder_;
  platform::CupsSpooler spooler_;
  std::unique_ptr<printer_sim::PrinterSimulator> simulator_;
  std::string queue_;
};

}  // namespace cupsd_test
