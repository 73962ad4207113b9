// The updater's start-up: demonstration mode from the arguments and the file name, the UI language
// from the file name or the registry, and a second updater stopped by the first one's name held in
// another process.
//
// The other process is this test program started again with LUMFWUP_TEST_HOLD=<name>: a
// constructor below takes the name before main, reports on standard output and waits to be killed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "firmware/FirmUpApp.h"
#include "platform/NamedMutex.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Language.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

__attribute__((constructor)) void HoldNameWhenAsked() {
  const char* name = std::getenv("LUMFWUP_TEST_HOLD");
  if (name == nullptr) return;
  std::unique_ptr<platform::NamedMutex> mutex;
  const bool created = platform::NamedMutex::CreateOwned(name, mutex) == platform::NamedMutex::CreateResult::Created;
  const char letter = created ? 'C' : 'F';
  if (::write(STDOUT_FILENO, &letter, 1) != 1) ::_exit(3);
  for (;;) ::pause();
}

// A process holding `name` until it is killed.
class Holder {
 public:
  explicit Holder(const std::string& name) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string hold = "LUMFWUP_TEST_HOLD=" + name;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
    env.push_back(hold.data());
    env.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char* argv[] = {program, nullptr};
    const int spawned = posix_spawn(&pid_, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char letter = 0;
    if (spawned != 0 || ::read(out[0], &letter, 1) != 1) letter = 0;
    ::close(out[0]);
    created_ = letter == 'C';
  }
  ~Holder() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  bool Created() const { return created_; }

 private:
  pid_t pid_ = -1;
  bool created_ = false;
};

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // A runtime folder of this test's own, so tests running beside it hold other lock files.
    runtime_ = fs::temp_directory_path() / ("lumfwup-startup-" + std::to_string(::getpid()));
    fs::create_directory(runtime_);
    fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
    if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) previousRuntime_ = previous;
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  }
  void TearDown() override {
    if (previousRuntime_) {
      ::setenv("XDG_RUNTIME_DIR", previousRuntime_->c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    fs::remove_all(runtime_);
  }

  ui::test::Driver driver_;
  platform::TestConfigDirectory config_;
  fs::path runtime_;
  std::optional<std::string> previousRuntime_;
};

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
    for (std::string& word : words) argv.push_back(word.data());
    app.SetCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(app.StartUp());
    EXPECT_EQ(app.IsDemoMode(), c.demo ? 1 : 0) << std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path));
  }
  firmware::CZubFirmUpApp app;
  app.SetDemoMode();
  app.SetDemoMode();
  EXPECT_EQ(app.IsDemoMode(), 1);
}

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
      registry.DeleteValue(ui::kToolsKey, "SetupLangID");
    }
    firmware::CZubFirmUpApp app;
    app.SetExecutablePath(c.path);
    ASSERT_TRUE(app.StartUp());
    EXPECT_EQ(app.GetUiLanguage(), c.language);
  }
}

TEST_F(StartUp, ASecondUpdaterShowsOnlyThatOneIsRunning) {
  Holder first(firmware::kInstanceName);
  ASSERT_TRUE(first.Created());
  firmware::CZubFirmUpApp app;
  app.SetExecutablePath(u"/usr/bin/lumfwup");
  EXPECT_FALSE(app.InitInstance());
  ASSERT_EQ(driver_.Requests().size(), 1u);
  EXPECT_EQ(driver_.Requests()[0].text, u"lumfwup.exe has already started.");
  EXPECT_EQ(driver_.Requests()[0].caption, u"Vok pro Firmware Update");
  EXPECT_EQ(driver_.Requests()[0].icon, ui::MB_ICONWARNING);
  EXPECT_EQ(driver_.Requests()[0].owner, nullptr);
}

}  // namespace
