// Print jobs on the request port and on the simulated USB device: told from request jobs by byte 6
// after the leading NULs ('P' of the job-start payload, 0x43 of a request header), kept whole and
// counted, never answered.
#include <gtest/gtest.h>

#include <vector>

#include "RawClient.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/SimulatedUsbDevice.h"
#include "platform/TestAddresses.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A minimal well-formed one-page job: NULs, the start escape, a page's records, the end escape.
Bytes PrintJob() {
  Bytes job(2432, 0);
  const uint8_t start[32] = {0x1B, '|', '1', '0', '@', 12, 'P', 0, 0, 0, 0, 0, 0x10, 1, 1};
  job.insert(job.end(), start, start + 32);
  // Graphics start and end, and the dot count that closes the page.
  for (uint16_t code : {80, 81, 83}) {
    const uint8_t length = code == 83 ? 136 : 16;
    const uint8_t header[8] = {'#', '#', 0, static_cast<uint8_t>(code), 0, 0, 0, length};
    job.insert(job.end(), header, header + 8);
    job.insert(job.end(), length, code == 80 ? 1 : 0);
  }
  const uint8_t end[16] = {0x1B, '|', '1', '0', '$'};
  job.insert(job.end(), end, end + 16);
  return job;
}

TEST(PrintJobOnRequestPort, IsKeptCountedAndNotAnswered) {
  const auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  const uint32_t printsBefore = simulator.Snapshot().status.totalPrints;

  const Bytes job = PrintJob();
  const auto printed = sim_test::Exchange(address, printer_sim::kRequestPort, sim_test::Frame(0, job));
  EXPECT_TRUE(printed.closed);
  EXPECT_TRUE(printed.bytes.empty());
  // Neither kind: dropped unanswered.
  Bytes neither = job;
  neither[2432 + 6] = 'Q';
  EXPECT_TRUE(sim_test::Exchange(address, printer_sim::kRequestPort, sim_test::Frame(0, neither)).bytes.empty());
  // A request job is still answered.
  const auto asked = sim_test::Exchange(address, printer_sim::kRequestPort,
                                        sim_test::Frame(0, sim_test::RequestJobBytes(5, {{0x16, std::vector<uint8_t>(8)}})));
  EXPECT_FALSE(asked.bytes.empty());

  const auto state = simulator.Snapshot();
  EXPECT_EQ(state.printJobs, std::vector<Bytes>{job});
  EXPECT_TRUE(state.rawJobs.empty());
  EXPECT_EQ(state.status.totalPrints, printsBefore + 1);
  EXPECT_EQ(state.requestJobs, 1u);
}

TEST(PrintJobOnRequestPort, WholeLengthOfAPrintJobInADeviceStream) {
  const Bytes job = PrintJob();
  struct Case {
    const char* name;
    Bytes bytes;
    std::optional<size_t> expected;
  };
  Bytes followed = job;
  followed.insert(followed.end(), {0, 0, 1, 2});
  Bytes badRecord = job;
  badRecord[2432 + 32 + 1] = 'x';
  const Case cases[] = {
      {"whole", job, job.size()},
      {"followed by more", followed, job.size()},
      {"cut in a record", Bytes(job.begin(), job.begin() + 2432 + 40), 0},
      {"cut in the end escape", Bytes(job.begin(), job.end() - 3), 0},
      {"NULs only", Bytes(100, 0), 0},
      {"request job", sim_test::RequestJobBytes(1, {}), std::nullopt},
      {"broken record", badRecord, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(printer_sim::WholePrintJobLength(c.bytes), c.expected) << c.name;
}

}  // namespace
