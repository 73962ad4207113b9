// The program `lummsg` itself: one resident instance, and --stop ending it while it is idle.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "MessengerFixture.h"
#include "platform/Clock.h"
#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "platform/SharedFolder.h"
#include "tools/MessengerMessageFile.h"

extern char** environ;

namespace messenger::test {
namespace {

pid_t StartProgram(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), LUMMSG_PROGRAM);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  pid_t pid = -1;
  return ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

bool IsRunning(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, WNOHANG) == 0;
}

TEST_F(MessengerTest, OneResidentMessengerAndStopWhileIdle) {
  // The terminal event set beforehand tells when the messenger is ready: it resets its events,
  // the terminal event last, before its first wait.
  platform::NamedEvent terminal(tools::kTerminalEventName);
  terminal.Set();
  const std::string message = Area({"earlier message"});
  WriteBytes(MessageFile(), std::string("\x01\0\0\0", 4) + message);
  struct stat before {};
  ASSERT_EQ(::stat(MessageFile().c_str(), &before), 0);

  const pid_t resident = StartProgram({});
  ASSERT_GT(resident, 0);
  bool ready = false;
  for (int round = 0; round < 6000 && !ready; ++round) {
    ready = !terminal.IsSet() || !IsRunning(resident);
    if (!ready) platform::SleepFor(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(ready);
  ASSERT_TRUE(IsRunning(resident));
  EXPECT_TRUE(platform::NamedMutex::IsHeldElsewhere(tools::kResidentMutexName));

  // A second messenger ends at once, and the first stays.
  EXPECT_EQ(Reap(StartProgram({})), 0);
  EXPECT_TRUE(IsRunning(resident));

  EXPECT_EQ(Reap(StartProgram({"--stop"})), 0);
  EXPECT_EQ(Reap(resident), 0);
  EXPECT_FALSE(platform::NamedMutex::IsHeldElsewhere(tools::kResidentMutexName));
  EXPECT_FALSE(terminal.IsSet());  // reset by the messenger

  struct stat after {};
  ASSERT_EQ(::stat(MessageFile().c_str(), &after), 0);
  EXPECT_EQ(ReadBytes(MessageFile()), std::string("\x01\0\0\0", 4) + message);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_TRUE(driver_->Requests().empty());
}

}  // namespace
}  // namespace messenger::test
