// The single-instance operations of the named lock across real processes: a second process that
// creates a held name, the test of a held and a free name (also after the holder was killed), a
// program started by the holder that must not keep the lock, and the lock file's safety.
//
// The other processes are this test program itself, started again with DUVIDU_MUTEX_PROBE set:
// a constructor below runs the probe's job before main and leaves, so the probes use the same
// library code as the tests without a program of their own.
#include "platform/NamedMutex.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Directories.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::NamedMutex;

void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) ::_exit(3);
    done += static_cast<size_t>(n);
  }
}

char ResultLetter(NamedMutex::CreateResult result) {
  switch (result) {
    case NamedMutex::CreateResult::Created: return 'C';
    case NamedMutex::CreateResult::AlreadyExisted: return 'E';
    case NamedMutex::CreateResult::Failed: return 'F';
  }
  return '?';
}

// Starts `sleep` with fork and exec while holding the lock, and returns its pid once the exec has
// happened (the close-on-exec pipe reaches its end then), so the caller knows that any descriptor
// still open in the program is one it was given across the exec.
pid_t StartProgramAfterExec() {
  int execDone[2];
  if (::pipe2(execDone, O_CLOEXEC) != 0) ::_exit(4);
  const pid_t child = ::fork();
  if (child < 0) ::_exit(4);
  if (child == 0) {
    ::execlp("sleep", "sleep", "300", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(execDone[1]);
  char ignored;
  while (::read(execDone[0], &ignored, 1) > 0) {
  }
  ::close(execDone[0]);
  return child;
}

// Probe jobs ("<job> <name>"), answering on standard output:
//   create NAME       the create result letter, then exit (the lock goes with the process)
//   hold NAME         the letter, then wait until killed
//   hold-spawn NAME   the letter and the pid of a program started by fork and exec, then wait
//   test NAME         'H' when held elsewhere, 'F' when free
__attribute__((constructor)) void RunProbeWhenAsked() {
  const char* probe = std::getenv("DUVIDU_MUTEX_PROBE");
  if (probe == nullptr) return;
  const std::string text = probe;
  const size_t space = text.find(' ');
  const std::string job = text.substr(0, space);
  const std::string name = space == std::string::npos ? "" : text.substr(space + 1);
  if (job == "test") {
    WriteAll(1, NamedMutex::IsHeldElsewhere(name) ? "H" : "F");
    ::_exit(0);
  }
  std::unique_ptr<NamedMutex> mutex;
  const NamedMutex::CreateResult result = NamedMutex::CreateOwned(name, mutex);
  std::string answer(1, ResultLetter(result));
  if (job == "hold-spawn" && mutex) answer += " " + std::to_string(StartProgramAfterExec());
  WriteAll(1, answer + "\n");
  if (job == "create") ::_exit(0);
  for (;;) ::pause();
}

// One probe process with its answer pipe.
class Probe {
 public:
  Probe(const std::string& job, const std::string& name) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::strncmp(*entry, "DUVIDU_MUTEX_PROBE=", 19) != 0) environment.emplace_back(*entry);
    }
    environment.push_back("DUVIDU_MUTEX_PROBE=" + job + " " + name);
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
    Kill();
    if (out_ >= 0) ::close(out_);
  }

  // The probe's first answer: up to the newline, or everything until it exits.
  std::string Answer() {
    std::string answer;
    char c;
    while (::read(out_, &c, 1) == 1 && c != '\n') answer += c;
    return answer;
  }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Reap();
  }
  int Reap() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

class NamedMutexProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) previous_ = previous;
    std::string pattern = (platform::TempDirectory() / "duvidu-runtime-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (previous_) {
      ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  static std::string Run(const std::string& job, const std::string& name) {
    Probe probe(job, name);
    std::string answer = probe.Answer();
    probe.Reap();
    return answer;
  }

  fs::path dir_;
  std::optional<std::string> previous_;
};

TEST_F(NamedMutexProcessTest, SecondCreatorLearnsThatTheNameExists) {
  std::unique_ptr<NamedMutex> mine;
  ASSERT_EQ(NamedMutex::CreateOwned("lumcare", mine), NamedMutex::CreateResult::Created);
  ASSERT_TRUE(mine);
  EXPECT_TRUE(mine->Owns());
  EXPECT_EQ(Run("create", "lumcare"), "E");
  EXPECT_EQ(Run("create", "lumcareroll"), "C");  // another name is free

  // The test of a name from another process: held while we keep it, free once we let go.
  EXPECT_EQ(Run("test", "lumcare"), "H");
  EXPECT_EQ(Run("test", "lumcareroll"), "F");  // its creator ended, and the kernel dropped its lock
  mine.reset();
  EXPECT_EQ(Run("test", "lumcare"), "F");
  EXPECT_EQ(Run("create", "lumcare"), "C");
}

TEST_F(NamedMutexProcessTest, HeldByAnotherProcessUntilItIsKilled) {
  Probe holder("hold", "DuviduUPDATE");
  ASSERT_EQ(holder.Answer(), "C");
  EXPECT_TRUE(NamedMutex::IsHeldElsewhere("DuviduUPDATE"));
  std::unique_ptr<NamedMutex> mine;
  EXPECT_EQ(NamedMutex::CreateOwned("DuviduUPDATE", mine), NamedMutex::CreateResult::AlreadyExisted);
  EXPECT_FALSE(mine);

  holder.Kill();  // SIGKILL: no chance to release anything
  EXPECT_FALSE(NamedMutex::IsHeldElsewhere("DuviduUPDATE"));
  EXPECT_EQ(NamedMutex::CreateOwned("DuviduUPDATE", mine), NamedMutex::CreateResult::Created);
}

TEST_F(NamedMutexProcessTest, ProgramStartedByTheHolderDoesNotKeepTheLock) {
  Probe holder("hold-spawn", "lumcare");
  const std::string answer = holder.Answer();
  ASSERT_EQ(answer.substr(0, 2), "C ");
  const pid_t program = static_cast<pid_t>(std::stol(answer.substr(2)));
  ASSERT_GT(program, 0);
  EXPECT_TRUE(NamedMutex::IsHeldElsewhere("lumcare"));

  holder.Kill();
  // The started program still runs; it was not given the lock file across its exec.
  EXPECT_EQ(::kill(program, 0), 0);
  EXPECT_FALSE(NamedMutex::IsHeldElsewhere("lumcare"));
  EXPECT_EQ(Run("create", "lumcare"), "C");
  ::kill(program, SIGKILL);
  // The program was the holder's child, now adopted elsewhere; it is not ours to reap.
}

TEST_F(NamedMutexProcessTest, LockFileIsPrivateAndALinkIsNotFollowed) {
  std::unique_ptr<NamedMutex> mine;
  ASSERT_EQ(NamedMutex::CreateOwned("lumcare", mine), NamedMutex::CreateResult::Created);
  struct stat st {};
  ASSERT_EQ(::lstat((dir_ / "lumcare").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  // A link planted under another name, pointing at the held file and at a file to be made.
  fs::create_symlink(dir_ / "lumcare", dir_ / "planted");
  fs::create_symlink(dir_ / "made-through-link", dir_ / "dangling");
  EXPECT_FALSE(NamedMutex::IsHeldElsewhere("planted"));
  std::unique_ptr<NamedMutex> other;
  EXPECT_EQ(NamedMutex::CreateOwned("planted", other), NamedMutex::CreateResult::Failed);
  EXPECT_EQ(NamedMutex::CreateOwned("dangling", other), NamedMutex::CreateResult::Failed);
  EXPECT_FALSE(other);
  EXPECT_FALSE(fs::exists(dir_ / "made-through-link"));

  // Testing a name creates nothing.
  EXPECT_FALSE(NamedMutex::IsHeldElsewhere("never-created"));
  EXPECT_FALSE(fs::exists(dir_ / "never-created"));
}

TEST_F(NamedMutexProcessTest, UnsafeRuntimeDirectoryFailsTheCreation) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  std::unique_ptr<NamedMutex> mine;
  EXPECT_EQ(NamedMutex::CreateOwned("lumcare", mine), NamedMutex::CreateResult::Failed);
  EXPECT_FALSE(mine);
  ASSERT_EQ(::chmod(dir_.c_str(), 0700), 0);
}

}  // namespace
