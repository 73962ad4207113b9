// Test fixtures of the environment: a fixed wall clock for job times and a private common
// application-data folder for the debug copy.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace imgproc::test {

// The path of a setting file the build generated (data/), in the tests' printer-driver directory.
std::string BuildDriverFile(const std::string& name);

// 2026-06-16 09:30:15 UTC: bytes 8-11 of the escapes read 2D 3C 0B 6A... see kFixedTimeLe.
constexpr int64_t kFixedUnixSeconds = 0x6A0B3C2D;

// Sets the platform clock's seconds to kFixedUnixSeconds for its lifetime.
class FixedClock {
 public:
  FixedClock();
  ~FixedClock();
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};

// Points DUVIDU_DATA_DIR at a fresh temporary folder for its lifetime (removed afterwards).
class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path DebugFolder() const { return path_ / "Quorvel"; }
  std::filesystem::path DebugFile() const { return DebugFolder() / "prndata.dat"; }

 private:
  std::filesystem::path path_;
  std::optional<std::string> previous_;
};

}  // namespace imgproc::test
