// The printer-sim program's answers to its command line, read as a user sees them.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// Arguments are fixed texts of this file, so the shell line holds nothing from outside.
ProgramRun RunProgram(const std::string& arguments) {
  ProgramRun run;
  FILE* pipe = popen((std::string(PRINTER_SIM_PROGRAM) + " " + arguments + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ProgramArguments, AnswersHelpAndNamesWhatIsWrong) {
  struct Case {
    const char* arguments;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {"--help", 0, "usage: printer-sim --address"},
      {"-h", 0, "--save-jobs DIR"},
      {"--address 127.9.9.9 stray", 2, "unexpected argument: stray"},
      {"stray --address 127.9.9.9", 2, "unexpected argument: stray"},
      {"--bogus", 2, "unknown option: --bogus"},
      {"--address", 2, "missing value after --address"},
      {"--address 127.9.9.9 --save-jobs /nonexistent/folder", 2, "not a folder: /nonexistent/folder"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunProgram(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
  }
}

}  // namespace
