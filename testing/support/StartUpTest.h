// The fixture of the start-up tests of the single-instance programs: the UI test driver, which
// answers the program's message boxes, a configuration directory and a runtime folder of the
// test's own (NameHolder.h), named after the test program. Header only: the test program links
// the UI test driver itself.
#pragma once

#include <errno.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "NameHolder.h"
#include "platform/NamedMutex.h"
#include "platform/TestConfigDirectory.h"
#include "ui/test/Driver.h"

namespace test_support {

class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() : runtime_(std::string(program_invocation_short_name) + "-runtime") {}

  // Whether the lock file of `name` lies in the test's runtime folder: the name was made there.
  bool LockFileExists(const std::string& name) const {
    return std::filesystem::exists(runtime_.Path() / platform::LockFileName(name));
  }

  ui::test::Driver driver_;
  platform::TestConfigDirectory config_;
  RuntimeDirectory runtime_;
};

}  // namespace test_support
