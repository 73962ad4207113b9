// Every program made of windows, started where no window can open (no display, or only a Qt
// platform plug-in that does not exist): one line on standard error naming the program and the
// reason, nothing on standard output, and a failure status, before it does anything else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Program {
  const char* name;
  const char* path;
};

// Program files are set by the build.
const Program kPrograms[] = {
    {"lumcare", LUMCARE_PROGRAM},   {"lumcareroll", LUMCAREROLL_PROGRAM}, {"lumfwup", LUMFWUP_PROGRAM},
    {"lumview", LUMVIEW_PROGRAM},   {"lumclear", LUMCLEAR_PROGRAM},       {"lumsetup", LUMSETUP_PROGRAM},
    {"lummsg", LUMMSG_PROGRAM},
};

struct Outcome {
  int status = -1;  // the exit status, or -1 when the program did not exit by itself
  std::string out, err;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every setting that could lead the program to the machine's own folders points into `root`, so
// that a program which went on regardless would touch nothing of the machine.
std::vector<std::string> Environment(const fs::path& root, const char* platform) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" || name.rfind("DUVIDU_", 0) == 0 ||
        name == "XDG_RUNTIME_DIR" || name == "HOME")
      continue;
    variables.push_back(variable);
  }
  if (platform != nullptr) variables.push_back(std::string("QT_QPA_PLATFORM=") + platform);
  for (const char* name : {"DUVIDU_CONFIG_DIR", "DUVIDU_DATA_DIR", "DUVIDU_DRIVER_DIR", "DUVIDU_CUPS_FILTER_DIR",
                           "DUVIDU_CUPS_BACKEND_DIR", "XDG_RUNTIME_DIR", "HOME"}) {
    variables.push_back(std::string(name) + "=" + root.string());
  }
  variables.push_back("DUVIDU_SPOOLER=local");
  variables.push_back("DUVIDU_LIB_DIR=" + (root / "lib").string());
  return variables;
}

Outcome Start(const Program& program, const fs::path& root, const char* platform) {
  const fs::path out = root / "stdout", err = root / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> variables = Environment(root, platform);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string name = program.name;
  char* argv[] = {name.data(), nullptr};
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, program.path, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  Outcome outcome;
  if (spawned != 0) return outcome;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return outcome;
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  outcome.out = ReadFile(out);
  outcome.err = ReadFile(err);
  return outcome;
}

class NoWindowPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/no-window-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  void ExpectOneLineAndFailure(const char* platform, const std::string& reason) {
    for (const Program& program : kPrograms) {
      SCOPED_TRACE(program.name);
      const Outcome outcome = Start(program, root_, platform);
      EXPECT_GT(outcome.status, 0);
      EXPECT_EQ(outcome.out, "");
      const std::string prefix = std::string(program.name) + ": cannot open a window: ";
      EXPECT_EQ(outcome.err.rfind(prefix, 0), 0u) << outcome.err;
      EXPECT_NE(outcome.err.find(reason), std::string::npos) << outcome.err;
      EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
    // Nothing was made in the folders the programs were pointed at, but the two output files.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root_)) ++entries;
    EXPECT_EQ(entries, 2u);
  }

  fs::path root_;
};

TEST_F(NoWindowPrograms, WithoutADisplay) {
  ExpectOneLineAndFailure(nullptr, "no display");
}

TEST_F(NoWindowPrograms, WithOnlyAPlatformPluginThatIsNotInstalled) {
  ExpectOneLineAndFailure("nosuchplatform", "\"nosuchplatform\" is not installed");
}

}  // namespace
