// Every context of these tests builds a halftone engine, and types 3 and 5 read their parameter
// files from the printer-driver directory. Each test starts with the directory of the files the
// build generated, as an installed library finds the installed ones; a test that needs another
// directory sets its own in SetUp, and whatever it leaves behind is reset for the next test.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class BuildDriverDirectory : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 1);
  }
};

[[maybe_unused]] const bool kBuildDriverDirectory = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new BuildDriverDirectory);
  return true;
}();

}  // namespace
