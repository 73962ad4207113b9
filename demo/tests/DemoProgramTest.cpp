// The demo program as a user runs it: its arguments, a missing driver folder, and the whole job
// from the picture to the simulated printer's reading of it.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Directories.h"

namespace {

struct DemoRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the demo with `arguments` and DUVIDU_DRIVER_DIR set to `driverDir`; collects both outputs.
DemoRun RunDemo(std::vector<std::string> arguments, const std::string& driverDir) {
  DemoRun run;
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return run;
  pid_t child = fork();
  if (child == 0) {
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    close(outPipe[0]), close(errPipe[0]), close(outPipe[1]), close(errPipe[1]);
    setenv("DUVIDU_DRIVER_DIR", driverDir.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(DEMO_PROGRAM)};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(DEMO_PROGRAM, argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open = 2;
  while (open > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (platform::TempDirectory() / "duvidu-demo-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

TEST(DemoProgram, AnswersItsArguments) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path.empty());
  const std::string png = (scratch.path / "x.png").string();
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    const char* stdoutSays;  // empty: nothing on standard output
    const char* stderrSays;
  };
  const std::vector<Case> cases = {
      {{"--help"}, 0, "usage: duvidu-demo [--help] [OUTPUT]", ""},
      {{"-h"}, 0, "DUVIDU_DRIVER_DIR", ""},
      {{"--bogus"}, 2, "", "unknown option: --bogus\nusage: duvidu-demo"},
      {{png}, 2, "", "may not end in .png"},
      {{(scratch.path / "X.PNG").string()}, 2, "", "may not end in .png"},
      {{"a.zkxp", "b.zkxp"}, 2, "", "unexpected argument: b.zkxp"},
  };
  for (const Case& c : cases) {
    const std::string name = c.arguments.front();
    const DemoRun run = RunDemo(c.arguments, DEMO_DRIVER_DIR);
    EXPECT_EQ(run.exitCode, c.exitCode) << name << "\n" << run.err;
    if (c.stdoutSays[0] == '\0') {
      EXPECT_EQ(run.out, "") << name;
    } else {
      EXPECT_NE(run.out.find(c.stdoutSays), std::string::npos) << name << "\n" << run.out;
    }
    EXPECT_NE(run.err.find(c.stderrSays), std::string::npos) << name << "\n" << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(DemoProgram, NamesTheFolderWithoutSettingFiles) {
  ScratchFolder empty;
  ASSERT_FALSE(empty.path.empty());
  const DemoRun run = RunDemo({(empty.path / "job.zkxp").string()}, empty.path.string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("no setting files found in " + empty.path.string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("DUVIDU_DRIVER_DIR"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("-25"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(empty.path / "job.zkxp"));
}

// The figures of the printer's reading of the job it received: pages, page headers, records, bytes.
std::vector<uint64_t> ReceivedFigures(const std::string& out) {
  std::smatch match;
  if (!std::regex_search(out, match,
                         std::regex("\n  pages ([0-9]+), page headers ([0-9]+), records ([0-9]+), bytes ([0-9]+) "))) {
    return {};
  }
  return {std::stoull(match[1]), std::stoull(match[2]), std::stoull(match[3]), std::stoull(match[4])};
}

TEST(DemoProgram, PrintsTheJobAndThePrinterReceivesAllOfIt) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path.empty());
  const auto output = scratch.path / "job.zkxp";
  const DemoRun run = RunDemo({output.string()}, DEMO_DRIVER_DIR);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");

  EXPECT_GT(std::filesystem::file_size(output), 0u);
  EXPECT_GT(std::filesystem::file_size(scratch.path / "job.png"), 0u);
  // The picture file printed through the API library is gone again.
  EXPECT_FALSE(std::filesystem::exists(scratch.path / "job.picture.png"));
  EXPECT_NE(run.out.find("printed the picture as a PNG file through the API library (DuviduPrintFile) on \"Duvidu "
                         "Demo Printer\""),
            std::string::npos)
      << run.out;
  // One page of one plane group (the default record prints white and colour in one pass), read
  // whole by the printer.
  const std::vector<uint64_t> received = ReceivedFigures(run.out);
  ASSERT_EQ(received.size(), 4u) << run.out;
  EXPECT_EQ(received[0], 1u);
  EXPECT_EQ(received[1], 1u);
  EXPECT_GT(received[2], 1000u);
  EXPECT_EQ(received[3] % 10240, 0u);
  EXPECT_EQ(run.out.find("could not read"), std::string::npos);

  // The status after the job is indented JSON of a ready printer that counted the page; each array
  // stays on one line.
  EXPECT_NE(run.out.find("\n    \"total_prints\": 1,\n"), std::string::npos) << run.out;
  EXPECT_FALSE(std::regex_search(run.out, std::regex("\n *(-?[0-9]+|\\[|\\]),?\n"))) << run.out;
  // The sections in the order they happen: the job received, the status record, the status texts.
  const size_t jobSection = run.out.find("the job the printer received:");
  const size_t statusSection = run.out.find("status of the printer at ");
  const size_t textSection = run.out.find("status text of the printer after the job");
  EXPECT_LT(jobSection, statusSection);
  EXPECT_LT(statusSection, textSection);
  EXPECT_NE(textSection, std::string::npos);
  EXPECT_NE(run.out.find("\"ready\": true"), std::string::npos);
  // The API library's status texts on the standard output, the page counted there too.
  EXPECT_NE(run.out.find("status text of the printer after the job (DuviduGetStatus):\n\"Printer Status\",00000005\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n\"Total Print\",1\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n\"Roll Attaching\",1\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n\"ICStickVerW34\",8\n"), std::string::npos);

  // Then the Vok500 job, labelled as the stand-in's, read whole by the printer: one page whose
  // bands carry the picture's lines.
  const size_t vok500Section = run.out.find("through the Vok500 API library (Vok500PrintFile)");
  ASSERT_NE(vok500Section, std::string::npos) << run.out;
  EXPECT_GT(vok500Section, textSection);
  EXPECT_NE(run.out.find("Made by a stand-in model library", vok500Section), std::string::npos);
  const std::vector<uint64_t> vok500Received = ReceivedFigures(run.out.substr(vok500Section));
  ASSERT_EQ(vok500Received.size(), 4u) << run.out;
  EXPECT_EQ(vok500Received[0], 1u);
  EXPECT_EQ(vok500Received[1], 1u);
  EXPECT_GT(vok500Received[2], 1500u);  // a band start and raster lines for each of its 1500 rows
}

}  // namespace
