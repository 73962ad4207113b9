// The filter program as cupsd runs it, without cupsd: its arguments, its input, what it tells on
// its error stream and its exit status; and a whole job from a raster file to a job stream that
// the print-file reader parses.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cups/raster.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "RgbRasterPage.h"
#include "ZkpFile.h"
#include "platform/FileVersion.h"
#include "platform/InputFile.h"
#include "platform/TestConfigDirectory.h"

// The spawned filter gets this process's environment, so what SetUp and the tests put there with
// setenv, or take out, is what the filter sees.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the program could not be started or was ended by a signal, so neither
// can pass for an exit status of 0 or 1.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Reads to the end of the stream without asking for a size, which also suits the /proc file read
// below. A file that is missing or empty gives an empty string.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test works in one folder that holds its raster files, the filter's captured output and,
// through TMPDIR, the filter's temporary files. This is what lets a test count the files left
// behind after a run.
class FilterProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = config_.Path() / "job";
    fs::create_directories(folder_);
    ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_FILTER_TEST_DRIVER_DIR, 1);
    ::setenv("DUVIDU_DATA_DIR", (config_.Path() / "data").c_str(), 1);
    ::setenv("DUVIDU_SPOOLER", "local", 1);
    ::setenv("PPD", DUVIDU_FILTER_TEST_DRIVER_DIR "/Duvidu.ppd", 1);
    ::setenv("PRINTER", "Press", 1);
    ::setenv("TMPDIR", folder_.c_str(), 1);
  }

  // Environment variables outlive the fixture object, so the names set in SetUp are removed here.
  // A test may have changed or unset PPD itself; unsetting it twice does no harm.
  void TearDown() override {
    for (const char* name : {"DUVIDU_DRIVER_DIR", "DUVIDU_DATA_DIR", "DUVIDU_SPOOLER", "PPD", "PRINTER", "TMPDIR"}) {
      ::unsetenv(name);
    }
  }

  // Runs the filter with `args` after its name; standard output and error go to files.
  Outcome Run(const std::vector<std::string>& args) {
    // Files instead of pipes: the output is read only after waitpid, and a filter writing more
    // than a pipe holds would otherwise block while this process waits for it.
    const fs::path out = folder_ / "stdout", err = folder_ / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all = {DUVIDU_FILTER_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, so `all` must not change from here until the
    // spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    Outcome outcome;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      // A program ended by a signal has no exit status, and the outcome then keeps its -1.
      if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = ReadText(out);
    outcome.err = ReadText(err);
    return outcome;
  }

  // A raster file of the pages given (width, height, colour space), each of one grey.
  fs::path Raster(const std::vector<cups_page_header2_t>& pages, const std::string& name = "job.ras") {
    const fs::path file = folder_ / name;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE_COMPRESSED);
    // The header is taken by copy because libcups wants a pointer it may write through, while the
    // pages are const here.
    for (cups_page_header2_t header : pages) {
      cupsRasterWriteHeader2(raster, &header);
      std::vector<uint8_t> row(header.cupsBytesPerLine, 0x60);
      for (unsigned y = 0; y < header.cupsHeight; ++y) cupsRasterWritePixels(raster, row.data(), header.cupsBytesPerLine);
    }
    cupsRasterClose(raster);
    ::close(fd);
    return file;
  }

  static cups_page_header2_t Page(unsigned width, unsigned height, const char* size) {
    return filter_test::RgbRasterPage(width, height, size);
  }

  size_t TemporaryFiles() const {
    size_t count = 0;
    // Adds 1 for each name that starts with QVA. Only the folder itself is searched, not folders
    // below it.
    for (const auto& entry : fs::directory_iterator(folder_)) count += entry.path().filename().string().starts_with("QVA");
    return count;
  }

  platform::TestConfigDirectory config_;
  fs::path folder_;
};

TEST_F(FilterProgram, CarriesItsVersionNote) { EXPECT_TRUE(platform::ReadFileVersion(DUVIDU_FILTER_PROGRAM)); }

TEST_F(FilterProgram, BadArgumentsAndInputGiveAnErrorLineAndStatusOne) {
  // The bits and bytes agree with each other (8 pixels of 32 bits are 32 bytes a line), so the
  // page is a consistent CMYK page and not a damaged header.
  cups_page_header2_t cmyk = Page(8, 8, "P2x2");
  cmyk.cupsColorSpace = CUPS_CSPACE_CMYK;
  cmyk.cupsBitsPerPixel = 32;
  cmyk.cupsBytesPerLine = 32;
  // This takes the default name job.ras and is read only in the loop below, so the next raster
  // needs a name of its own or it would overwrite this one.
  const std::string cmykFile = Raster({cmyk});
  const fs::path text = folder_ / "text.txt";
  std::ofstream(text) << "not a raster stream\n";
  // One pixel wider than the test description's last platen "2x2" (1200 pixels); a page of
  // exactly its width prints (PrintsTheFirstPageOfARasterFile).
  const std::string tooWide = Raster({Page(1201, 8, "P2x2")}, "wide.ras");
  // A header claiming a page of 2.4 GB a line, which libcups would allocate on reading it.
  cups_page_header2_t huge = Page(8, 8, "P2x2");
  // 0x30000000 is 805306368 pixels, and three bytes for each give 0x90000000, which still fits 32
  // bits. The line length therefore matches the width, and the size is what the expected error
  // names.
  huge.cupsWidth = 0x30000000;
  huge.cupsBytesPerLine = 0x90000000;
  const fs::path hugeFile = folder_ / "huge.ras";
  {
    // Written by hand, as a sync word in this machine's byte order and the bare header, with no
    // rows after it. The refusal has to come from the header alone.
    std::ofstream out(hugeFile, std::ios::binary);
    const uint32_t sync = CUPS_RASTER_SYNCv2;
    out.write(reinterpret_cast<const char*>(&sync), 4);
    out.write(reinterpret_cast<const char*>(&huge), sizeof huge);
  }
  const fs::path empty = folder_ / "empty.ras";
  {
    // Opening for writing and closing at once leaves a stream that has its sync word but no page.
    const int fd = ::open(empty.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    cupsRasterClose(cupsRasterOpen(fd, CUPS_RASTER_WRITE));
    ::close(fd);
  }
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"1", "user", "title", "1"}, "ERROR: usage: duvidu-raster-filter"},
      {{"1", "user", "title", "x", ""}, "ERROR: the copy count \"x\""},
      {{"1", "user", "title", "0", ""}, "ERROR: the copy count \"0\""},
      {{"1", "user", "title", "1", "", (folder_ / "missing.ras").string()}, "ERROR: cannot open"},
      {{"1", "user", "title", "1", "", text.string()}, "ERROR: the input is not a CUPS raster stream"},
      {{"1", "user", "title", "1", "", cmykFile}, "ERROR: page 1: the raster page is not RGB"},
      {{"1", "user", "title", "1", "", empty.string()}, "ERROR: "},
      {{"1", "user", "title", "1", "", tooWide},
       "ERROR: page 1: the raster page is 1201 pixels wide, wider than its platen \"2x2\" of 1200 pixels\n"},
      {{"1", "user", "title", "1", "", hugeFile.string()},
       "ERROR: page 1: the raster page size 805306368 x 8 is outside 1..32768 pixels\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.status, 1);
    // rfind from position 0 matches only at the start, so the error must be the first thing on the
    // stream.
    EXPECT_EQ(outcome.err.rfind(c.error, 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.find("PAGE:"), std::string::npos);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(TemporaryFiles(), 0u);
  }
}

TEST_F(FilterProgram, APrinterDescriptionThatCannotBeReadEndsTheJobNamingIt) {
  const std::string file = Raster({Page(1200, 8, "P2x2")});
  const fs::path empty = folder_ / "empty.ppd";
  // The braces matter: with parentheses the line would declare a variable named `empty` instead of
  // creating the file.
  std::ofstream{empty};
  const fs::path fifo = folder_ / "fifo.ppd";  // no writer: waiting on it would hang the job
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // One byte over the cap, the smallest size that must be refused. The file is sparse, so it takes
  // hardly any disk space.
  const fs::path huge = test_support::MakeSparseFile(folder_, "huge.ppd", platform::kSettingFileCap + 1);
  // As root no file mode stops a read, so a folder stands for an unreadable file.
  for (const fs::path& ppd : {folder_ / "missing.ppd", empty, folder_, fifo, huge}) {
    SCOPED_TRACE(ppd);
    ::setenv("PPD", ppd.c_str(), 1);
    const Outcome outcome = Run({"1", "user", "title", "1", "", file});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err.rfind("ERROR: ", 0), 0u) << outcome.err;
    // The message must name the path, so that whoever reads the log can tell which description
    // failed.
    EXPECT_NE(outcome.err.find(ppd.string()), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  // Without PPD the filter prints with its built-in choices.
  ::unsetenv("PPD");
  const Outcome outcome = Run({"1", "user", "title", "1", "", file});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "PAGE: 1 1\n");
}

TEST_F(FilterProgram, AnInputThatIsNoRasterFileEndsPromptlyWithItsError) {
  const fs::path fifo = folder_ / "input.fifo";  // no writer
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path empty = folder_ / "empty";
  std::ofstream{empty};
  // Larger than any cap of the system's readers, and all zeros after its start.
  const fs::path sparse = test_support::MakeSparseFile(folder_, "sparse.ras", platform::kPrintFileCap * 3);
  struct Case {
    fs::path input;
    const char* error;
  };
  const Case cases[] = {
      {folder_ / "missing.ras", "cannot open"},
      {folder_, "cannot open"},
      {"/dev/zero", "cannot open"},
      {fifo, "cannot open"},
      {empty, "the input is not a CUPS raster stream"},
      {sparse, "the input is not a CUPS raster stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const Outcome outcome = Run({"1", "user", "title", "1", "", c.input.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err.rfind(std::string("ERROR: ") + c.error, 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
}

// The second page has another size and platen, so printing it in place of the first or in addition
// to it would show in the page line, the image count or the platen name.
TEST_F(FilterProgram, PrintsTheFirstPageOfARasterFile) {
  const std::string file = Raster({Page(1200, 1200, "P2x2"), Page(600, 600, "P7x8")});
  const Outcome outcome = Run({"7", "user", "Sleeve print", "2", "DuviduInk=ColorOnly DuviduSaturation=12", file});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // The page line carries the copy count from the fourth argument: page 1, 2 copies.
  EXPECT_EQ(outcome.err, "PAGE: 1 2\n");
  EXPECT_EQ(TemporaryFiles(), 0u);

  // The job is parsed straight from the captured standard output, so the test covers the bytes
  // that would go to the printer's backend.
  printfile::MemoryFile job(reinterpret_cast<const uint8_t*>(outcome.out.data()), outcome.out.size());
  printfile::CZkpFile reader(u"");
  char16_t error[256] = {};
  uint32_t background = 0;
  ASSERT_GE(reader.ParseOpenedFile(job, error, 256, 0, &background, 0, 0), 0);
  EXPECT_EQ(reader.GetImageCount(), 1);
  EXPECT_STREQ(reader.jobName, "Sleeve print");
  EXPECT_EQ(reader.printCount, 2);
  EXPECT_EQ(reader.inkSet, 16);
  EXPECT_EQ(reader.saturation, 12);
  EXPECT_STREQ(reader.platenName, "2x2");
}

TEST_F(FilterProgram, ACancelDuringABlockedWriteEndsTheJobQuietlyWithoutTemporaryFiles) {
  // A noisy page, whose stream cannot fit the small pipe that nobody reads.
  const fs::path file = folder_ / "noise.ras";
  {
    cups_page_header2_t header = Page(1200, 1200, "P2x2");
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE);
    cupsRasterWriteHeader2(raster, &header);
    std::vector<uint8_t> row(header.cupsBytesPerLine);
    uint32_t seed = 1;
    for (unsigned y = 0; y < header.cupsHeight; ++y) {
      // A fixed seed makes the noise the same on every run. The 32-bit product wraps, and the top
      // byte is taken because the low bits of such a generator repeat quickly. From seed 1 the
      // first state is 1103527590, whose top byte is 65.
      for (uint8_t& v : row) v = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
      cupsRasterWritePixels(raster, row.data(), header.cupsBytesPerLine);
    }
    cupsRasterClose(raster);
    ::close(fd);
  }
  int out[2];
  // Close-on-exec keeps both original ends out of the filter; only the copy made by adddup2 as its
  // standard output survives the exec.
  ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
  // The kernel may round the size up and returns what it really set, so the test asks only for a
  // positive value.
  const int capacity = ::fcntl(out[1], F_SETPIPE_SZ, 4096);
  ASSERT_GT(capacity, 0);
  const fs::path err = folder_ / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> all = {DUVIDU_FILTER_PROGRAM, "8", "user", "noise", "1", "", file.string()};
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  ASSERT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);

  // Blocked: the filter waits in a write to its standard output while the job's temporary files
  // exist. The bound only ends a test that would otherwise hang.
  const fs::path syscall = "/proc/" + std::to_string(pid) + "/syscall";
  // While a process is blocked in a system call, the file gives the call's number and then its
  // arguments in hexadecimal, so 0x1 is standard output. For a running process it holds a word
  // instead; the number then fails to parse, `fd` stays empty and the result is false.
  auto blocked = [&] {
    std::istringstream call(ReadText(syscall));
    long number = -1;
    std::string fd;
    call >> number >> fd;
    return number == SYS_write && fd == "0x1" && TemporaryFiles() > 0;
  };
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!blocked() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Asked again because the loop also ends at the time limit. Once blocked, the filter stays so,
  // as nobody reads the pipe.
  ASSERT_TRUE(blocked());

  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  int status = 0;
  // The read end is still open here. Closing it earlier would end the blocked write with a broken
  // pipe, and the test would no longer show that the signal alone ends the job.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::close(out[0]);
  // The filter must handle SIGTERM and exit by itself; death by the signal would leave it no
  // chance to remove its temporary files.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadText(err), "");  // neither an error nor a page
  EXPECT_EQ(TemporaryFiles(), 0u);
}

}  // namespace
