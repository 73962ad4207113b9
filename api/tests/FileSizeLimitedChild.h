// Runs part of a test in a child process whose files may not grow past a limit, so that a write
// fails for real (EFBIG) where the test wants a full disk. The child hands its results back as
// numbers through a pipe; it must not use the test framework's checks. The calling process must
// run no other thread: the child gets only the calling one, and a lock another thread held (the
// allocator's, say) would stay held in the child for ever.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace duviduapi_test {

// The results `body` filled in, or nothing when the child could not be run or did not report.
template <size_t N>
std::optional<std::array<int32_t, N>> RunWithFileSizeLimit(rlim_t limit,
                                                           const std::function<void(std::array<int32_t, N>&)>& body) {
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return std::nullopt;
  }
  if (child == 0) {
    close(ends[0]);
    signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
    const rlimit limits{limit, limit};
    std::array<int32_t, N> results{};
    if (setrlimit(RLIMIT_FSIZE, &limits) == 0) body(results);
    const bool sent = write(ends[1], results.data(), sizeof results) == static_cast<ssize_t>(sizeof results);
    _exit(sent ? 0 : 1);
  }
  close(ends[1]);
  std::array<int32_t, N> results{};
  const bool received = read(ends[0], results.data(), sizeof results) == static_cast<ssize_t>(sizeof results);
  close(ends[0]);
  int status = 0;
  const bool exited = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!received || !exited) return std::nullopt;
  return results;
}

}  // namespace duviduapi_test
