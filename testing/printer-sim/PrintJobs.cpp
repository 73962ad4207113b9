/*
 * Takes in a complete print job: checks its framing, gives it a number, saves it to disk if asked,
 * and updates the page total and the lists of recent jobs. The state is changed in two short
 * updates, so that the file is written without holding the state lock. A malformed job is still
 * numbered, saved and kept, but adds no pages.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "printer_sim/JobStreamReader.h"
#include "printer_sim/PrinterSimulator.h"

namespace printer_sim {
namespace {

// Writes the job to a new file "job-NNNN.zkxp" of the folder, taking the next free number so that
// jobs of an earlier run are kept. Never follows a link and never replaces a file.
void SaveJob(const std::filesystem::path& folder, uint64_t number, const std::vector<uint8_t>& job) {
  constexpr int kNamesTried = 10000;
  for (int attempt = 0; attempt < kNamesTried; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "job-%04llu.zkxp", static_cast<unsigned long long>(number + attempt));
    const std::filesystem::path path = folder / name;
    // O_EXCL makes testing for the name and creating the file one step, so two threads saving at
    // once cannot get the same file.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // If job 7 finds "job-0007.zkxp" taken, it tries "job-0008.zkxp" next; any other error gives
    // up.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      std::fprintf(stderr, "printer-sim: cannot save job %llu as %s: %s\n", static_cast<unsigned long long>(number),
                   path.c_str(), std::strerror(errno));
      return;
    }
    size_t done = 0;
    while (done < job.size()) {
      // A write may take only part of the data, so the loop goes on from where it ended; an
      // interrupted call is repeated.
      ssize_t n = write(fd, job.data() + done, job.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    const bool written = done == job.size();
    // Saved now because close may change errno.
    const int writeError = errno;
    // The close stands first in the condition so that it also runs after a failed write.
    if (close(fd) != 0 || !written) {
      std::fprintf(stderr, "printer-sim: cannot save job %llu as %s: %s\n", static_cast<unsigned long long>(number),
                   path.c_str(), std::strerror(written ? errno : writeError));
      // An incomplete file is removed so that it cannot be taken for a whole job.
      unlink(path.c_str());
    }
    return;
  }
  std::fprintf(stderr, "printer-sim: cannot save job %llu: no free file name in %s\n",
               static_cast<unsigned long long>(number), folder.c_str());
}

}  // namespace

void PrinterSimulator::TakePrintJob(std::vector<uint8_t> job) { TakeJob(std::move(job), false); }

void PrinterSimulator::TakeDirectPrintJob(std::vector<uint8_t> job) { TakeJob(std::move(job), true); }

// The flag only selects the list that keeps the job's bytes; everything else is the same for both
// callers.
void PrinterSimulator::TakeJob(std::vector<uint8_t> job, bool requestPort) {
  JobStreamReading reading = ReadJobStream(job);
  if (!reading.WellFormed()) {
    std::fprintf(stderr, "printer-sim: malformed job of %zu bytes: %s\n", job.size(), reading.error.c_str());
  }
  // Only the pages of a well-formed job count as printed.
  const uint64_t printedPages = reading.WellFormed() ? reading.pages : 0;
  uint64_t number = 0;
  // Counting under the lock gives jobs that arrive together different numbers. They may still
  // enter the lists in another order, as the lock is released in between.
  Update([&](PrinterState& state) { number = ++state.jobsReceived; });
  if (options_.saveJobsDirectory) SaveJob(*options_.saveJobsDirectory, number, job);
  Update([&](PrinterState& state) {
    // The sum is made in 64 bits and capped, so the counter stays at its maximum instead of
    // wrapping to a small number.
    const uint64_t total = state.status.totalPrints + printedPages;
    state.status.totalPrints = static_cast<uint32_t>(std::min<uint64_t>(total, std::numeric_limits<uint32_t>::max()));
    state.printedJobs.push_back({number, std::move(reading)});
    // Each list drops its oldest entry once it exceeds the limit, which bounds the memory of a
    // long run.
    if (state.printedJobs.size() > kKeptJobs) state.printedJobs.pop_front();
    auto& kept = requestPort ? state.printJobs : state.rawJobs;
    kept.push_back(std::move(job));
    if (kept.size() > kKeptJobs) kept.erase(kept.begin());
  });
}

}  // namespace printer_sim
