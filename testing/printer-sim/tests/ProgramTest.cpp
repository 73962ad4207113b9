// The printer-sim program: it serves from the command line until it is stopped.
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "HostilePaths.h"
#include "RawClient.h"
#include "platform/InputFile.h"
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
  sim_test::Received reply = sim_test::Exchange(address, 48001, sim_test::Frame(0x1E, {0, 0, 0, 0}));
  EXPECT_EQ(reply.bytes, (std::vector<uint8_t>{'@', '@', 0x01, 0x1E, 0, 0, 0, 4, 0, 0, 0, 0}));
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
      {"--address", "127.9.9.9", "--state", "/nonexistent/state.json"},
      {"--address", "127.9.9.9", "--reply-delay-ms", "soon"},
      {"--address", "127.9.9.9", "--journal", "/nonexistent/journal.jsonl"},
  };
  for (const auto& arguments : cases) {
    EXPECT_NE(WaitForExit(StartProgram(arguments)), 0) << (arguments.empty() ? "" : arguments.back());
  }
}

TEST(Program, RefusesAStateFileThatIsNoRegularFileOrOverTheCapAtOnce) {
  test_support::ScratchFolder scratch;
  for (const auto& input : test_support::MakeHostileInputs(scratch.Path(), platform::kSettingFileCap + 1)) {
    SCOPED_TRACE(input.kind);
    // An empty file is no JSON state; the others cannot be read. Either way the program ends with
    // its usage status before it listens.
    EXPECT_EQ(WaitForExit(StartProgram({"--address", "127.9.9.9", "--state", input.path.string()})), 2);
  }
}

// The events of the journal whose "event" is one of `kinds`, in file order.
std::vector<nlohmann::json> JournalEvents(const std::vector<nlohmann::json>& lines, std::vector<std::string> kinds,
                                          uint16_t port) {
  std::vector<nlohmann::json> picked;
  for (const auto& line : lines) {
    std::string event = line["event"];
    bool connection = event == "connection_opened" || event == "connection_closed";
    if (std::find(kinds.begin(), kinds.end(), event) == kinds.end()) continue;
    if (connection && line["port"] != port) continue;
    picked.push_back(line);
  }
  return picked;
}

TEST(Program, SeedsItsStateJournalsWhatItSeesAndDelaysItsReplies) {
  char pattern[] = "/tmp/printer-sim-program-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::filesystem::path dir = pattern;
  std::ofstream(dir / "state.json") << R"({"serial_number": "SEEDED0042", "result_code": 0,
      "eeprom_blocks": {"0x8013": "0102"}, "control_payloads": {"25": "0a0b"}})";
  platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  int output = -1;
  pid_t child = StartProgram({"--address", address.ToText(), "--state", (dir / "state.json").string(), "--journal",
                              (dir / "journal.jsonl").string(), "--reply-delay-ms", "300"},
                             &output);
  ASSERT_GT(child, 0);
  ASSERT_NE(FirstLine(output).find(address.ToText()), std::string::npos);
  close(output);

  // The delay is a lower bound on the exchange, whatever the machine's load.
  auto before = std::chrono::steady_clock::now();
  auto live = sim_test::SplitFrames(sim_test::Exchange(address, 48001, sim_test::Frame(12, {0, 0, 0, 0})).bytes);
  EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(300));
  ASSERT_EQ(live.size(), 1u);
  ASSERT_GE(live[0].payload.size(), 856u);
  EXPECT_EQ(std::string(live[0].payload.begin() + 844, live[0].payload.begin() + 854), "SEEDED0042");
  auto preset = sim_test::SplitFrames(sim_test::Exchange(address, 48001, sim_test::Frame(25, {0, 0, 0, 0})).bytes);
  ASSERT_EQ(preset.size(), 1u);
  EXPECT_EQ(preset[0].payload, (std::vector<uint8_t>{0x0a, 0x0b}));
  sim_test::Exchange(address, 48000,
                     sim_test::Frame(0, sim_test::RequestJobBytes(77, {{0x1B, {5, 0, 0, 0, 0, 0, 0, 0}},
                                                                       {0x16, {0, 0, 0, 0, 0, 0, 0, 0}}})));
  kill(child, SIGTERM);
  EXPECT_EQ(WaitForExit(child), 0);

  std::vector<nlohmann::json> lines;
  std::ifstream journal(dir / "journal.jsonl");
  for (std::string line; std::getline(journal, line);) lines.push_back(nlohmann::json::parse(line));
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_LE(lines[i - 1]["ms"], lines[i]["ms"]) << "line " << i;

  // The second control connection may open before the first one's close is noticed, so only
  // each kind's own order is fixed there.
  auto control = JournalEvents(lines, {"connection_opened", "control", "connection_closed"}, 48001);
  ASSERT_EQ(control.size(), 6u);
  EXPECT_EQ(control.front()["event"], "connection_opened");
  EXPECT_EQ(control.back()["event"], "connection_closed");
  auto packets = JournalEvents(lines, {"control"}, 48001);
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0]["code"], 12);
  EXPECT_EQ(packets[1]["code"], 25);
  for (const auto& packet : packets) EXPECT_EQ(packet["payload"], "00000000");
  EXPECT_EQ(JournalEvents(lines, {"connection_closed"}, 48001).size(), 2u);

  auto request = JournalEvents(lines, {"connection_opened", "command", "connection_closed"}, 48000);
  ASSERT_EQ(request.size(), 4u);
  EXPECT_EQ(request[0]["event"], "connection_opened");
  EXPECT_EQ(request[1], (nlohmann::json{{"ms", request[1]["ms"]}, {"event", "command"}, {"code", 0x1B},
                                        {"transaction", 77}, {"payload", "0500000000000000"}}));
  EXPECT_EQ(request[2]["code"], 0x16);
  EXPECT_EQ(request[3]["event"], "connection_closed");
  std::filesystem::remove_all(dir);
}

}  // namespace
