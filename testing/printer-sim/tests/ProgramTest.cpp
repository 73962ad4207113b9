// The printer-sim program: it serves from the command line until it is stopped.
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RawClient.h"
#include "platform/TestAddresses.h"

namespace {

// Starts the program with its output discarded, or, when `output` is given, with its standard
// output on a pipe whose reading end is left in *output.
pid_t StartProgram(std::vector<std::string> arguments, int* output = nullptr) {
  int pipeEnds[2] = {-1, -1};
  if (output != nullptr && pipe(pipeEnds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(PRINTER_SIM_PROGRAM)};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(output != nullptr ? pipeEnds[1] : devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execv(PRINTER_SIM_PROGRAM, argv.data());
    _exit(127);
  }
  if (output != nullptr) {
    close(pipeEnds[1]);
    *output = pipeEnds[0];
  }
  return child;
}

// The first line the program writes: it writes it once it listens. Empty when the program ends
// first (or writes nothing for a minute, which only a hung program does).
std::string FirstLine(int output) {
  std::string line;
  char c = 0;
  pollfd entry{output, POLLIN, 0};
  while (poll(&entry, 1, 60000) == 1 && read(output, &c, 1) == 1 && c != '\n') line.push_back(c);
  return line;
}

int WaitForExit(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, ServesUntilTerminated) {
  platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  int output = -1;
  pid_t child = StartProgram({"--address", address.ToText(), "--model", "vok500"}, &output);
  ASSERT_GT(child, 0);
  // The program announces its ports once it listens on them.
  EXPECT_NE(FirstLine(output).find(address.ToText()), std::string::npos);
  close(output);
  sim_test::Received reply = sim_test::Exchange(address, 48001, sim_test::Frame(0x18, {0, 0, 0, 0}));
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
