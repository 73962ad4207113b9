/*
 * Starts the peer program with its standard output on a pipe and waits for one line that tells
 * whether it is ready. The process id is the shared state: it is positive while a child is still
 * to be collected, and Wait sets it back to -1, which turns later calls into no-ops. Stop and Kill
 * both end in Wait, so no zombie is left.
 */
#include "MessengerPeer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/NamedEvent.h"
#include "tools/MessengerMessageFile.h"

extern char** environ;

namespace driver::test {

MessengerPeer::MessengerPeer(const std::filesystem::path& log, const std::vector<std::string>& options) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  std::vector<std::string> args = {DUVIDU_TEST_MESSENGER_PEER, log.string()};
  args.insert(args.end(), options.begin(), options.end());
  // The pointers refer into the strings of args, so they are taken only after the last argument is
  // added.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Both pipe ends close on exec; only this duplicate stays open in the peer.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  // The peer's line, or the end of the pipe when it exits first.
  std::string said;
  // The loop can see the pipe's end only because the parent's own write end is closed first.
  char c = 0;
  while (pid_ > 0 && ::read(pipeEnds[0], &c, 1) == 1 && c != '\n') said += c;
  ::close(pipeEnds[0]);
  ready_ = said == "ready";
}

MessengerPeer::~MessengerPeer() {
  if (pid_ > 0) Kill();
}

int MessengerPeer::Wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // Cleared so that a later Kill cannot signal an unrelated process that has been given the same
  // number.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int MessengerPeer::Stop() {
  if (pid_ <= 0) return -1;
  try {
    platform::NamedEvent(tools::kTerminalEventName).Set();
  } catch (const std::system_error&) {
    // Without the event the peer would not be told to end, and waiting for it could block forever.
    Kill();
    return -1;
  }
  return Wait();
}

void MessengerPeer::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  Wait();
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TextRecordBytes(const std::string& text) {
  tools::MessengerMessageFile record;
  record.type = tools::kMessageTypeText;
  // Longer text is cut so that the last byte of the field is not overwritten.
  text.copy(record.text, sizeof record.text - 1);
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace driver::test
