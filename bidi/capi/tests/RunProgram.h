// Runs a helper program of the tests with the test's environment and collects what it writes to
// standard output, for the C callers that load libzubbidi.so in a process of their own.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

extern char** environ;

namespace zubbidi_test {

struct ProgramOutput {
  int exitCode = -1;  // -1 when the program could not be started or did not exit normally
  std::string text;
};

// `arguments` starts with the program's path.
inline ProgramOutput RunProgram(std::vector<std::string> arguments) {
  ProgramOutput output;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return output;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);

  std::array<char, 4096> buffer;
  for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
    output.text.append(buffer.data(), n);
  close(pipeEnds[0]);
  if (spawned != 0) return output;
  int status = 0;
  waitpid(child, &status, 0);
  output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

}  // namespace zubbidi_test
