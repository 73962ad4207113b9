#include "pipeline/ConcurrentJobs.h"

#include <system_error>
#include <thread>
#include <vector>

#include "lumimgproc.h"

namespace imgproc {
namespace {

// An exception must neither leave a thread (that ends the process) nor skip the joins.
int RunGuarded(const std::function<int()>& job) {
  try {
    return job();
  } catch (...) {
    return ZK_E_PIPELINE_NO_MEMORY;
  }
}

}  // namespace

int RunConcurrently(std::span<const std::function<int()>> jobs) {
  std::vector<int> results(jobs.size(), 0);
  std::vector<std::thread> threads;
  threads.reserve(jobs.size());
  for (size_t i = 1; i < jobs.size(); ++i) {
    try {
      threads.emplace_back([&results, &jobs, i] { results[i] = RunGuarded(jobs[i]); });
    } catch (const std::system_error&) {
      results[i] = RunGuarded(jobs[i]);
    }
  }
  if (!jobs.empty()) results[0] = RunGuarded(jobs[0]);
  for (auto& thread : threads) thread.join();
  for (int result : results) {
    if (result < 0) return result;
  }
  return 0;
}

}  // namespace imgproc
