// Job bytes and helpers of the job-channel tests: patterned jobs, jobs the printer simulator takes
// as print jobs, files read back, and a bounded wait for what a printer receives.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace printeraccess_test {

using Bytes = std::vector<uint8_t>;

inline Bytes Pattern(size_t size, uint8_t seed = 1) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + seed) ^ (i >> 9));
  return bytes;
}

// A job that begins as the image processing's print jobs do: NUL bytes, then the start escape
// whose payload's second byte is 'P'.
inline Bytes PrintJobBytes(size_t size) {
  Bytes job = Pattern(size);
  std::fill(job.begin(), job.begin() + 2432, 0);
  const uint8_t start[] = {0x1B, '|', '1', '0', '@', 12, 'P'};
  std::copy(std::begin(start), std::end(start), job.begin() + 2432);
  return job;
}

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Polls until the condition holds, for at most a minute: a job sent over a socket reaches the
// simulator's state after the sender's close returned.
inline bool WaitUntil(const std::function<bool()>& condition) {
  for (int round = 0; round < 6000; ++round) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

}  // namespace printeraccess_test
