// Runs a C caller of an API library in a child process with a driver directory of its own, and
// collects its output lines ("<name> <value>") by name. Every API library's attach and export
// tests run their library this way, so its loader hooks run as in a real process.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace test_support {

struct ChildRun {
  int exitCode = -1;
  std::map<std::string, std::string> lines;
};

// Runs `caller` with the library path and the commands as its arguments, and the driver directory
// in DUVIDU_DRIVER_DIR in place of the test's own.
inline ChildRun RunCaller(const std::string& caller, const std::string& library,
                          const std::vector<std::string>& commands, const std::string& driverDirectory) {
  std::vector<std::string> arguments{caller, library};
  arguments.insert(arguments.end(), commands.begin(), commands.end());
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string_view(*e).starts_with("DUVIDU_DRIVER_DIR=")) continue;
    environment.emplace_back(*e);
  }
  environment.push_back("DUVIDU_DRIVER_DIR=" + driverDirectory);
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  int output[2];
  ChildRun run;
  if (pipe(output) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, caller.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  std::string text;
  std::array<char, 4096> buffer;
  for (ssize_t n; (n = read(output[0], buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), n);
  close(output[0]);
  if (spawned != 0) return run;
  int status = 0;
  waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    const size_t space = line.find(' ');
    run.lines[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
  }
  return run;
}

}  // namespace test_support
