// The messenger's side of the driver's notification, for tests: it makes the named objects as the
// resident messenger does and records every message instead of showing it.
//
//   duvidu_test_messenger_peer LOG [--never-answer] [--die-on-message] [--hold-communication]
//                              [--answer-when-told]
//
// It holds the presence mutex (exit 3 when another holder has it), makes the communication mutex
// and the message, answer and terminal events, resets the events and prints "ready" on its
// standard output. For each message it reads the message file under the communication mutex,
// appends the file's bytes to LOG and sets the answer event, until the terminal event is set
// (exit 0). --never-answer records but never answers; --die-on-message kills itself once the
// message is read, as a messenger dies while its box is open; --hold-communication takes the
// communication mutex at the start and never gives it back; --answer-when-told keeps each box
// open as a user does: once a message is logged it sets the read event of MessengerPeer.h and
// answers only when the test sets the answer event (which it resets). Exit 2 when an object cannot
// be made.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Directories.h"
#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "support/MessengerPeer.h"
#include "tools/MessengerMessageFile.h"

namespace {

// The whole message file, whatever its length, so a test sees a file longer than the record too.
std::string ReadMessageFileBytes() {
  const auto path = platform::WindowsDirectory() / tools::kMessageFileName;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return "<no file>";
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string log = argv[1];
  bool neverAnswer = false, dieOnMessage = false, holdCommunication = false, answerWhenTold = false;
  for (int i = 2; i < argc; ++i) {
    neverAnswer |= std::strcmp(argv[i], "--never-answer") == 0;
    dieOnMessage |= std::strcmp(argv[i], "--die-on-message") == 0;
    holdCommunication |= std::strcmp(argv[i], "--hold-communication") == 0;
    answerWhenTold |= std::strcmp(argv[i], "--answer-when-told") == 0;
  }
  std::unique_ptr<platform::NamedMutex> presence;
  switch (platform::NamedMutex::CreateOwned(tools::kResidentMutexName, presence)) {
    case platform::NamedMutex::CreateResult::Created: break;
    case platform::NamedMutex::CreateResult::AlreadyExisted: return 3;
    case platform::NamedMutex::CreateResult::Failed: return 2;
  }
  try {
    platform::NamedMutex communication(tools::kCommunicationMutexName);
    platform::NamedEvent message(tools::kMessageEventName), reply(tools::kReplyEventName),
        terminal(tools::kTerminalEventName), logged(driver::test::kPeerReadEventName),
        answerNow(driver::test::kPeerAnswerEventName);
    message.Reset();
    reply.Reset();
    terminal.Reset();
    if (holdCommunication && !communication.TryLockFor(std::chrono::milliseconds::max())) return 2;
    std::printf("ready\n");
    std::fflush(stdout);

    platform::NamedEvent* const waited[] = {&message, &terminal};
    for (;;) {
      platform::NamedEvent::WaitForAny(waited);
      if (terminal.IsSet()) {
        terminal.Reset();
        return 0;
      }
      message.Reset();
      if (!holdCommunication && !communication.TryLockFor(std::chrono::milliseconds::max())) return 2;
      const std::string bytes = ReadMessageFileBytes();
      if (!holdCommunication) communication.Unlock();
      std::ofstream(log, std::ios::binary | std::ios::app) << bytes;
      if (dieOnMessage) ::kill(::getpid(), SIGKILL);
      if (answerWhenTold) {
        logged.Set();
        platform::NamedEvent* const told[] = {&answerNow, &terminal};
        platform::NamedEvent::WaitForAny(told);
        if (terminal.IsSet()) continue;  // the loop's wait sees it and ends
        answerNow.Reset();
      }
      if (!neverAnswer) reply.Set();
    }
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "duvidu_test_messenger_peer: %s\n", error.what());
    return 2;
  }
}
