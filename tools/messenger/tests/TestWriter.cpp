// A writer of messages for the messenger's tests, following the driver's side of the protocol:
// it takes the communication mutex, writes the message file, releases the mutex, sets the message
// event, waits without time-out for the reply event and resets it.
//
//   lummsg_test_writer TYPE AREA_FILE [--no-file] [--stop-after]
// AREA_FILE holds the bytes of the text area (at most 2020 are used). --no-file sets the message
// event without writing a file; --stop-after sets the terminal event once the reply came.
// Exit status 0 once the reply came; 2 when a named object or the file could not be used.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/Directories.h"
#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "platform/SharedFolder.h"
#include "tools/MessengerMessageFile.h"

namespace {

bool WriteMessageFile(const tools::MessengerMessageFile& record) {
  const int fd = platform::OpenSharedFile(platform::SharedIpcDirectory() / tools::kMessageFileName, O_WRONLY | O_CREAT);
  if (fd < 0) return false;
  bool ok = ::flock(fd, LOCK_EX) == 0 && ::ftruncate(fd, 0) == 0 &&
            ::write(fd, &record, sizeof record) == static_cast<ssize_t>(sizeof record);
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  tools::MessengerMessageFile record;
  record.type = static_cast<int32_t>(std::strtol(argv[1], nullptr, 0));
  std::ifstream in(argv[2], std::ios::binary);
  const std::string area((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::copy_n(area.begin(), std::min(area.size(), sizeof record.text), record.text);
  bool writeFile = true, stopAfter = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-file") == 0) writeFile = false;
    if (std::strcmp(argv[i], "--stop-after") == 0) stopAfter = true;
  }
  try {
    platform::NamedMutex communication(tools::kCommunicationMutexName);
    platform::NamedEvent message(tools::kMessageEventName), reply(tools::kReplyEventName);
    if (writeFile) {
      if (!communication.TryLockFor(std::chrono::milliseconds::max())) return 2;
      const bool written = WriteMessageFile(record);
      communication.Unlock();
      if (!written) return 2;
    }
    message.Set();
    reply.Wait();
    reply.Reset();
    if (stopAfter) platform::NamedEvent(tools::kTerminalEventName).Set();
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "lummsg_test_writer: %s\n", error.what());
    return 2;
  }
  return 0;
}
