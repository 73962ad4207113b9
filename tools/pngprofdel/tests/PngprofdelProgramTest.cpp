// The pngprofdel program on files: its messages on standard output, its exit statuses, and what
// it leaves on disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "PngFixture.h"
#include "platform/FileVersion.h"

// Runs the built pngprofdel as a child process and checks what a caller sees: exit status, exact
// standard output and the files left behind. Each fixture test writes its inputs into a folder of
// its own, calls Start, then compares output bytes or descriptions of the folder taken before and
// after the run. Start keeps its capture file in that same folder and deletes it before returning,
// which those comparisons depend on. The child inherits this process's environment through
// `environ`.
extern char** environ;

namespace pngprofdel::test {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  // Stays -1 when the program could not be started; a real exit status is 0 to 255, so -1 matches
  // no expectation.
  int status = -1;
  std::string output;  // standard output
};

class PngprofdelProgramTest : public testing::Test {
 protected:
  fs::path folder;

  void SetUp() override {
    // Process id and test name keep apart tests that run at the same time in several processes.
    folder = fs::temp_directory_path() / ("pngprofdel-" + std::to_string(::getpid()) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left, so that the test starts
    // from an empty folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  void Write(const fs::path& path, const Bytes& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a child is started on it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static Bytes ReadAll(const fs::path& path) {
    // A file that cannot be opened reads as empty, so a missing output fails a comparison with
    // expected bytes instead of throwing.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  ProgramRun Start(const std::vector<std::string>& arguments) const {
    const fs::path captured = folder / "stdout.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The open takes place in the child, so the test's own standard output is not redirected.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all = {PNGPROFDEL_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers refer into `all`, which must not change from here until the spawn. all[0] is
    // the program path, so one argument in a case gives the child an argc of 2.
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ProgramRun run;
    if (posix_spawn(&child, PNGPROFDEL_PROGRAM, &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      ::waitpid(child, &status, 0);
      // A child ended by a signal has no exit status and is reported as -1, apart from the 255 of
      // an orderly failure.
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    const Bytes text = ReadAll(captured);
    run.output.assign(text.begin(), text.end());
    fs::remove(captured);
    return run;
  }
};

TEST_F(PngprofdelProgramTest, RemovesTheProfilesAndKeepsEveryOtherByte) {
  Write(folder / "in.png", Join({Signature(), Ihdr(), Gama(), Chrm(), Srgb(), Iccp(), Idat(), Iend()}));
  const ProgramRun run = Start({(folder / "in.png").string(), (folder / "out.png").string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "");
  // 463 bytes go in and 98 come out: the cHRM chunk takes 44 with it and the iCCP chunk 321, each
  // counted with its length, type and CRC.
  EXPECT_EQ(ReadAll(folder / "out.png"), Join({Signature(), Ihdr(), Gama(), Srgb(), Idat(), Iend()}));

  // Without them: the same bytes, over an existing output.
  const Bytes plain = Join({Signature(), Ihdr(), Idat(), Iend()});
  Write(folder / "plain.png", plain);
  // These 69 bytes replace the 98 of the first run, so a tail of the old output left in place
  // would show.
  EXPECT_EQ(Start({(folder / "plain.png").string(), (folder / "out.png").string()}).status, 0);
  EXPECT_EQ(ReadAll(folder / "out.png"), plain);
}

TEST_F(PngprofdelProgramTest, FailuresPrintTheirMessageExit255AndLeaveNoOutput) {
  // Ten bytes, enough to fill the 8-byte signature, so the refusal comes from the comparison and
  // not from a short read.
  Write(folder / "text.txt", Bytes{'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't', '\n'});
  const Bytes png = Join({Signature(), Ihdr(), Chrm(), Idat(), Iend()});
  Write(folder / "in.png", png);
  // A PNG cut after 100 bytes, inside its IDAT chunk.
  Write(folder / "cut.png", Bytes(png.begin(), png.begin() + 100));
  // A chunk claiming gigabytes in a small file: the file ends long before IEND.
  Write(folder / "huge.png", Join({Signature(), Ihdr(), Chunk("tEXt", std::string(1000, 't'), 0xFFFFFFF0ll)}));
  // A hard link has the device and inode of the input under another name, so comparing paths alone
  // would not detect it.
  ASSERT_EQ(::link((folder / "in.png").c_str(), (folder / "link.png").c_str()), 0);
  // No writer ever opens this FIFO; a plain blocking open for reading would hang the test instead
  // of giving a message.
  ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0600), 0);
  fs::create_directory(folder / "folder.png");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {"not PNG", {(folder / "text.txt").string(), (folder / "out.png").string()}, "not PNG file\n\n"},
      {"cut PNG", {(folder / "cut.png").string(), (folder / "out.png").string()}, "file read error\n"},
      {"chunk longer than the file", {(folder / "huge.png").string(), (folder / "out.png").string()},
       "file read error\n"},
      {"input missing", {(folder / "none.png").string(), (folder / "out.png").string()}, "file read open error\n"},
      {"input is a FIFO", {(folder / "fifo.png").string(), (folder / "out.png").string()}, "file read open error\n"},
      {"input is a folder", {(folder / "folder.png").string(), (folder / "out.png").string()},
       "file read open error\n"},
      {"output uncreatable", {(folder / "in.png").string(), (folder / "no" / "out.png").string()}, "file write open error\n"},
      {"output is the input", {(folder / "in.png").string(), (folder / "in.png").string()}, "file write open error\n"},
      {"output is a link to the input", {(folder / "in.png").string(), (folder / "link.png").string()},
       "file write open error\n"},
      {"one argument", {(folder / "in.png").string()}, "usage: pngprofdel input output\n"},
      {"no argument", {}, "usage: pngprofdel input output\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken while no capture file exists, as is the second description after Start, so the two
    // differ only by what the program did.
    const std::string before = test_support::DescribeFolder(folder);
    const ProgramRun run = Start(c.arguments);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.output, c.message);
    // No output file, nothing half-written beside it, every input whole.
    EXPECT_EQ(test_support::DescribeFolder(folder), before);
  }
  // A failed copy leaves an output that was there before as it was.
  Write(folder / "out.png", Bytes{'o', 'l', 'd'});
  // The cut is found only after writing has begun: IDAT starts at byte 77, its length and type
  // take 8, and 15 of the 16 bytes of data and CRC follow. The program then returns without
  // Commit, so the old file stays.
  EXPECT_EQ(Start({(folder / "cut.png").string(), (folder / "out.png").string()}).status, 255);
  EXPECT_EQ(ReadAll(folder / "out.png"), (Bytes{'o', 'l', 'd'}));
}

// A device, FIFO, socket, folder or symbolic link at the output path is refused before anything is
// read, and left exactly as it was.
TEST_F(PngprofdelProgramTest, NeverReplacesAnOutputThatIsNotARegularFile) {
  // Signature, IHDR and IEND are enough for the copier to report success, so a failure here comes
  // from the output path.
  Write(folder / "in.png", Join({Signature(), Ihdr(), Iend()}));
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(folder)) {
    SCOPED_TRACE(output.kind);
    const std::string before = test_support::DescribeFolder(folder);
    const ProgramRun run = Start({(folder / "in.png").string(), output.path.string()});
    EXPECT_EQ(run.status, 255);
    // The message tells the stage: a refusal while writing or committing would read "file write
    // error".
    EXPECT_EQ(run.output, "file write open error\n");
    EXPECT_EQ(test_support::DescribeFolder(folder), before);
  }
}

// Needs no folder and starts no process: the version is read from the program file itself, and
// only its presence is checked.
TEST(PngprofdelFileTest, CarriesItsFileVersion) {
  EXPECT_TRUE(platform::ReadFileVersion(PNGPROFDEL_PROGRAM).has_value());
}

}  // namespace
}  // namespace pngprofdel::test
