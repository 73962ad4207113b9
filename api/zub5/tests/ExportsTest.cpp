// The shared library as a C program uses it: loaded with dlopen, exports found by name, a record
// passed by value; its results equal the in-process ones.
#include <gtest/gtest.h>

#include <string>

#include "ChildRun.h"
#include "Zub5TestSetup.h"

namespace {

using zub5_test::Zub5Setup;

TEST(Zub5Exports, TheCCallerGetsTheInProcessResults) {
  const Zub5Setup setup;
  setup.WritePlatenTable("Zub-5 platens\nNum:4\n");
  setup.SetPlatenMode(1);
  const std::string driver = setup.DriverDirectory().string() + "/";
  const test_support::ChildRun run = test_support::RunCaller(
      ZUB5API_DLOPEN_CALLER, ZUB5API_SHARED_LIBRARY, {"platen-num", "check-option", "1", "3"}, driver);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Zub5GetPlatenNum"), "4");
  EXPECT_EQ(run.lines.at("Zub5CheckOption"), "0");

  const test_support::ChildRun noCopies = test_support::RunCaller(
      ZUB5API_DLOPEN_CALLER, ZUB5API_SHARED_LIBRARY, {"check-option", "0", "0"}, driver);
  ASSERT_EQ(noCopies.exitCode, 0);
  EXPECT_EQ(noCopies.lines.at("Zub5CheckOption"), std::to_string(ZUB5_E_COPIES));

  const test_support::ChildRun threePlatens = test_support::RunCaller(
      ZUB5API_DLOPEN_CALLER, ZUB5API_SHARED_LIBRARY, {"check-option", "1", "3"}, driver + "missing/");
  ASSERT_EQ(threePlatens.exitCode, 0);
  EXPECT_EQ(threePlatens.lines.at("Zub5CheckOption"), std::to_string(ZUB5_E_PLATEN_SIZE));

  Zub5PrintOption option = zub5_test::ColourOption();
  option.byPlatenSize = 3;
  EXPECT_EQ(Zub5CheckOption(option, 0), 0);
  EXPECT_EQ(Zub5GetPlatenNum(), 4);
}

}  // namespace
