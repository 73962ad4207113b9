/*
 * Lets a test have a named mutex held by another process, by starting the test program a second
 * time with the name in an environment variable. HoldNameWhenAsked runs in both processes: in the
 * first it notes the variable, in the second it takes the name, reports one letter on standard
 * output and waits to be killed. It must therefore run before a NameHolder is made.
 * RuntimeDirectory separately points XDG_RUNTIME_DIR at a private folder for its lifetime.
 */
#include "NameHolder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/NamedMutex.h"

extern char** environ;

namespace test_support {

namespace fs = std::filesystem;

constexpr char kVariable[] = "XDG_RUNTIME_DIR";

namespace {

// The variable that the test program handed to HoldNameWhenAsked.
const char* holdVariable = nullptr;

}  // namespace

// Call this before the tests run; otherwise the second process would start running them too.
void HoldNameWhenAsked(const char* variable) {
  const char* name = std::getenv(variable);
  if (name == nullptr) {
    holdVariable = variable;
    return;
  }
  std::unique_ptr<platform::NamedMutex> mutex;
  const bool created = platform::NamedMutex::CreateOwned(name, mutex) == platform::NamedMutex::CreateResult::Created;
  const char letter = created ? 'C' : 'F';
  if (::write(STDOUT_FILENO, &letter, 1) != 1) ::_exit(3);
  // Never returning keeps mutex in scope, so the name is held until the process dies.
  for (;;) ::pause();
}

NameHolder::NameHolder(const std::string& name) {
  if (holdVariable == nullptr) throw std::logic_error("the test program does not call HoldNameWhenAsked");
  int out[2];
  // Both ends close on exec, while the copy made on standard output stays open in the child.
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // Must outlive the spawn call, since env holds a pointer into it.
  std::string hold = std::string(holdVariable) + "=" + name;
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
  env.push_back(hold.data());
  env.push_back(nullptr);
  char program[] = "/proc/self/exe";
  char* argv[] = {program, nullptr};
  const int spawned = posix_spawn(&pid_, program, &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) pid_ = -1;
  ::close(out[1]);
  char letter = 0;
  // The parent's write end is already closed, so a child that dies without reporting ends this
  // read instead of blocking it.
  if (spawned != 0 || ::read(out[0], &letter, 1) != 1) letter = 0;
  ::close(out[0]);
  created_ = letter == 'C';
}

void NameHolder::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  // Makes a second call do nothing, so a reused process number is never signalled.
  pid_ = -1;
}

RuntimeDirectory::RuntimeDirectory(std::string_view prefix)
    : path_(fs::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(::getpid()))) {
  fs::create_directory(path_);
  // Leaves access to the owner alone, whatever the umask gave.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::replace);
  // The former value has to be saved before setenv replaces it.
  if (const char* previous = std::getenv(kVariable)) previous_ = previous;
  ::setenv(kVariable, path_.c_str(), 1);
}

RuntimeDirectory::~RuntimeDirectory() {
  // The variable as it was before: set to its former value, or not set at all.
  const int restored = previous_ ? ::setenv(kVariable, previous_->c_str(), 1) : ::unsetenv(kVariable);
  static_cast<void>(restored);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace test_support
