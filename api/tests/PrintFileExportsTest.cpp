// The print-file exports and the saved-log export through the shared library, called by name from
// the C caller: each reaches its body (one success, one failure), null paths, non-ASCII paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "HostilePaths.h"
#include "PrintFileBuilder.h"
#include "PrinterLogBuilder.h"
#include "TempDirectory.h"
#include "platform/InputFile.h"

namespace {

using namespace printfile::test;
using duviduapi_test::RunCaller;
using duviduapi_test::TempDirectory;

// A job of `pages` pages, each white (ink set 4), colour (16), or white then colour (20); a
// one-page job of ink set 20 has one page of both inks.
std::vector<uint8_t> MakeJob(uint8_t inkSet, int pages, const std::string& name = "", const std::string& platen = "") {
  // Builds the job in stream order: header records, then the graphics section of each page, then
  // thumbnail, page table, dot count, end escape and zero padding. The page entries are collected
  // on the way because the table comes after the pages.
  PrintFileBuilder job;
  // Pages and images are stored as one byte each, so a job can have at most 255 pages.
  job.Start({.inkSet = inkSet, .pages = static_cast<uint8_t>(pages), .images = static_cast<uint8_t>(pages)});
  job.Platen(8400, 9600);
  // An empty name leaves the whole record out, so a job without a name can be built as well.
  if (!name.empty()) job.JobName(name);
  if (!platen.empty()) job.PlatenName(platen);
  job.DriverSettingsRecord(DriverSettings().Set(15, 5).Set(14, 3).Whiteness(300)).HeadMoveMode(0);
  std::vector<std::vector<uint8_t>> entries;
  for (int p = 0; p < pages; ++p) {
    // Ink set 20 alternates and starts with white: of two pages, page 0 is white and page 1
    // colour.
    const bool white = inkSet == 4 || (inkSet == 20 && p % 2 == 0);
    // `both` is tested before `white`, because the only page of such a job has p == 0 and makes
    // `white` true as well. Its graphics record then announces both inks, while its raster record
    // is still the white one.
    const bool both = inkSet == 20 && pages == 1;
    const GraphicsStart page = both    ? GraphicsStart{.color = 1, .white = 1, .multiPass = 2, .depth = 5}
                               : white ? GraphicsStart{.color = 0, .white = 1, .depth = 4}
                                       : GraphicsStart{.color = 1, .white = 0, .depth = 1};
    job.GraphicsStartRecord(page).Compress(1).Lf(10);
    job.RasterRunLength(white ? kCodeRasterW4chNormal : kCodeRasterC, {1, 2}).GraphicsEnd(10);
    entries.push_back(PageTableEntry(page, 200, 10, 1));
  }
  // Marks where the closing part starts. The end escape gets the distance from here, so thumbnail,
  // page table and dot count are counted, but neither the end escape itself nor the zeros added
  // after it.
  const size_t closing = job.bytes.size();
  job.Record(kCodeThumbnail, {0x89, 'P', 'N', 'G'});
  job.PageTable(entries).DotCount136({{0, {1, 2, 3}}, {4, {4, 5, 6}}}, 100, 77);
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  job.Zeros(2048);
  return job.bytes;
}

// Each test starts with a fresh folder of valid inputs, so a file found after a call was made by
// that test. The exports run in a child process and are judged by the lines it prints and the
// files it leaves.
class PrintFileExports : public ::testing::Test {
 protected:
  void SetUp() override {
    Save("white.prn", MakeJob(4, 1));
    Save("colour.prn", MakeJob(16, 1));
    // both.prn has a white page followed by a colour page, while one.prn has a single page with
    // both inks. DuviduSeparateData gets the first, and the second is the colour input of
    // DuviduStackData_MMB.
    Save("both.prn", MakeJob(20, 2));
    Save("one.prn", MakeJob(20, 1));
    duviduapi_test::PrinterLogBuilder log;
    log.Record(5, 0x0100);
    log.Save(File("printer.log"));
  }
  std::string File(const std::string& name) const { return (folder_.Path() / name).string(); }
  void Save(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(File(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_.Path() / name); }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs one export; arguments naming files of the folder are given as "@name".
  duviduapi_test::ChildRun Call(const std::string& exportName, std::vector<std::string> arguments) const {
    // Only arguments with a leading "@" become full paths; numbers, empty strings and the "-" that
    // stands for a null path go through unchanged. The vector is a copy, so the table's cases are
    // not altered.
    for (auto& argument : arguments) {
      if (argument.starts_with("@")) argument = File(argument.substr(1));
    }
    std::vector<std::string> commands{"print-file", exportName};
    commands.insert(commands.end(), arguments.begin(), arguments.end());
    return RunCaller(commands, std::getenv("DUVIDU_DRIVER_DIR"));
  }

  TempDirectory folder_;
};

// One row of the table: the export, its arguments as Call takes them, the code it must return and
// the files a success must leave. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct ExportCase {
  const char* name;
  const char* exportName;
  std::vector<std::string> arguments;
  int expected;
  std::vector<std::string> outputs;  // files there after the call
};

// Each export once with inputs its body takes and once with a missing first input.
const ExportCase kExportCases[] = {
    {"Merge", "DuviduMergeData", {"@white.prn", "@colour.prn", "@out.prn"}, 0, {"out.prn"}},
    {"MergeMissing", "DuviduMergeData", {"@none.prn", "@colour.prn", "@out.prn"}, -2801, {}},
    {"Stack", "DuviduStackData", {"@white.prn", "@colour.prn", "5", "@out.prn"}, 0, {"out.prn"}},
    {"StackMissing", "DuviduStackData", {"@none.prn", "@colour.prn", "5", "@out.prn"}, -2801, {}},
    {"StackMmb", "DuviduStackData_MMB", {"@white.prn", "@one.prn", "5", "2", "@out.prn"}, 0, {"out.prn"}},
    {"StackMmbMissing", "DuviduStackData_MMB", {"@none.prn", "@colour.prn", "5", "2", "@out.prn"}, -2801, {}},
    {"Separate", "DuviduSeparateData", {"@both.prn", "@w.prn", "@c.prn"}, 0, {"w.prn", "c.prn"}},
    {"SeparateMissing", "DuviduSeparateData", {"@none.prn", "@w.prn", "@c.prn"}, -2901, {}},
    {"Reversal", "DuviduReversalData", {"@both.prn", "@out.prn", "1"}, 0, {"out.prn"}},
    {"ReversalMissing", "DuviduReversalData", {"@none.prn", "@out.prn", "1"}, -3401, {}},
    {"Divide", "DuviduModifyDivide2", {"@both.prn", "@out.prn", "1", "2"}, 0, {"out.prn"}},
    {"DivideMissing", "DuviduModifyDivide2", {"@none.prn", "@out.prn", "1", "2"}, -3001, {}},
    {"PolyE", "DuviduPolyEData", {"@both.prn", "@out.prn", "2"}, 0, {"out.prn"}},
    {"PolyEMissing", "DuviduPolyEData", {"@none.prn", "@out.prn", "2"}, -3101, {}},
    {"PrintTime", "DuviduPrintTime", {"@both.prn", "@time.txt"}, 0, {"time.txt"}},
    {"PrintTimeMissing", "DuviduPrintTime", {"@none.prn", "@time.txt"}, -101, {}},
    {"PickLog", "DuviduPickLog", {"@printer.log", "-", "@e.csv", "-", "0", "0"}, 0, {"e.csv"}},
    {"PickLogMissing", "DuviduPickLog", {"@none.log", "-", "@e.csv", "-", "0", "0"}, -2601, {}},
    {"Extract", "DuviduExtractData", {"@both.prn", "-", "0"}, 0, {}},
    {"ExtractMissing", "DuviduExtractData", {"@none.prn", "-", "0"}, -2201, {}},
    // Null paths: the empty path, which cannot be opened.
    {"MergeNull", "DuviduMergeData", {"-", "@colour.prn", "@out.prn"}, -2801, {}},
    {"MergeNullOut", "DuviduMergeData", {"@white.prn", "@colour.prn", "-"}, -2803, {}},
    {"SeparateNull", "DuviduSeparateData", {"@both.prn", "@w.prn", "-"}, -2903, {}},
    {"ReversalNull", "DuviduReversalData", {"@both.prn", "-", "1"}, -3402, {}},
    {"DivideNull", "DuviduModifyDivide2", {"-", "@out.prn", "1", "2"}, -3001, {}},
    {"PolyENull", "DuviduPolyEData", {"@both.prn", "-", "2"}, -3102, {}},
    {"PrintTimeNull", "DuviduPrintTime", {"-", "@time.txt"}, -101, {}},
    {"PickLogNull", "DuviduPickLog", {"-", "@h.csv", "@e.csv", "@m.csv", "0", "0"}, -2601, {}},
    {"ExtractNull", "DuviduExtractData", {"-", "-", "0"}, -2201, {}},
};

// Adds the parameter to the fixture in a class of its own, so the plain tests below use the same
// files but run once instead of once per table row.
class PrintFileExport : public PrintFileExports, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(PrintFileExport, ReachesItsBody) {
  const ExportCase& c = GetParam();
  const auto run = Call(c.exportName, c.arguments);
  ASSERT_EQ(run.exitCode, 0);
  // Checked before the lookup, because at() would throw if the caller printed no line for this
  // export.
  ASSERT_EQ(run.lines.count(c.exportName), 1u);
  EXPECT_EQ(run.lines.at(c.exportName), std::to_string(c.expected));
  for (const auto& output : c.outputs) EXPECT_TRUE(Exists(output)) << output;
  // A failed call must leave none of these six names behind, whichever export ran. This also
  // covers calls that fail only at their output, such as SeparateNull, where the first output path
  // is valid and w.prn must still not exist.
  if (c.expected != 0) {
    for (const char* output : {"out.prn", "w.prn", "c.prn", "h.csv", "e.csv", "m.csv"}) {
      EXPECT_FALSE(Exists(output)) << output;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintFileExport, ::testing::ValuesIn(kExportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintFileExports, ResultsOfTheEditorAndTheLogAreWhole) {
  auto run = Call("DuviduPrintTime", {"@both.prn", "@time.txt"});
  EXPECT_EQ(run.lines.at("DuviduPrintTime"), "0");
  EXPECT_GT(std::atoi(Read("time.txt").c_str()), 0) << Read("time.txt");
  // The paths not wanted are empty strings here, where the table passes "-"; both forms must
  // succeed and still write the events file.
  run = Call("DuviduPickLog", {"@printer.log", "", "@e.csv", "", "0", "0"});
  EXPECT_EQ(run.lines.at("DuviduPickLog"), "0");
  // 25 is the length of the heading: 23 characters and the CR LF.
  EXPECT_EQ(Read("e.csv").substr(0, 25), "#clock,status,parameter\r\n");
  // The search starts at the comma behind the clock text, so the result does not depend on how the
  // time is shown.
  EXPECT_NE(Read("e.csv").find(",Power ON,-\r\n"), std::string::npos);
}

// Width and height from a PNG file's header.
std::pair<uint32_t, uint32_t> PngSize(const std::string& png) {
  // Each char goes through uint8_t first. Where char is signed, a byte of 0x80 or more would
  // otherwise be sign-extended and spoil the upper bits.
  auto be32 = [&](size_t at) {
    return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
           uint32_t(uint8_t(png[at + 2])) << 8 | uint8_t(png[at + 3]);
  };
  // A PNG starts with an 8-byte signature, then the header chunk's length and type, so the width
  // is at 16 and the height at 20, and 24 bytes are enough. Anything shorter or without the
  // signature's letters gives {0, 0}.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  return {be32(16), be32(20)};
}

TEST_F(PrintFileExports, ExtractDataFillsTheRecordAndWritesThePictureAsked) {
  Save("named.prn", MakeJob(20, 2, "T-Shirt 7", "16x20"));
  // The size travels as one number with the height in the upper 32 bits, here 128849018920. The
  // box's height is the limit: 30 * 8400 / 9600 = 26.25 gives the width of 26 expected below,
  // while the full width of 40 would need a height of about 45.
  const uint64_t request = (uint64_t{30} << 32) | 40;  // 40 wide, 30 high
  const auto run = Call("DuviduExtractData", {"@named.prn", "@picture.png", std::to_string(request)});
  ASSERT_EQ(run.lines.at("DuviduExtractData"), "0");
  EXPECT_EQ(run.lines.at("jobName"), "T-Shirt 7");
  EXPECT_EQ(run.lines.at("platenName"), "16x20");
  EXPECT_EQ(run.lines.at("inkSelection"), "2");
  // The picture fills the 40 x 30 box at the platen's aspect (8400 : 9600).
  EXPECT_EQ(PngSize(Read("picture.png")), std::make_pair(uint32_t{26}, uint32_t{30}));
}

TEST_F(PrintFileExports, NonAsciiPaths) {
  // The names are UTF-8 bytes. A hex escape takes in all hex digits that follow it, so the
  // character behind one must not be 0-9 or a-f; "g", "t", "-" and "." end it here.
  const std::string job = "Auftr\xC3\xA4ge-\xE6\x97\xA5\xE6\x9C\xAC.prn";
  Save(job, MakeJob(20, 2));
  auto run = Call("DuviduModifyDivide2", {"@" + job, "@\xC3\xA9t\xC3\xA9.prn", "1", "2"});
  EXPECT_EQ(run.lines.at("DuviduModifyDivide2"), "0");
  EXPECT_TRUE(Exists("\xC3\xA9t\xC3\xA9.prn"));
  // This character lies beyond U+FFFF: four bytes in UTF-8 and a surrogate pair in UTF-16, so a
  // conversion that handles only single UTF-16 units would fail here.
  run = Call("DuviduPickLog", {"@printer.log", "-", "@\xF0\x9F\x96\xA8.csv", "-", "0", "0"});
  EXPECT_EQ(run.lines.at("DuviduPickLog"), "0");
  EXPECT_TRUE(Exists("\xF0\x9F\x96\xA8.csv"));
}

// What is no regular file or is over its kind's cap is refused at once with each export's "cannot
// open" code: a FIFO with no writer is not waited on, /dev/zero is not read without end.
TEST_F(PrintFileExports, InputsThatAreNoRegularFileOrOverTheCapAreRefused) {
  // One byte over the cap is the smallest size that must be refused. Jobs and logs have caps of
  // their own, so each gets its own set of inputs.
  const auto jobs = test_support::MakeHostileInputs(folder_.Path(), platform::kPrintFileCap + 1, ".prn");
  const auto logs = test_support::MakeHostileInputs(folder_.Path(), platform::kLogFileCap + 1, ".log");
  // The loop takes both lists by the same index, so they must be equally long.
  ASSERT_EQ(jobs.size(), logs.size());
  for (size_t i = 0; i < jobs.size(); ++i) {
    SCOPED_TRACE(jobs[i].kind);
    const std::string job = jobs[i].path.string();
    // One child runs all five calls. The results are looked up by export name, so each export may
    // appear only once in the list.
    const auto run = RunCaller({"print-file", "DuviduExtractData", job, "-", "0",                             //
                                "print-file", "DuviduPrintTime", job, File("time.txt"),                       //
                                "print-file", "DuviduMergeData", job, File("colour.prn"), File("out.prn"),    //
                                "print-file", "DuviduSeparateData", job, File("w.prn"), File("c.prn"),        //
                                "print-file", "DuviduPickLog", logs[i].path.string(), "-", File("e.csv"), "-", "0", "0"},
                               std::getenv("DUVIDU_DRIVER_DIR"));
    ASSERT_EQ(run.exitCode, 0);
    // An empty print file is one the reader opened and found empty; the editor and the log reader
    // see no job or record in it.
    EXPECT_EQ(run.lines.at("DuviduExtractData"), "-2201");
    // An empty input gets a different code from these four exports, since opening it succeeds and
    // the failure comes at a later step; DuviduExtractData above gives the same code for each
    // kind.
    EXPECT_EQ(run.lines.at("DuviduPrintTime"), jobs[i].kind == "empty" ? "-208" : "-101");
    EXPECT_EQ(run.lines.at("DuviduMergeData"), jobs[i].kind == "empty" ? "-2804" : "-2801");
    EXPECT_EQ(run.lines.at("DuviduSeparateData"), jobs[i].kind == "empty" ? "-2904" : "-2901");
    EXPECT_EQ(run.lines.at("DuviduPickLog"), logs[i].kind == "empty" ? "-2602" : "-2601");
    // The folder is shared by all kinds of input, so a file left by one round would fail the later
    // ones too.
    for (const char* output : {"time.txt", "out.prn", "w.prn", "c.prn", "e.csv"}) EXPECT_FALSE(Exists(output)) << output;
  }
}

}  // namespace
