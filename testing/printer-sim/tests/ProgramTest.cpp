// The printer-sim program: it serves from the command line until it is stopped.
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "RawClient.h"
#include "platform/TestAddresses.h"

namespace {

using namespace std::chrono_literals;

pid_t StartProgram(std::vector<std::string> arguments) {
  pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(PRINTER_SIM_PROGRAM)};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execv(PRINTER_SIM_PROGRAM, argv.data());
    _exit(127);
  }
  return child;
}

int WaitForExit(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, ServesUntilTerminated) {
  platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  pid_t child = StartProgram({"--address", address.ToText(), "--model", "vok500"});
  ASSERT_GT(child, 0);
  sim_test::Received reply;
  // The program needs a moment before it listens; retry for a bounded time.
  for (int attempt = 0; attempt < 100 && reply.bytes.empty(); ++attempt) {
    reply = sim_test::Exchange(address, 48001, sim_test::Frame(0x18, {0, 0, 0, 0}));
    if (reply.bytes.empty()) std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(reply.bytes, (std::vector<uint8_t>{'@', '@', 0x01, 0x18, 0, 0, 0, 4, 0, 0, 0, 0}));
  kill(child, SIGTERM);
  EXPECT_EQ(WaitForExit(child), 0);
}

TEST(Program, RefusesBadArguments) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--address", "printer"},
      {"--address", "127.0.0.1"},
      {"--address", "127.9.9.9", "--model", "vok9"},
      {"--address", "127.9.9.9", "--fault", "sometimes"},
      {"--address"},
  };
  for (const auto& arguments : cases) {
    EXPECT_NE(WaitForExit(StartProgram(arguments)), 0) << (arguments.empty() ? "" : arguments.back());
  }
}

}  // namespace
