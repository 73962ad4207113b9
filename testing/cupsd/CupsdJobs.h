// What the tests of the private cupsd do with its jobs: running the CUPS programs (lp, lpadmin),
// asking cupsd for a job's state and cancelling a job, and waiting for what cupsd reaches on its
// own.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cupsd_test {

// Polls `condition` until it holds; false when it still does not hold after `limit`. The limit
// only ends a test that would otherwise hang: the wait ends as soon as the condition holds.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(120));

// Runs a program (found on PATH) with the test's environment; its exit status (-1 when it could
// not be started or did not exit) and its standard output.
std::pair<int, std::string> RunProgram(const std::vector<std::string>& args);

// A job as cupsd reports it: its job-state (0 when cupsd does not know the job), the
// job-printer-state-message and the job-state-reasons.
struct JobStatus {
  int state = 0;
  std::string printerStateMessage;
  std::vector<std::string> reasons;
};
JobStatus QueryJob(int jobId);

bool CancelJob(int jobId);

}  // namespace cupsd_test
