// The program's start-up in this process while another process holds a name: the roll build's
// name stops it before its own is made, its own name held elsewhere stops it, a killed holder
// frees its name. Demonstration mode from the file name and the arguments.
//
// The holder is this test program started again with LUMCARE_TEST_HOLD=<name>: a constructor
// below takes the name before main, reports on standard output and waits to be killed.
#include <gtest/gtest.h>

#include <string>

#include "StartUpTest.h"
#include "kit/UiTexts.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeToolApp.h"
#include "ui/test/Driver.h"

namespace {

__attribute__((constructor)) void HoldNameWhenAsked() { test_support::HoldNameWhenAsked("LUMCARE_TEST_HOLD"); }

using StartUp = test_support::StartUpTest;

TEST_F(StartUp, TheRollBuildRunningStopsItBeforeItsOwnNameIsMade) {
  test_support::NameHolder roll("lumcareroll");
  ASSERT_TRUE(roll.Created());
  maintenance::CWukeToolApp app(maintenance::LumcareVariant());
  app.SetExecutablePath(u"/usr/bin/lumcare");
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(app.LastInstanceCheck(), kit::InstanceCheck::OtherProgramRuns);
  ASSERT_EQ(driver_.Requests().size(), 1u);
  EXPECT_EQ(driver_.Requests()[0].text, u"lumcareroll.exe has already started.");
  EXPECT_EQ(driver_.Requests()[0].caption, u"Vok pro Maintenance");
  EXPECT_FALSE(LockFileExists("lumcare")) << "the own name was never created";
}

TEST_F(StartUp, AnotherCopyRunningStopsItAndAKilledCopyFreesTheName) {
  test_support::NameHolder copy("lumcare");
  ASSERT_TRUE(copy.Created());
  {
    maintenance::CWukeToolApp app(maintenance::LumcareVariant());
    app.SetExecutablePath(u"/usr/bin/lumcare");
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.LastInstanceCheck(), kit::InstanceCheck::AlreadyRunning);
    ASSERT_EQ(driver_.Requests().size(), 1u);
    EXPECT_EQ(driver_.Requests()[0].text, u"lumcare.exe has already started.");
  }
  copy.Kill();
  maintenance::CWukeToolApp app(maintenance::LumcareVariant());
  app.SetExecutablePath(u"/usr/bin/lumcare");
  EXPECT_TRUE(app.StartUp());
  EXPECT_EQ(app.LastInstanceCheck(), kit::InstanceCheck::Started);
  test_support::NameHolder late("lumcare");
  EXPECT_FALSE(late.Created()) << "the started program holds its name";
}

TEST_F(StartUp, DemonstrationFromTheFileNameOrAMixedCaseArgument) {
  const struct {
    const char16_t* path;
    const char* argument;
    bool demo;
  } cases[] = {{u"/usr/bin/LUMCARE_DEMO", nullptr, true},
               {u"/usr/bin/lumcare", "-DeMo", true},
               {u"/srv/demo/lumcare", nullptr, false},
               {u"/usr/bin/lumcare", "demo", false}};
  for (const auto& c : cases) {
    maintenance::CWukeToolApp app(maintenance::LumcareVariant());
    app.SetExecutablePath(c.path);
    std::string first = "lumcare", second = c.argument != nullptr ? c.argument : "";
    char* argv[] = {first.data(), second.data()};
    app.SetCommandLine(c.argument != nullptr ? 2 : 1, argv);
    EXPECT_TRUE(app.StartUp());
    EXPECT_EQ(app.IsDemoMode(), c.demo) << std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path));
    EXPECT_EQ(app.GetUiLanguage(), 1033);
  }
}

}  // namespace
