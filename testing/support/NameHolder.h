// Start-up tests of the single-instance programs: another process that holds a program's name
// while a test starts the program in its own process, and a runtime folder of the test's own in
// which the names' lock files lie.
//
// The other process is the test program itself, started again with an environment variable of
// the test program's choosing set to the name. The test program hands that variable to
// HoldNameWhenAsked from a constructor function, which runs before main:
//
//   __attribute__((constructor)) void HoldNameWhenAsked() { test_support::HoldNameWhenAsked("X_TEST_HOLD"); }
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

// When `variable` is set, takes the name it gives, writes 'C' (the name was made) or 'F' (it was
// not) on standard output and waits to be killed. When it is not set, remembers it as the variable
// that NameHolder sets, and returns.
void HoldNameWhenAsked(const char* variable);

// A process holding `name` until it is killed.
class NameHolder {
 public:
  // Starts this program again with the variable given to HoldNameWhenAsked set to `name`, and
  // waits for its report. Throws std::logic_error when HoldNameWhenAsked was not called, and
  // std::runtime_error when no pipe can be made.
  explicit NameHolder(const std::string& name);
  ~NameHolder() { Kill(); }
  NameHolder(const NameHolder&) = delete;
  NameHolder& operator=(const NameHolder&) = delete;

  // Whether the other process made the name (it existed nowhere else).
  bool Created() const { return created_; }
  // Kills the other process and waits for it, which frees the name.
  void Kill();

 private:
  pid_t pid_ = -1;
  bool created_ = false;
};

// A runtime folder of the test's own (`prefix`-<process id> under the temporary folder, mode
// 0700), set as XDG_RUNTIME_DIR while the object lives, so tests running beside it hold other lock
// files; then removed with the variable restored.
class RuntimeDirectory {
 public:
  explicit RuntimeDirectory(std::string_view prefix);
  ~RuntimeDirectory();

  const std::filesystem::path& Path() const { return path_; }

  // One owner removes the folder.
  RuntimeDirectory(const RuntimeDirectory&) = delete;
  RuntimeDirectory& operator=(const RuntimeDirectory&) = delete;

 private:
  std::filesystem::path path_;
  std::optional<std::string> previous_;
};

}  // namespace test_support
