// Named events and the "Global\" names across real processes: a waiter in another process woken
// by a set event, the state that stays until reset, waits for several events and bounded waits;
// then the shared ipc/ folder those names live in, with its modes and the folders it refuses.
//
// The other processes are this test program itself, started again with DUVIDU_EVENT_PROBE set:
// a constructor below runs the probe's job before main and leaves.
#include "platform/NamedEvent.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Clock.h"
#include "platform/Directories.h"
#include "platform/NamedMutex.h"
#include "platform/SharedFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::NamedEvent;
using platform::NamedMutex;

void Answer(const std::string& text) {
  const std::string line = text + "\n";
  if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(3);
}

// Probe jobs, words separated by '|' (names hold spaces and backslashes):
//   set|NAME            sets the event and exits
//   wait|NAME|NAME...   says "ready", waits without time-out for any of them, says its index
//   create|NAME         the create result of the owned mutex: C, E or F
//   hold|NAME           creates the mutex owned, says its letter and waits until killed
__attribute__((constructor)) void RunProbeWhenAsked() {
  const char* probe = std::getenv("DUVIDU_EVENT_PROBE");
  if (probe == nullptr) return;
  std::vector<std::string> words;
  std::string text = probe;
  for (size_t at; (at = text.find('|')) != std::string::npos; text.erase(0, at + 1)) words.push_back(text.substr(0, at));
  words.push_back(text);
  try {
    if (words[0] == "set") {
      NamedEvent(words[1]).Set();
      ::_exit(0);
    }
    if (words[0] == "wait") {
      std::vector<std::unique_ptr<NamedEvent>> events;
      std::vector<NamedEvent*> pointers;
      for (size_t i = 1; i < words.size(); ++i) {
        events.push_back(std::make_unique<NamedEvent>(words[i]));
        pointers.push_back(events.back().get());
      }
      Answer("ready");
      const std::optional<size_t> index = NamedEvent::WaitForAny(pointers);
      Answer(index ? std::to_string(*index) : "none");
      ::_exit(0);
    }
    std::unique_ptr<NamedMutex> mutex;
    const auto result = NamedMutex::CreateOwned(words[1], mutex);
    Answer(result == NamedMutex::CreateResult::Created ? "C"
           : result == NamedMutex::CreateResult::AlreadyExisted ? "E" : "F");
    if (words[0] == "create") ::_exit(0);
    for (;;) ::pause();
  } catch (const std::exception&) {
    Answer("error");
    ::_exit(2);
  }
}

class Probe {
 public:
  explicit Probe(const std::string& job) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::strncmp(*entry, "DUVIDU_EVENT_PROBE=", 19) != 0) environment.emplace_back(*entry);
    }
    environment.push_back("DUVIDU_EVENT_PROBE=" + job);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), nullptr};
    if (::posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    out_ = out[0];
  }
  ~Probe() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Reap();
    }
    if (out_ >= 0) ::close(out_);
  }
  std::string Line() {
    std::string line;
    char c;
    while (::read(out_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  int Reap() {
    int status = -1;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

std::string RunProbe(const std::string& job) {
  Probe probe(job);
  std::string line = probe.Line();
  probe.Reap();
  return line;
}

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A private runtime directory and a data directory of its own for each test.
class NamedEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Remember("XDG_RUNTIME_DIR");
    Remember("DUVIDU_DATA_DIR");
    std::string pattern = (platform::TempDirectory() / "duvidu-events-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directory(root_ / "runtime");
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
    fs::create_directory(root_ / "data");
    ::setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
    ::setenv("DUVIDU_DATA_DIR", (root_ / "data").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    platform::SetTimeoutScaleForTesting(1.0);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void Remember(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  fs::path Ipc() const { return root_ / "data" / "ipc"; }

  fs::path root_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Plain names in the private runtime directory and "Global\" names in the shared folder behave
// alike.
class NamedEventKinds : public NamedEventTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NamedEventKinds, SetInOneProcessWakesAWaiterInAnother) {
  const std::string prefix = GetParam();
  const std::string message = prefix + "Duvidu_MessageEvent", terminal = prefix + "Duvidu_TerminalEvent";
  NamedEvent messageEvent(message), terminalEvent(terminal);
  EXPECT_FALSE(messageEvent.IsSet());  // made anew: not set

  Probe waiter("wait|" + message + "|" + terminal);
  ASSERT_EQ(waiter.Line(), "ready");
  EXPECT_EQ(RunProbe("set|" + terminal), "");
  EXPECT_EQ(waiter.Line(), "1");  // the set one of the two
  EXPECT_EQ(waiter.Reap(), 0);

  // Manual reset: still set for every later look and waiter, until reset.
  EXPECT_TRUE(terminalEvent.IsSet());
  EXPECT_TRUE(NamedEvent(terminal).IsSet());
  Probe second("wait|" + message + "|" + terminal);
  EXPECT_EQ(second.Line(), "ready");
  EXPECT_EQ(second.Line(), "1");
  ASSERT_TRUE(terminalEvent.Reset());
  EXPECT_FALSE(NamedEvent(terminal).IsSet());
}

INSTANTIATE_TEST_SUITE_P(Names, NamedEventKinds, ::testing::Values("", "Global\\"),
                         [](const auto& info) { return info.index == 0 ? "Runtime" : "Global"; });

TEST_F(NamedEventTest, BoundedWaitEndsAtItsShortenedBound) {
  platform::SetTimeoutScaleForTesting(0.001);
  NamedEvent first("Global\\Duvidu_RetMessageEvent"), second("Global\\Duvidu_MessageEvent");
  NamedEvent* both[] = {&first, &second};
  EXPECT_FALSE(NamedEvent::WaitForAny(both, platform::ScaledTimeout(600s)).has_value());
  EXPECT_FALSE(first.Wait(platform::ScaledTimeout(10s)));
  ASSERT_TRUE(second.Set());
  EXPECT_EQ(NamedEvent::WaitForAny(both, platform::ScaledTimeout(600s)), 1U);
  EXPECT_EQ(NamedEvent::WaitForAny(both, 0ms), 1U);  // a set event is seen even without time
}

TEST_F(NamedEventTest, GlobalMutexCreatedTwiceReportsThatItExisted) {
  Probe holder("hold|Global\\Duvidu_ZivOzi_Mutex");
  ASSERT_EQ(holder.Line(), "C");
  EXPECT_EQ(RunProbe("create|Global\\Duvidu_ZivOzi_Mutex"), "E");
  EXPECT_TRUE(NamedMutex::IsHeldElsewhere("Global\\Duvidu_ZivOzi_Mutex"));
  // The same name without the prefix is another object, in the private directory.
  EXPECT_EQ(RunProbe("create|Duvidu_ZivOzi_Mutex"), "C");
}

TEST_F(NamedEventTest, SharedFolderAndItsFilesAreGroupShared) {
  EXPECT_FALSE(NamedMutex::IsHeldElsewhere("Global\\Duvidu_ZivOzi_Mutex"));
  EXPECT_FALSE(fs::exists(Ipc()));  // testing a name makes nothing

  ::umask(022);  // a common umask would take the group's write bit
  NamedMutex mutex("Global\\Duvidu_Communication_Mutex");
  NamedEvent event("Global\\Duvidu_MessageEvent");
  EXPECT_EQ(ModeOf(Ipc()), 02770U);
  EXPECT_EQ(mutex.LockFile().parent_path(), Ipc());
  EXPECT_EQ(event.StateFile().parent_path(), Ipc());
  EXPECT_EQ(ModeOf(mutex.LockFile()), 0660U);
  EXPECT_EQ(ModeOf(event.StateFile()), 0660U);
  EXPECT_EQ(platform::WindowsDirectory(), Ipc());
  EXPECT_EQ(platform::SharedSpoolDirectory(), Ipc() / "spool");
  EXPECT_EQ(ModeOf(Ipc() / "spool"), 02770U);

  struct group* lp = ::getgrnam("lp");
  struct stat st {};
  ASSERT_EQ(::stat(Ipc().c_str(), &st), 0);
  if (::geteuid() == 0 && lp != nullptr) {
    EXPECT_EQ(st.st_gid, lp->gr_gid);
    ASSERT_EQ(::stat(event.StateFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, lp->gr_gid);  // the set-group-ID bit passed the group on
  }
}

TEST_F(NamedEventTest, UnsafeSharedFolderOrLinkedFileIsRefused) {
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directory(elsewhere);
  fs::create_directory_symlink(elsewhere, Ipc());
  EXPECT_THROW(NamedEvent("Global\\Duvidu_MessageEvent"), std::system_error);
  EXPECT_THROW(NamedMutex("Global\\Duvidu_Communication_Mutex"), std::system_error);
  EXPECT_TRUE(fs::is_empty(elsewhere));

  fs::remove(Ipc());
  fs::create_directory(Ipc());
  fs::permissions(Ipc(), fs::perms::all);  // writable by others
  EXPECT_THROW(NamedEvent("Global\\Duvidu_MessageEvent"), std::system_error);
  EXPECT_THROW(platform::SharedIpcDirectory(), std::system_error);

  fs::remove(Ipc());
  { std::ofstream(Ipc()) << "not a folder"; }
  EXPECT_THROW(platform::SharedIpcDirectory(), std::system_error);

  // A link planted where a state or lock file would be is never followed.
  fs::remove(Ipc());
  NamedEvent made("Global\\Duvidu_TerminalEvent");
  const fs::path target = root_ / "target";
  { std::ofstream(target) << "x"; }
  fs::create_symlink(target, Ipc() / "Global_Duvidu_MessageEvent.event");
  fs::create_symlink(target, Ipc() / "Global_Duvidu_Communication_Mutex");
  EXPECT_THROW(NamedEvent("Global\\Duvidu_MessageEvent"), std::system_error);
  EXPECT_THROW(NamedMutex("Global\\Duvidu_Communication_Mutex"), std::system_error);
  EXPECT_EQ(fs::file_size(target), 1U);
}

}  // namespace
