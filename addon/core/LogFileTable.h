// The files that running printer-log fetches write their bytes into, one table for the process.
// A path is entered when a fetch starts and removed when it ends; a second fetch given an equal
// path (equal component by component) writes into the same open file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>

namespace zubbidi_bindings {

class LogFileTable {
 public:
  LogFileTable() = default;
  ~LogFileTable();
  LogFileTable(const LogFileTable&) = delete;
  LogFileTable& operator=(const LogFileTable&) = delete;

  // The table every fetch of the process shares.
  static LogFileTable& Process();

  // Creates the missing parent directories and opens the file for writing, created or truncated,
  // with an advisory exclusive lock taken when it can be; a path already entered is left as it
  // is. Failures are silent: the fetch then runs without a file.
  void Register(const std::filesystem::path& path);
  // One write of `bytes` into the path's file when it is entered; the outcome is not examined.
  void Write(const std::filesystem::path& path, std::span<const uint8_t> bytes);
  // Closes the path's file and forgets it.
  void Remove(const std::filesystem::path& path);
  bool Contains(const std::filesystem::path& path);

 private:
  std::mutex mutex_;
  std::map<std::filesystem::path, int> files_;
};

}  // namespace zubbidi_bindings
