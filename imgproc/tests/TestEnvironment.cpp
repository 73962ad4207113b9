/*
 * Holds process-wide test state for the lifetime of an object: constructors replace the clock or
 * the data folder variable, destructors put things back.
 */
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/Clock.h"

namespace imgproc::test {

std::string BuildDriverFile(const std::string& name) { return std::string(DUVIDU_BUILD_DRIVER_DIR) + "/" + name; }

FixedClock::FixedClock() {
  platform::TestClock clock;
  clock.unixSeconds = [] { return kFixedUnixSeconds; };
  platform::SetClockForTesting(clock);
}

FixedClock::~FixedClock() { platform::ResetClockForTesting(); }

TempDataDir::TempDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumimgproc-data-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  // Read before the variable is overwritten; an empty previous_ later means unset it, not set it
  // to an empty text.
  if (const char* old = std::getenv("DUVIDU_DATA_DIR")) previous_ = old;
  ::setenv("DUVIDU_DATA_DIR", path_.c_str(), 1);
}

TempDataDir::~TempDataDir() {
  if (previous_) {
    ::setenv("DUVIDU_DATA_DIR", previous_->c_str(), 1);
  } else {
    ::unsetenv("DUVIDU_DATA_DIR");
  }
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace imgproc::test
