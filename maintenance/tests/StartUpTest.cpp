// The program's start-up in this process while another process holds a name: the roll build's
// name stops it before its own is made, its own name held elsewhere stops it, a killed holder
// frees its name. Demonstration mode from the file name and the arguments.
//
// The holder is this test program started again with LUMCARE_TEST_HOLD=<name>: a constructor
// below takes the name before main, reports on standard output and waits to be killed.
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
#include <string>

#include "kit/UiTexts.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeToolApp.h"
#include "platform/NamedMutex.h"
#include "platform/TestConfigDirectory.h"
#include "ui/test/Driver.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

__attribute__((constructor)) void HoldNameWhenAsked() {
  const char* name = std::getenv("LUMCARE_TEST_HOLD");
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
    std::string hold = "LUMCARE_TEST_HOLD=" + name;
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
  ~Holder() { Kill(); }
  bool Created() const { return created_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool created_ = false;
};

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // A runtime folder of this test's own, so tests running beside it hold other files.
    runtime_ = fs::temp_directory_path() / ("lumcare-startup-" + std::to_string(::getpid()));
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

  bool LockFileExists(const std::string& name) const {
    return fs::exists(runtime_ / platform::LockFileName(name));
  }

  ui::test::Driver driver_;
  platform::TestConfigDirectory config_;
  fs::path runtime_;
  std::optional<std::string> previousRuntime_;
};

TEST_F(StartUp, TheRollBuildRunningStopsItBeforeItsOwnNameIsMade) {
  Holder roll("lumcareroll");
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
  Holder copy("lumcare");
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
  Holder late("lumcare");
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
