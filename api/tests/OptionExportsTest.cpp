// The print-option exports as a C program in another language reaches them: libDuviduApi.so
// loaded with dlopen and the record passed by value.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ChildRun.h"
#include "platform/TestConfigDirectory.h"

namespace {

using duviduapi_test::RunCaller;

TEST(OptionExports, CheckAndCalcThroughTheCCaller) {
  platform::TestConfigDirectory config;
  const auto run = RunCaller({"check-option", "1", "calc-option", "1", "calc-option-null", "1"},
                             std::getenv("DUVIDU_DRIVER_DIR"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("DuviduCheckOption"), "0");
  EXPECT_EQ(run.lines.at("DuviduCalcOption"), "0 100 400");
  EXPECT_EQ(run.lines.at("DuviduCalcOptionNull"), "0");
}

TEST(OptionExports, AnOptionErrorComesBackUnchanged) {
  platform::TestConfigDirectory config;
  const auto run = RunCaller({"check-option", "1000", "calc-option", "0"}, std::getenv("DUVIDU_DRIVER_DIR"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("DuviduCheckOption"), "-1102");
  EXPECT_EQ(run.lines.at("DuviduCalcOption"), "-1102 -7777 -7777");
}

}  // namespace
