// The updater's start-up: demonstration mode from the arguments and the file name, the UI language
// from the file name or the registry, and a second updater stopped by the first one's name held in
// another process.
//
// The other process is this test program started again with LUMFWUP_TEST_HOLD=<name>: a
// constructor below takes the name before main, reports on standard output and waits to be killed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StartUpTest.h"
#include "firmware/FirmUpApp.h"
#include "platform/Registry.h"
#include "ui/Language.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

namespace {

// Each table case gives a new application object a path, and in the first test arguments too, then
// calls StartUp and reads back the mode or language chosen. The last test calls InitInstance
// instead, while the name is held elsewhere. This hook also runs in an ordinary test run, before
// any test.
__attribute__((constructor)) void HoldNameWhenAsked() { test_support::HoldNameWhenAsked("LUMFWUP_TEST_HOLD"); }

using StartUp = test_support::StartUpTest;

// The cases fix the rule: the word matches in any letter case, an argument needs a leading dash,
// and in the path only the last component counts, with or without a separator before the word.
TEST_F(StartUp, DemonstrationFromAnArgumentOrTheFileNameButNotAFolder) {
  const struct {
    const char16_t* path;
    std::vector<std::string> arguments;
    bool demo;
  } cases[] = {
      {u"/usr/bin/lumfwup", {"-x", "-DEMO", "file.qwf"}, true},
      {u"/usr/bin/lumfwup", {"--Demo"}, true},
      {u"/opt/demo/lumfwup", {}, false},
      {u"/opt/Demo/lumfwup", {"demo"}, false},
      {u"/usr/bin/lumfwup_Demo", {}, true},
      {u"lumfwupdemo", {}, true},
  };
  for (const auto& c : cases) {
    firmware::CZubFirmUpApp app;
    app.SetExecutablePath(c.path);
    std::vector<std::string> words{"lumfwup"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    // The pointers are taken once words is complete, since a later insertion could move the
    // strings and leave argv dangling.
    for (std::string& word : words) argv.push_back(word.data());
    app.SetCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(app.StartUp());
    EXPECT_EQ(app.IsDemoMode(), c.demo ? 1 : 0) << std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path));
  }
  firmware::CZubFirmUpApp app;
  // Set twice to show that the mode is a flag, neither toggled nor counted.
  app.SetDemoMode();
  app.SetDemoMode();
  EXPECT_EQ(app.IsDemoMode(), 1);
}

// A language suffix in the file name wins over the registry. The number 10 is a bare primary
// language and gives 3082, which is 0x0C0A with 10 in its low ten bits. The bytes 0x12, 0x04 are
// little-endian 0x0412, or 1042. A string value holding "1041" is not accepted as a number and
// gives 1033, as does a missing value.
TEST_F(StartUp, LanguageFromTheFileNameElseTheRegistrysNumber) {
  platform::Registry registry;
  const struct {
    const char16_t* path;
    std::optional<platform::RegistryValue> setupLangId;
    uint16_t language;
  } cases[] = {
      {u"/usr/bin/lumfwup_jpn", platform::RegistryValue{platform::RegistryType::Dword, {10, 0, 0, 0}}, 1041},
      {u"/usr/bin/lumfwup_JPN", platform::RegistryValue{platform::RegistryType::Dword, {10, 0, 0, 0}}, 1041},
      {u"/usr/bin/lumfwup", platform::RegistryValue{platform::RegistryType::Dword, {10, 0, 0, 0}}, 3082},
      {u"/usr/bin/lumfwup", platform::RegistryValue{platform::RegistryType::Dword, {0x12, 0x04, 0, 0}}, 1042},
      {u"/usr/bin/lumfwup", platform::RegistryValue{platform::RegistryType::String, {'1', 0, '0', 0, '4', 0, '1', 0, 0, 0}},
       1033},
      {u"/usr/bin/lumfwup", std::nullopt, 1033},
  };
  for (const auto& c : cases) {
    if (c.setupLangId) {
      ASSERT_TRUE(registry.SetValue(ui::kToolsKey, "SetupLangID", *c.setupLangId));
    } else {
      // The registry outlives each pass, so without this the last case would find the string
      // written by the one before it.
      registry.DeleteValue(ui::kToolsKey, "SetupLangID");
    }
    firmware::CZubFirmUpApp app;
    app.SetExecutablePath(c.path);
    ASSERT_TRUE(app.StartUp());
    EXPECT_EQ(app.GetUiLanguage(), c.language);
  }
}

TEST_F(StartUp, ASecondUpdaterShowsOnlyThatOneIsRunning) {
  test_support::NameHolder first(firmware::kInstanceName);
  // The name must already be held when the application tries to take it.
  ASSERT_TRUE(first.Created());
  firmware::CZubFirmUpApp app;
  app.SetExecutablePath(u"/usr/bin/lumfwup");
  EXPECT_FALSE(app.InitInstance());
  // Exactly one request means that the warning is the only dialog recorded; it has no owner
  // window.
  ASSERT_EQ(driver_.Requests().size(), 1u);
  EXPECT_EQ(driver_.Requests()[0].text, u"lumfwup.exe has already started.");
  EXPECT_EQ(driver_.Requests()[0].caption, u"Vok pro Firmware Update");
  EXPECT_EQ(driver_.Requests()[0].icon, ui::MB_ICONWARNING);
  EXPECT_EQ(driver_.Requests()[0].owner, nullptr);
}

}  // namespace
