// The command checks of the reader: every code and text of the job commands and the records.
#include <gtest/gtest.h>

#include <functional>

#include "ReaderTestSupport.h"
#include "Vok2ReaderProfile.h"

namespace printfile::test {
namespace {

// Feeds the reader small jobs, good and broken, and compares the result code and the error text it
// returns. Cases() builds the table, partly from literal rows and partly through
// AddFixedRecordCases, and makes a new one on each call, so the Vok2 test can rewrite its
// expectations without touching the other test's. The remaining tests cover what a table row can't
// hold: how far the file is read, where a header-only read stops, the caller's text buffer, and
// the stored path.
struct CommandCase {
  const char* name;
  std::vector<uint8_t> bytes;
  int result;
  const char* text;
};

// With end set to false the job stops right after the body. Cases of a cut record need this: a
// following end command would supply the very bytes that are meant to be lacking.
std::vector<uint8_t> Job(const std::function<void(PrintFileBuilder&)>& body, bool end = true) {
  PrintFileBuilder job;
  job.Start();
  body(job);
  if (end) job.End();
  return job.bytes;
}

// For input that goes wrong in the job's first escape command, where no valid start command may
// come before it.
std::vector<uint8_t> Bytes(std::initializer_list<uint8_t> list) { return list; }

// A fixed-length record with a wrong length, and one that the file cuts short.
void AddFixedRecordCases(std::vector<CommandCase>& cases, const char* name, uint16_t code, size_t length,
                         int illegal, const char* illegalText, int incomplete, const char* incompleteText) {
  // All length + 4 bytes are present and the job is properly ended, so the length is the one thing
  // wrong.
  cases.push_back({name, Job([&](PrintFileBuilder& j) { j.Record(code, std::vector<uint8_t>(length + 4, 0)); }),
                   illegal, illegalText});
  PrintFileBuilder cut;
  // Cut at the tightest point: the header promises length bytes and one fewer follows.
  cut.Start().RecordHeader(code, static_cast<uint32_t>(length)).Zeros(length - 1);
  cases.push_back({name, cut.bytes, incomplete, incompleteText});
}

std::vector<CommandCase> Cases() {
  // Codes are not unique, so the text has to be compared as well: -44 stands for both a bad raster
  // direction and a cut head move command, and -92 for codes 44 and 45 with different texts. An
  // empty text belongs to the successes and to the empty file, which fails with -97 and no
  // message.
  std::vector<CommandCase> cases = {
      {"empty", {}, -97, ""},
      {"nuls", std::vector<uint8_t>(100, 0), -96, "nothing job end command"},
      {"end", Job([](PrintFileBuilder&) {}), 0, ""},
      {"endFirst", PrintFileBuilder().End().bytes, -29, "end command without start command"},
      {"doubleStart", Job([](PrintFileBuilder& j) { j.Start(); }), -28, "double start command"},
      {"sharpFirst", PrintFileBuilder().Lf(0).bytes, -30, "sharp command without start command"},
      {"notSharp", Job([](PrintFileBuilder& j) { j.Append({'#', 'x', 0, 4, 0, 0, 0, 8}); }), -54, "illegal sharp command"},
      {"sharpCut", Job([](PrintFileBuilder& j) { j.Append({'#', '#', 0}); }, false), -31, "incomplete sharp command"},
      {"lead41", Job([](PrintFileBuilder& j) { j.Append({0x41}); }), -21, "illegal command 41"},
      {"escCut", Bytes({0x1B, '|', '1'}), -22, "incomplete escape command"},
      {"escIllegal", Bytes({0x1B, '|', '2', '0', '@'}), -23, "illegal escape command"},
      {"escKind", Bytes({0x1B, '|', '1', '0', '%'}), -24, "illegal job command"},
      {"endCut", Job([](PrintFileBuilder& j) { j.Append({0x1B, '|', '1', '0', '$', 0, 0}); }, false), -34, "incomplete end command"},
      {"startCut", Bytes({0x1B, '|', '1', '0', '@', 12, 80, 0}), -25, "incomplete start command"},
      {"startKind", PrintFileBuilder().Start({.kind = 11}).End().bytes, -26, "illegal start command"},
      {"startByte1", PrintFileBuilder().Start({.byte1 = 81}).End().bytes, -27, "undefine start command"},
      {"unknown12", Job([](PrintFileBuilder& j) { j.Record(0x31, std::vector<uint8_t>(12, 0x41)); }), 0, ""},
      {"unknownCut", Job([](PrintFileBuilder& j) { j.RecordHeader(0x31, 12).Zeros(5); }, false), -95, "incomplete undefine command"},
      // Code 82 consumes no payload: its 4 bytes 'A' ... are met as lead bytes.
      {"code82", Job([](PrintFileBuilder& j) { j.Record(82, {0x41, 0, 0, 0}); }), -21, "illegal command 41"},
      {"code82Nuls", Job([](PrintFileBuilder& j) { j.Record(82, {0, 0, 0, 0}); }), 0, ""},
      {"platenByte0", Job([](PrintFileBuilder& j) { j.Record(4, std::vector<uint8_t>(32, 0)); }), -39, "undefine platen command"},
      {"headMove2", Job([](PrintFileBuilder& j) { j.HeadMoveMode(2); }), -45, "undefine head move mode command"},
      {"compress3", Job([](PrintFileBuilder& j) { j.Compress(3); }), -51, "undefined compress command"},
      {"commentCut", Job([](PrintFileBuilder& j) { j.RecordHeader(6, 20).Zeros(3); }, false), -42, "incomplete job comment"},
      {"nameCut", Job([](PrintFileBuilder& j) { j.RecordHeader(34, 200).Zeros(150); }, false), -88, "incomplete job name"},
      {"platenNameFF", Job([](PrintFileBuilder& j) { j.PlatenName("ab\xff"); }), -94, "incomplete platen name"},
      {"platenNameCut", Job([](PrintFileBuilder& j) { j.RecordHeader(52, 8).Append({'a'}); }, false), -94, "incomplete platen name"},
      {"dotCount100", Job([](PrintFileBuilder& j) { j.Record(83, std::vector<uint8_t>(100, 0)); }), -86, "illegal dot count command"},
      {"dotCountCut", Job([](PrintFileBuilder& j) { j.RecordHeader(83, 136).Zeros(100); }, false), -87, "incomplete dot count command"},
      {"graphicsStart15", Job([](PrintFileBuilder& j) { j.Record(80, std::vector<uint8_t>(15, 0)); }), -89, "illegal graphics start command"},
      {"graphicsStartCut", Job([](PrintFileBuilder& j) { j.RecordHeader(80, 16).Zeros(3); }, false), -48, "incomplete graphics start command"},
      {"graphicsEnd15", Job([](PrintFileBuilder& j) { j.Record(81, std::vector<uint8_t>(15, 0)); }), -52, "illegal graphics end command"},
      {"graphicsEndCut", Job([](PrintFileBuilder& j) { j.RecordHeader(81, 16).Zeros(3); }, false), -53, "incomplete graphics end command"},
      {"direction2", Job([](PrintFileBuilder& j) { j.PlatenInches(1, 1).GraphicsStartRecord({.direction = 2}); }), -44, "illegal raster direction command"},
      {"noEnd", PrintFileBuilder().Start().bytes, -96, "nothing job end command"},
  };
  // Each call adds two rows of the same name, the wrong length first, so a failure message needs
  // its code to tell them apart. The Vok2 test finds withRoll and fastMode by these names.
  AddFixedRecordCases(cases, "platen", 4, 32, -37, "illegal platen command", -38, "incomplete platen command");
  AddFixedRecordCases(cases, "printCount", 5, 8, -40, "illegal print count command", -41, "incomplete print count command");
  AddFixedRecordCases(cases, "headMove", 8, 8, -43, "illegal head move mode command", -44, "incomplete head move mode command");
  AddFixedRecordCases(cases, "compress", 11, 8, -49, "illegal compress command", -50, "incomplete compress command");
  AddFixedRecordCases(cases, "withRoll", 43, 8, -102, "illegal with roll command", -103, "incomplete with roll command");
  AddFixedRecordCases(cases, "settings2", 44, 32, -92, "illegal driver settings2 command", -93, "incomplete driver settings2 command");
  AddFixedRecordCases(cases, "settings", 45, 32, -92, "illegal driver settings command", -93, "incomplete driver settings command");
  AddFixedRecordCases(cases, "settingsB", 51, 32, -100, "illegal driver settings command", -101, "incomplete driver settings command");
  AddFixedRecordCases(cases, "lf", 86, 8, -46, "illegal LF command", -47, "incomplete LF command");
  AddFixedRecordCases(cases, "fastMode", 144, 8, -98, "illegal FastMode command", -99, "incomplete FastMode command");
  return cases;
}

TEST(ReaderCommands, CodesAndTexts) {
  for (const CommandCase& c : Cases()) {
    const ParseOutcome outcome = Parse(c.bytes);
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.text, c.text) << c.name;
  }
}

// The Vok2 reader gives every code and text of the same table but for the roll and fast-mode
// commands, which it skips as unknown codes: any length is stepped over, a cut one is an
// incomplete unknown command.
TEST(ReaderCommands, Vok2CodesAndTexts) {
  ParseOptions vok2;
  vok2.profile = &Vok2ReaderProfile();
  // The rows are changed in place; the table is a temporary that the range-for keeps alive until
  // the loop ends.
  for (CommandCase& c : Cases()) {
    if (std::string(c.name) == "withRoll" || std::string(c.name) == "fastMode") {
      // Each of the two names has a row with a wrong length (-102, -98) and a cut one (-103, -99).
      // This must be worked out before c.result is overwritten, because the text depends on it
      // too.
      const bool illegalLength = c.result == -102 || c.result == -98;
      c.result = illegalLength ? 0 : -95;
      c.text = illegalLength ? "" : "incomplete undefine command";
    }
    const ParseOutcome outcome = Parse(c.bytes, vok2);
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.text, c.text) << c.name;
  }
}

TEST(ReaderCommands, BytesAfterTheEndCommandAreNotRead) {
  PrintFileBuilder job;
  job.Start().End();
  const size_t endAt = job.bytes.size();
  // Met as a command, 0x41 would fail with -21. The 40000 zeros stretch the file beyond two
  // blocks, so reading on would also show in bytesRead.
  job.Append({0x41, 0x42});
  job.Zeros(40000);
  const ParseOutcome outcome = Parse(job.bytes);
  EXPECT_EQ(outcome.result, 0);
  // The file is read in 16 KiB blocks: the block with the end command is the last one read.
  EXPECT_EQ(outcome.bytesRead, 16384u);
  EXPECT_LT(endAt, 16384u);
}

TEST(ReaderCommands, FileOfExactBufferMultipleEndsWhereItEnds) {
  for (size_t size : {size_t{16384}, size_t{32768}}) {
    PrintFileBuilder job;
    job.Start();
    // The reader steps over zeros between commands, so they serve as padding. The end command
    // takes 16 bytes, which makes its last byte the last of a block: of the first for 16384, of
    // the second for 32768.
    job.Zeros(size - job.bytes.size() - 16);
    job.End();
    ASSERT_EQ(job.bytes.size(), size);
    EXPECT_EQ(Parse(job.bytes).result, 0) << size;
    // Without the end command the same length ends the file with -96, never a stale block.
    std::vector<uint8_t> open(job.bytes.begin(), job.bytes.end() - 16);
    // Zeros take the place of the 16 bytes removed, so the file still ends on a block boundary and
    // the next read has nothing to return.
    open.resize(size, 0);
    const ParseOutcome outcome = Parse(open);
    EXPECT_EQ(outcome.result, -96) << size;
    EXPECT_EQ(outcome.bytesRead, size);
  }
}

TEST(ReaderCommands, HeaderOnlyStopsAtTheFirstGraphicsStartWithoutEndCommand) {
  PrintFileBuilder job = SmallJob(16);
  // The 0x41 is a trap: a reader going past the graphics start would return -21, and one that
  // insisted on an end command -96. A result of 0 rules out both.
  job.JobName("head").GraphicsStartRecord({}).Append({0x41});
  ParseOptions options;
  options.headerOnly = true;
  const ParseOutcome outcome = Parse(job.bytes, options);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_STREQ(outcome.reader->jobName, "head");
  EXPECT_EQ(outcome.reader->colorPlanes.size(), 0u);
  EXPECT_EQ(outcome.reader->imageCount, 1);  // no total page
  // A header without any section and without end command also parses.
  EXPECT_EQ(Parse(SmallJob().bytes, options).result, 0);
}

TEST(ReaderCommands, ErrorTextNeverPassesTheCallersBuffer) {
  PrintFileBuilder job;
  job.Start().Append({0x41});
  CZkpFile reader(u"x.zkxp");
  MemoryFile file(job.bytes);
  // Two units longer than the size of 6 passed below, so a write past that size lands in a '#'
  // that the test can check.
  char16_t text[8];
  std::fill(std::begin(text), std::end(text), u'#');
  char16_t guard = u'#';
  // The size counts the terminator, so five characters of "illegal command 41" fit. Cutting the
  // text leaves the result code as it is.
  EXPECT_EQ(reader.ParseOpenedFile(file, text, 6, 0, nullptr, 0, 0), -21);
  EXPECT_EQ(std::u16string(text), u"illeg");
  EXPECT_EQ(text[6], u'#');
  EXPECT_EQ(guard, u'#');
}

TEST(ReaderCommands, OpenFailuresAndClassification) {
  char16_t text[64] = {};
  CZkpFile empty(u"");
  // An empty name has a code of its own: -501 falls in category 2 below, while -20, for a file
  // that can't be opened, is category 3.
  EXPECT_EQ(empty.ParseFile(text, 64, 0, nullptr, 0, 0, 0), -501);
  CZkpFile missing(u"/nonexistent/folder/file.zkxp");
  EXPECT_EQ(missing.ParseFile(text, 64, 0, nullptr, 0, 0, 0), -20);

  // Results from 0 upwards map to 0. A negative code outside the special groups falls to 1, as
  // -21, -96 and -1083 show.
  const std::pair<int, int> table[] = {{0, 0}, {5, 0}, {-602, 4}, {-91, 4}, {-90, 4}, {-601, 2}, {-600, 2},
                                       {-503, 2}, {-501, 2}, {-97, 5}, {-20, 3}, {-21, 1}, {-96, 1}, {-1083, 1}};
  for (auto [result, category] : table) EXPECT_EQ(ClassifyReadError(result), category) << result;
}

TEST(ReaderCommands, PathIsKeptWholeOrRefusedAndItsExtensionRecognised) {
  // Case is ignored and the last extension alone counts, so job.zkx2.zkxp is not marked. The dot
  // is part of the match: a bare zkx2 fails, and so does the longer ending .zkx22.
  const std::pair<std::u16string, int> names[] = {
      {u"job.zkx2", 1}, {u"JOB.ZKX2", 1}, {u"a.b.Zkx2", 1}, {u"job.zkxp", 0}, {u"job.zkx2.zkxp", 0},
      {u"zkx2", 0}, {u"job.zkx22", 0}};
  for (const auto& [name, expected] : names) EXPECT_EQ(CZkpFile(name.c_str()).isZkx2, expected);
  // kPathLength includes the terminator, so this is the longest name that still fits.
  const std::u16string longest(CZkpFile::kPathLength - 1, u'a');
  EXPECT_EQ(std::u16string(CZkpFile(longest.c_str()).filePath), longest);
  // One unit more is never cut to fit: the reader keeps nothing and cannot open it.
  char16_t text[64] = {};
  for (const size_t length : {CZkpFile::kPathLength, size_t{356}}) {
    // The suffix has 5 units, so the name is exactly length units long and ends in the marked
    // extension. isZkx2 must still be 0: a refused path may not leave its mark behind.
    const std::u16string name = std::u16string(length - 5, u'a') + u".zkx2";
    CZkpFile reader(name.c_str());
    EXPECT_EQ(std::u16string(reader.filePath), u"") << length;
    EXPECT_EQ(reader.isZkx2, 0) << length;
    EXPECT_EQ(reader.ParseFile(text, 64, 0, nullptr, 0, 0, 0), CZkpFile::kOpenFailed) << length;
  }
}

}  // namespace
}  // namespace printfile::test
