// Commands of a Vok8 print file: each check with its code and exact text, the edge cases of the
// byte loop, and what the records keep.
#include <gtest/gtest.h>

#include <fstream>

#include "HostilePaths.h"
#include "Vok8TestSupport.h"

namespace vok8family::test {
namespace {

using namespace printfile::test;

// One row of the error table: the whole input, the result code it must end with and the exact
// message; name labels a failing row in the trace.
struct CommandCase {
  const char* name;
  std::vector<uint8_t> bytes;
  int code;
  std::string text;
};

// Builds a job that has begun but has no end command. An error in the tail is therefore what the
// parse reports, and a tail without one runs to the end of the data and gives -96, as the "no end"
// row shows with an empty tail.
std::vector<uint8_t> AfterStart(const std::vector<uint8_t>& tail, uint8_t ink = 0x11) {
  PrintFileBuilder job = Vok8Job(ink);
  job.Append(tail);
  return job.bytes;
}

// Gives a record header that states a length with no payload behind it, for checks that must fail
// because the data has run out.
std::vector<uint8_t> Header(uint16_t code, uint32_t length) {
  PrintFileBuilder b;
  b.RecordHeader(code, length);
  return b.bytes;
}

// States the right length but supplies one byte too few: a length of 8 is followed by 7 zero
// bytes. The length must be at least 1, since with 0 the resize would cut off the last byte of the
// header itself.
std::vector<uint8_t> Cut(uint16_t code, uint32_t length) {
  std::vector<uint8_t> bytes = Header(code, length);
  bytes.resize(bytes.size() + length - 1, 0);
  return bytes;
}

// Gives a complete record, header and payload together, so that a check on the length or on the
// content is reached instead of one for missing data.
std::vector<uint8_t> Recorded(uint16_t code, std::vector<uint8_t> payload) {
  PrintFileBuilder b;
  b.Record(code, payload);
  return b.bytes;
}

// Tries each record twice, first with a wrong length and then with the right length and too little
// data. Both code and text are compared because neither identifies a record alone: 0x2C and 0x2D
// share -92 and -93 but differ in text, while 0x2D and 0x33 share their texts but differ in code.
TEST(Vok8Commands, EveryFixedLengthCheckGivesItsCodeAndText) {
  struct Fixed {
    uint16_t code;
    uint32_t length;
    int illegal;
    const char* illegalText;
    int incomplete;
    const char* incompleteText;
  };
  const Fixed fixed[] = {
      {0x04, 32, -37, "illegal platen command", -38, "incomplete platen command"},
      {0x05, 8, -40, "illegal print count command", -41, "incomplete print count command"},
      {0x08, 8, -43, "illegal head move mode command", -44, "incomplete head move mode command"},
      {0x0B, 8, -49, "illegal compress command", -50, "incomplete compress command"},
      {0x2B, 8, -102, "illegal with roll command", -103, "incomplete with roll command"},
      {0x2C, 32, -92, "illegal driver settings2 command", -93, "incomplete driver settings2 command"},
      {0x2D, 32, -92, "illegal driver settings command", -93, "incomplete driver settings command"},
      {0x33, 32, -100, "illegal driver settings command", -101, "incomplete driver settings command"},
      {0x50, 16, -89, "illegal graphics start command", -48, "incomplete graphics start command"},
      {0x51, 16, -52, "illegal graphics end command", -53, "incomplete graphics end command"},
      {0x53, 64, -86, "illegal dot count command", -87, "incomplete dot count command"},
      {0x56, 8, -46, "illegal LF command", -47, "incomplete LF command"},
      {0x90, 8, -98, "illegal FastMode command", -99, "incomplete FastMode command"},
      {0xB5, 8, -55, "illegal platen height command", -56, "incomplete platen height command"},
  };
  for (const Fixed& f : fixed) {
    SCOPED_TRACE(f.code);
    // Four bytes more than the table's length must be refused even though the whole payload is
    // there. For 0x53 this makes 68, which also misses the other dot count lengths, 128 and 136.
    Outcome wrong = ParseBytes(AfterStart(Recorded(f.code, std::vector<uint8_t>(f.length + 4))));
    EXPECT_EQ(wrong.result, f.illegal);
    EXPECT_EQ(wrong.text, f.illegalText);
    // The stated length now passes the length check, so the failure comes from the payload ending
    // one byte early.
    Outcome cut = ParseBytes(AfterStart(Cut(f.code, f.length)));
    EXPECT_EQ(cut.result, f.incomplete);
    EXPECT_EQ(cut.text, f.incompleteText);
  }
}

TEST(Vok8Commands, LoopAndEscapeErrors) {
  // The job already begins with a start command, so the Start added here is the second one and
  // gives -28.
  PrintFileBuilder twoStarts = Vok8Job();
  twoStarts.Start().End();
  PrintFileBuilder undefined;
  StartCommand notP;
  // The byte after the kind must be 'P'. The kind is left at its default, so the parse gets past
  // the -26 check and stops at this one with -27.
  notP.byte1 = 'Q';
  undefined.Start(notP);
  PrintFileBuilder wrongKind;
  StartCommand ten;
  // Kind 10 fails before the 'P' byte matters, which gives -26 instead of -27.
  ten.kind = 10;
  wrongKind.Start(ten);
  // A job with an open graphics section, shared by the raster rows below. Each lambda copies it
  // before adding its own broken record, so no row sees the bytes of another.
  PrintFileBuilder raster = SmallJob();
  raster.GraphicsStartRecord({});

  // Empty input and input that runs out share one message, so their codes alone tell them apart:
  // -97 for no bytes at all, -96 once something has been read. Zero bytes between commands are
  // passed over, which is why 0x00 before 0x7A leads to the message about 7A. Raster errors have a
  // separate code for the ink, and the ink name ends the text.
  const CommandCase cases[] = {
      {"empty", {}, -97, "nothing job end command"},
      {"zeros only", std::vector<uint8_t>(40, 0), -96, "nothing job end command"},
      {"illegal byte", {0x00, 0x7A}, -21, "illegal command 7A"},
      {"sharp before start", {'#', '#'}, -30, "sharp command without start command"},
      {"short escape", {0x1B, '|', '1'}, -22, "incomplete escape command"},
      {"bad escape", {0x1B, '|', '2', '0', '@'}, -23, "illegal escape command"},
      {"bad job kind", {0x1B, '|', '1', '0', '!'}, -24, "illegal job command"},
      {"end without start", {0x1B, '|', '1', '0', '$', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -29,
       "end command without start command"},
      {"short end", AfterStart({0x1B, '|', '1', '0', '$', 0}), -34, "incomplete end command"},
      {"short start", {0x1B, '|', '1', '0', '@', 12, 'P'}, -25, "incomplete start command"},
      {"start kind", wrongKind.bytes, -26, "illegal start command"},
      {"start byte 1", undefined.bytes, -27, "undefine start command"},
      {"double start", twoStarts.bytes, -28, "double start command"},
      {"short sharp", AfterStart({'#', '#', 0, 5}), -31, "incomplete sharp command"},
      {"single sharp", AfterStart({'#', 'x', 0, 5, 0, 0, 0, 8}), -54, "illegal sharp command"},
      {"platen kind", AfterStart(Recorded(0x04, std::vector<uint8_t>(32))), -39, "undefine platen command"},
      {"head move mode", AfterStart(Recorded(0x08, {2, 0, 0, 0, 0, 0, 0, 0})), -45,
       "undefine head move mode command"},
      {"compress 3", AfterStart(Recorded(0x0B, {3, 0, 0, 0, 0, 0, 0, 0})), -51, "undefined compress command"},
      {"direction 2", AfterStart(Recorded(0x50, {1, 0, 0, 1, 0, 2, 4, 176, 4, 176, 0, 0, 0, 0, 0, 0})), -44,
       "illegal raster direction command"},
      {"dot count 72", AfterStart(Recorded(0x53, std::vector<uint8_t>(72))), -86, "illegal dot count command"},
      {"short job name", AfterStart(Header(0x22, 10)), -88, "incomplete job name"},
      {"short comment", AfterStart(Header(0x06, 10)), -42, "incomplete job comment"},
      {"platen name 0xFF", AfterStart(Recorded(0x34, {'a', 0xFF, 'b', 'c'})), -94, "incomplete platen name"},
      {"short unknown", AfterStart(Header(0x77, 10)), -95, "incomplete undefine command"},
      {"no end", AfterStart({}), -96, "nothing job end command"},
      {"raw overflow on W4ch Reverse",
       [] {
         // A 1 x 1 inch job has a line buffer of 300 bytes, so a raw line of 301 is the shortest
         // that overflows it.
         PrintFileBuilder b = SmallJob();
         b.GraphicsStartRecord({}).Compress(0).RasterRaw(kCodeRasterW4chReverse, std::vector<uint8_t>(301));
         return b.bytes;
       }(),
       -2379, "overflow raw raster. W4ch Reverse"},
      {"short line header on cyan", [&] { auto b = raster; b.RecordHeader(kCodeRasterC, 10).Append({0, 1}); return b.bytes; }(),
       -1032, "incomplete start commandC"},
      {"skipped raster cut on K",
       [&] { auto b = raster; b.Compress(2).RecordHeader(kCodeRasterK, 10).Append({0, 0, 0, 0, 1}); return b.bytes; }(),
       -1395, "incomplete undefine commandK"},
      {"run-length repeat cut on M",
       [&] { auto b = raster; b.RecordHeader(kCodeRasterM, 6).Append({0, 0, 0, 0, 0xFE}); return b.bytes; }(), -1182,
       "incomplete compress repeat raster. M"},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = ParseBytes(c.bytes);
    EXPECT_EQ(outcome.result, c.code);
    EXPECT_EQ(outcome.text, c.text);
  }
}

// The literal is the complete 16-byte start command: kind 12 is accepted and the 'Q' in the next
// place causes -27.
TEST(Vok8Commands, UndefinedStartStillConsumesItsTrailingBytes) {
  // The 16 trailing bytes hold "##": were they read as commands the error would change.
  std::vector<uint8_t> bytes{0x1B, '|', '1', '0', '@', 12, 'Q', 0, 0, 0, 0, 0, 0x11, 0, 0, 0};
  for (int i = 0; i < 16; ++i) bytes.push_back('#');
  const Outcome outcome = ParseBytes(bytes);
  EXPECT_EQ(outcome.result, -27);
  EXPECT_EQ(outcome.text, "undefine start command");
}

TEST(Vok8Commands, BytesAfterTheJobEndAreNotRead) {
  PrintFileBuilder job = Vok8Job();
  // Read as a command, 0x7A would give -21, and the lone '#' and 0x1B would open commands that are
  // cut short. A result of 0 therefore shows that parsing stopped at the job end.
  job.End().Append({0x7A, '#', 0x1B});
  const Outcome outcome = ParseBytes(job.bytes);
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.text, "");
}

// White plane mode follows from the ink byte and the roll together. Ink 0x10 stays in mode 1 with
// or without a roll and forces a white background; 0x11 and 0x01 give mode 2, and a roll raises
// 0x11 to mode 3. The value 0x123456 is what comes back when there are white planes and no driver
// background was asked for.
TEST(Vok8Commands, InkByteGivesWhitePlaneModeAndBackground) {
  struct Case {
    uint8_t ink;
    bool roll;
    int mode;
    uint32_t background;
  };
  const Case cases[] = {
      {0x10, false, 1, 0xFFFFFF}, {0x10, true, 1, 0xFFFFFF}, {0x11, false, 2, 0x123456},
      {0x01, false, 2, 0x123456}, {0x11, true, 3, 0x123456},
  };
  for (const Case& c : cases) {
    // Joins ink and roll into one number so that rows with the same ink stay distinct: 0x11 gives
    // 170 without a roll and 171 with one.
    SCOPED_TRACE(int{c.ink} * 10 + c.roll);
    PrintFileBuilder job = Vok8Job(c.ink);
    if (c.roll) job.WithRoll(1);
    job.End();
    const Outcome outcome = ParseBytes(job.bytes);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.reader->State().whitePlaneMode, c.mode);
    EXPECT_EQ(outcome.background, c.background);
  }
}

TEST(Vok8Commands, DriverBackgroundOnlyWhenAskedAndWithWhite) {
  DriverSettings settings;
  // Bytes 17 to 19 hold the colour with the lowest byte first, so 0x11, 0x22 and 0x33 come out as
  // 0x332211.
  settings.Set(16, 1).Set(17, 0x11).Set(18, 0x22).Set(19, 0x33);
  // Ink 0x10 has no white planes, so its background stays 0xFFFFFF whether or not the driver
  // colour is asked for. Ink 0x11 takes the driver colour on request and otherwise gives 0x123456.
  for (const uint8_t ink : {uint8_t{0x11}, uint8_t{0x10}}) {
    PrintFileBuilder job = Vok8Job(ink);
    job.DriverSettingsRecord(settings).End();
    EXPECT_EQ(ParseBytes(job.bytes, {.wantBackground = true}).background, ink == 0x11 ? 0x332211u : 0xFFFFFFu);
    EXPECT_EQ(ParseBytes(job.bytes).background, ink == 0x11 ? 0x123456u : 0xFFFFFFu);
  }
}

TEST(Vok8Commands, KeptValues) {
  DriverSettings settings;
  // Each byte first holds its own index, so a value taken from the wrong position shows up as the
  // wrong number. Bytes 17 to 19, for example, must read back as 0x131211.
  for (size_t i = 6; i < 32; ++i) settings.Set(i, static_cast<uint8_t>(i));
  // These bytes need values that show how they are decoded: 0xFE in byte 25 must come back as the
  // signed value -2, bytes 23 and 24 join high byte first into 0x190, 3 in byte 12 sets both of
  // its flags, and 1 in byte 30 sets just the lower one.
  settings.Set(9, 2).Set(12, 3).Set(25, 0xFE).Set(30, 1).Set(23, 0x01).Set(24, 0x90);
  PrintFileBuilder job = Vok8Job();
  std::vector<uint8_t> settings2(32);
  settings2[6] = 2;
  settings2[14] = 14;
  settings2[16] = 16;
  // This byte is not kept as it stands: 254 must read back as 0, whereas bytes 6 and 14 come back
  // unchanged.
  settings2[21] = 254;
  // The platen is given twice and the later record must win, so the expected width is 16 and not
  // the 1 inch set first.
  job.PlatenInches(1, 1)
      .Record(kCodePlaten, PlatenPayload(16 * 600, 9900, 1300, 1200))
      .PrintCount(7)
      .JobName(std::string(300, 'n'))
      .Record(kCodeJobComment, {'h', 'i'})
      .PlatenName(std::string(40, 'p'))
      .DriverSettingsRecord(settings)
      .Record(kCodeDriverSettings2, settings2)
      .FastMode(4)
      .PlatenHeight(9)
      .WithRoll(1, 1)
      .End();
  const Outcome outcome = ParseBytes(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const JobState& state = outcome.reader->State();
  const KeptSettings& kept = state.kept;
  EXPECT_EQ(state.platenWidth, 16.0f);
  // Platen values are divided by 600 and lose their fraction: 9900 / 600 is 16.5 but is kept as
  // 16, and 1300 / 600 is kept as 2.
  EXPECT_EQ(state.platenHeight, 16.0f);
  EXPECT_EQ(state.platenValueA, 2.0f);
  EXPECT_EQ(state.platenValueB, 2.0f);
  EXPECT_EQ(kept.printCount, 7);
  // Long names are cut to what the record can hold, not refused: 300 characters become 128 here,
  // and the platen name of 40 becomes 31.
  EXPECT_EQ(std::string(kept.jobName), std::string(128, 'n'));
  EXPECT_EQ(std::string(kept.jobComment), "hi");
  EXPECT_EQ(std::string(kept.platenName), std::string(31, 'p'));
  EXPECT_TRUE(kept.driver9Is2);
  EXPECT_FALSE(kept.driver9Is1);
  EXPECT_TRUE(kept.driver12Bit0);
  EXPECT_TRUE(kept.driver12Bit1);
  EXPECT_EQ(kept.backgroundColour, 0x131211u);
  EXPECT_EQ(kept.driver23to24, 0x190);
  EXPECT_EQ(kept.driver25, -2);
  EXPECT_EQ(kept.driver31, 31);
  EXPECT_TRUE(kept.driver30Bit0);
  EXPECT_FALSE(kept.driver30Bit1);
  EXPECT_EQ(kept.settings2Byte6, 2);
  EXPECT_EQ(kept.settings2Byte14, 14);
  EXPECT_EQ(kept.settings2Byte21, 0);
  EXPECT_EQ(kept.fastMode, 4);
  EXPECT_TRUE(kept.platenHeightGiven);
  EXPECT_EQ(kept.platenHeightCode, 9);
  EXPECT_EQ(kept.roll, 2);
  // The roll command comes near the end of the job, long after the start command that carries the
  // ink, and still has to raise the mode to 3.
  EXPECT_EQ(state.whitePlaneMode, 3);
}

TEST(Vok8Commands, CompressionsSixteenAndSeventeenAreAcceptedAndTheirLinesSkipped) {
  for (const uint8_t mode : {uint8_t{2}, uint8_t{16}, uint8_t{17}}) {
    SCOPED_TRACE(mode);
    PrintFileBuilder job = SmallJob();
    // With direction 1 the line lands in row 0, where the sample is taken. Direction 0 counts from
    // the bottom, so the sample would be 0 there even if the line had been drawn.
    job.GraphicsStartRecord({.direction = 1}).Compress(mode);
    job.RasterData(kCodeRasterC, std::vector<uint8_t>(20, 0xFF)).GraphicsEnd().End();
    const Outcome outcome = ParseBytes(job.bytes);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    EXPECT_EQ(ColourSample(*outcome.reader, 0, 0, 0, 0), 0);
  }
}

TEST(Vok8Commands, RecordFiftyTwoReadsNoPayload) {
  // Its stated length is ignored: the next bytes are the job end.
  PrintFileBuilder job = Vok8Job();
  job.RecordHeader(0x52, 16).End();
  EXPECT_EQ(ParseBytes(job.bytes).result, 0);
}

TEST(Vok8Commands, HeaderOnlyStopsAtTheFirstGraphicsStart) {
  PrintFileBuilder job = SmallJob();
  // The stray 0x7A would give -21 if it were reached, and the job has no end command, which would
  // give -96. A result of 0 thus proves that reading stops right after the graphics start.
  job.GraphicsStartRecord({.white = 1}).Append({0x7A});
  const Outcome outcome = ParseBytes(job.bytes, {.headerOnly = true});
  EXPECT_EQ(outcome.result, 0);
  EXPECT_EQ(outcome.text, "");
  EXPECT_EQ(outcome.reader->PreviewImage(), nullptr);
  EXPECT_TRUE(outcome.reader->Images().size() == 1);  // the section's entry, no composite
}

TEST(Vok8Commands, FileBeyondThePlaneBudgetIsRefused) {
  PrintFileBuilder job = Vok8Job();
  // The 34 inches give 5,100 preview rows at the 150 rows an inch of the small fixtures, so the
  // planes need far more than the budget of 1,048,576. The refusal must arrive as a result code
  // with its text.
  job.PlatenInches(24, 34).GraphicsStartRecord({.white = 1}).GraphicsEnd().End();
  const Outcome outcome = ParseBytes(job.bytes, {.budget = 1 << 20});
  EXPECT_EQ(outcome.result, -70);
  EXPECT_EQ(outcome.text, "alloc DIB memory");
}

// The constructor shortens a long path instead of failing. Opening is left to ParseFile, which
// keeps an empty path (-501) apart from a file that cannot be found (-20).
TEST(Vok8Commands, LongPathKeepsTwoHundredFiftyNineCharacters) {
  const CZkpFile reader(std::u16string(400, u'a'));
  EXPECT_EQ(reader.Path().size(), 259u);
  CZkpFile empty(u"");
  char16_t text[8] = {};
  EXPECT_EQ(empty.ParseFile(text, 8, 0, nullptr, 0, 0, 0), -501);
  CZkpFile missing(u"/nonexistent/folder/job.prn");
  EXPECT_EQ(missing.ParseFile(text, 8, 0, nullptr, 0, 0, 0), -20);
}

TEST(Vok8Commands, ParseFileReadsTheFileByItsPath) {
  test_support::ScratchFolder folder;
  const auto path = folder.Path() / "job.prn";
  PrintFileBuilder job = Vok8Job(0x11);
  DriverSettings settings;
  settings.Set(16, 1).Set(17, 0x80);
  // The unknown byte makes the parse fail after the driver settings have been read, so one run
  // checks both the error text and the background.
  job.DriverSettingsRecord(settings).Append({0x7A});
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(job.bytes.data()),
                                              static_cast<std::streamsize>(job.bytes.size()));
  // Each char is widened to one char16_t without conversion, which holds for a path of plain ASCII
  // characters.
  const std::string narrow = path.string();
  CZkpFile reader(std::u16string(narrow.begin(), narrow.end()));
  char16_t text[48];
  // Filling the buffer with 'x' makes the comparison below depend on ParseFile writing the
  // terminator itself; without one, the string would run on into the filler.
  std::fill(std::begin(text), std::end(text), u'x');
  uint32_t background = 0;
  EXPECT_EQ(reader.ParseFile(text, 48, 0, &background, 0, 7, 1), -21);
  EXPECT_EQ(std::u16string(text), u"illegal command 7A");
  EXPECT_EQ(background, 0x80u);  // asked for, and the job has white planes
}

}  // namespace
}  // namespace vok8family::test
