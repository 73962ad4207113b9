// The job-information records of the three Vok8-family builds, filled from one job in which every
// source field has its own value, checked byte by byte against offset tables written here from
// the record layouts (not from the builds' tables), and the rules of single fields.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <variant>
#include <vector>

#include "JobInfoTestSupport.h"
#include "PublicRecordLayouts.h"

namespace vok8family::test {
namespace {

using namespace printfile::test;

// An expected field: text (NUL-padded to `width`), one byte, or a 32-bit little-endian value.
struct Expected {
  // Distance in bytes from the start of the packed record, so a 32-bit value may sit at an odd
  // offset such as 157.
  size_t offset;
  size_t width;
  // The alternative held picks the encoding in ExpectedRecord: a string is written as text, a
  // number as `width` bytes.
  std::variant<std::string, int64_t> value;
};

// Builds the whole record a test expects. It starts as zeros, so text padding and any byte no
// field covers are expected to be 0, and a gap in an offset table shows up as a mismatch instead
// of being skipped.
Bytes ExpectedRecord(size_t size, const std::vector<Expected>& fields) {
  Bytes record(size, 0);
  for (const Expected& f : fields) {
    EXPECT_LE(f.offset + f.width, size);
    if (const auto* text = std::get_if<std::string>(&f.value)) {
      // At most width - 1 characters are copied so that the last byte of the field stays NUL. An
      // 8-byte platen name therefore holds 7 characters, which is why the job's "PlatenNameLong"
      // is expected as "PlatenN".
      std::memcpy(record.data() + f.offset, text->data(), std::min(text->size(), f.width - 1));
    } else {
      // The cast keeps the low 32 bits, so negative values take their two's complement form: -2
      // becomes 0xFFFFFFFE and is stored as FE FF FF FF.
      const auto bits = static_cast<uint32_t>(std::get<int64_t>(f.value));
      for (size_t i = 0; i < f.width; ++i) record[f.offset + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
  }
  return record;
}

// Formats the time in the zone of the machine running the test, so the expected date follows that
// zone instead of being a fixed string. The result has 16 characters and fits the record's 20-byte
// date field with its NUL.
std::string LocalDate(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[20] = {};
  std::strftime(date, sizeof date, "%d/%m/%Y %H:%M", &local);
  return date;
}

// The width counts the terminating NUL, so it is the full size of the field and not the longest
// text.
Expected Text(size_t offset, size_t width, std::string text) { return {offset, width, std::move(text)}; }
Expected U8(size_t offset, int64_t value) { return {offset, 1, value}; }
Expected I32(size_t offset, int64_t value) { return {offset, 4, value}; }

class Vok8JobInfoRecords : public ExtractFixture {};

// Compares every byte of each build's record. As the job gives its source fields distinct values,
// two swapped offsets or a field read from the wrong source byte show up at their own offsets.
TEST_F(Vok8JobInfoRecords, GoldenRecordOfEachBuild) {
  const std::string date = LocalDate(kGoldenTime);
  // Values of the golden job: driver byte n = 0x40 + n except where it says otherwise.
  const int64_t colourInk = 8765, whiteInk = 4321, whiteness = 0x5758, colour = 0x535251;
  struct Build {
    const char* name;
    const JobInfoBuild& build;
    size_t size;
    std::vector<Expected> fields;
  };
  // Some values show the byte order of their source. Driver bytes 23 and 24 (0x57, 0x58) give the
  // whiteness 0x5758 high byte first, while driver bytes 17 to 19 (0x51, 0x52, 0x53) give the
  // colour 0x535251 low byte first. Driver byte 25 is signed: 0x85 is -123.
  const Build builds[] = {
      {"Vok8", Vok8JobInfoBuild(), 245,
       {Text(0, 128, "Golden job"), Text(128, 20, date), U8(148, 1), Text(149, 8, "PlatenN"), I32(157, 1),
        U8(161, 5), U8(162, 2), U8(163, 0x15), I32(164, 1), U8(168, 2), U8(169, 0x4F), U8(170, 0x4D),
        U8(171, 0x48), U8(172, 3), I32(173, 4600), I32(177, whiteness), I32(181, 1), U8(185, 50), I32(186, 1),
        U8(190, 30), I32(191, 1), I32(195, 1), I32(199, 1), I32(203, colour), U8(207, 0x54), U8(208, 0x5D),
        U8(209, 0x55), U8(210, 0x46), U8(211, 0x5C), U8(212, 0x47), I32(213, -123), I32(217, -2), I32(221, -128),
        I32(225, 127), I32(229, 1), I32(233, colourInk), I32(237, whiteInk), I32(241, 7)}},
      {"extra colour", ExtraColourJobInfoBuild(), 263,
       {Text(0, 128, "Golden job"), Text(128, 20, date), U8(148, 1), Text(149, 8, "PlatenN"), I32(157, 1),
        U8(161, 5), U8(162, 2), U8(163, 1), U8(164, 0x15), U8(165, 0x0F), I32(166, 1), U8(170, 2), U8(171, 0x4F),
        U8(172, 0x4D), U8(173, 0x48), U8(174, 3), I32(175, 4600), I32(179, whiteness), I32(183, 1), U8(187, 50),
        I32(188, 1), U8(192, 30), I32(193, 1), I32(197, 1), I32(201, 1), I32(205, colour), U8(209, 0x54),
        U8(210, 0x5D), U8(211, 0x55), I32(212, 1), U8(216, 0x46), U8(217, 0x5C), U8(218, 0x47), I32(219, -123),
        I32(223, -2), I32(227, -128), I32(231, 127), I32(235, -16), I32(239, 9), I32(243, 1), I32(247, colourInk),
        I32(251, 0x01020304), I32(255, whiteInk), I32(259, 7)}},
      {"Vok8e", Vok8eJobInfoBuild(), 251,
       {Text(0, 128, "Golden job"), Text(128, 20, date), U8(148, 3), Text(149, 8, "PlatenN"), I32(157, 1),
        U8(161, 5), U8(162, 2), U8(163, 0x12), U8(164, 2), I32(165, 1), U8(169, 0x48), U8(170, 3), U8(171, 0x4F),
        U8(172, 0x4D), U8(173, 0x14), U8(174, 0x13), I32(175, 4580), I32(179, whiteness), I32(183, 1),
        U8(187, 50), I32(188, 1), U8(192, 30), I32(193, 1), I32(197, 1), I32(201, 1), I32(205, colour),
        U8(209, 0x54), U8(210, 0x5D), U8(211, 0x55), U8(212, 0x46), U8(213, 0x5C), U8(214, 0x47),
        I32(215, -123), I32(219, -2), I32(223, -128), I32(227, 127), I32(231, 1), I32(235, colourInk),
        I32(239, whiteInk), I32(243, 0x0A0B0C0D), I32(247, 7)}},
  };
  const std::u16string path = Write(GoldenJob().bytes);
  for (const Build& b : builds) {
    SCOPED_TRACE(b.name);
    // Fatal on purpose: the buffer below is sized from the test's own number, and a build with a
    // larger record would write beyond what the comparison allows for.
    ASSERT_EQ(b.build.recordSize, b.size);
    // The filler 0xEE also covers the record itself, so a field that should be 0 has to be written
    // as 0 to pass.
    Bytes record(b.size + 16, 0xEE);  // the bytes past the record stay as they were
    // ExtractData takes a pointer to mutable text, so each build gets a fresh copy of the path.
    std::u16string writable = path;
    ASSERT_EQ(ExtractData(writable.data(), record.data(), nullptr, 0, b.build), 0);
    const Bytes expected = ExpectedRecord(b.size, b.fields);
    // Comparing byte by byte reports each differing offset, which can be looked up in the table
    // above.
    for (size_t i = 0; i < b.size; ++i) EXPECT_EQ(record[i], expected[i]) << "offset " << i;
    EXPECT_EQ(Bytes(record.begin() + static_cast<long>(b.size), record.end()), Bytes(16, 0xEE));
  }
}

// One field of the Vok8 record (or another build's) for a job changed from the golden one.
struct FieldCase {
  const char* name;
  const JobInfoBuild* build;
  GoldenShape shape;
  // The offset belongs to the record of `build`; the same field can lie elsewhere in another
  // build's record.
  size_t offset;
  size_t width;
  // Signed, so a balance can be given as -2; the comparison turns it into the field's bit pattern.
  int64_t value;
};

// Changes one or two source bytes of the golden job per case and looks at a single field, which
// pins down the rule that leads from source to record.
TEST_F(Vok8JobInfoRecords, FieldRules) {
  const JobInfoBuild* vok8 = &Vok8JobInfoBuild();
  const JobInfoBuild* sp = &ExtraColourJobInfoBuild();
  const JobInfoBuild* e = &Vok8eJobInfoBuild();
  // Members left out of a shape keep their golden values. With ink 0x10 alone, driver byte 12 is
  // still 0x4C, whose bit 1 is clear, and the ink set is 0; giving 0x02 sets that bit and the ink
  // set becomes 3. The value 254 reads as 0 in several settings2 bytes. In the Vok8e record it
  // also moves the value at 175 from the golden 4580 to 4600.
  const FieldCase cases[] = {
      {"no white: ink set 0", vok8, {.ink = 0x10}, 162, 1, 0},
      {"black only: ink set 3", vok8, {.ink = 0x10, .driver12 = 0x02}, 162, 1, 3},
      {"white only: ink set 1", vok8, {.ink = 0x01}, 162, 1, 1},
      {"settings2 byte 16 = 254: print method 0", vok8, {.settings2Byte16 = 254}, 148, 1, 0},
      {"settings2 byte 16 = 0: print method 0", vok8, {.settings2Byte16 = 0}, 148, 1, 0},
      {"settings2 byte 14 = 2: print method 2", vok8, {.settings2Byte14 = 2}, 148, 1, 2},
      {"driver byte 25 = 0xFE: cyan balance -2", vok8, {.driver25 = 0xFE}, 213, 4, -2},
      {"settings2 byte 21 = 254 reads 0", vok8, {.settings2Byte21 = 254}, 163, 1, 0},
      {"driver byte 11 not 0: no black background", vok8, {.driver11 = 1}, 191, 4, 0},
      {"0x50: sub-ink code 2 flag", sp, {.ink = 0x50}, 163, 1, 1},
      {"0x50 with driver byte 12 bit 1 clear: ink set 0", sp, {.ink = 0x50}, 162, 1, 0},
      {"0x71: no sub-ink code 2 flag", sp, {.ink = 0x71}, 163, 1, 0},
      {"settings2 byte 7 = 0xFF gives -1", sp, {.settings2Byte7 = 0xFF}, 235, 4, -1},
      {"settings2 byte 15 = 254 reads 0", sp, {.settings2Byte15 = 254}, 165, 1, 0},
      {"0x10 with driver byte 12 bit 1: ink set 3", e, {.ink = 0x10, .driver12 = 0x02}, 162, 1, 3},
      {"0x30 with driver byte 12 bit 1: ink set 0", e, {.ink = 0x30, .driver12 = 0x02}, 162, 1, 0},
      {"0x00: ink set 4", e, {.ink = 0x00}, 162, 1, 4},
      {"0x01: ink set 1", e, {.ink = 0x01}, 162, 1, 1},
      {"settings2 byte 18 = 254 reads 0", e, {.settings2Byte18 = 254}, 163, 1, 0},
      {"settings2 byte 18 = 254 counts as 0 in the value", e, {.settings2Byte18 = 254}, 175, 4, 4600},
      {"settings2 byte 6 = 2: resolution code 1", e, {.settings2Byte6 = 2, .y = 1200}, 164, 1, 1},
      {"settings2 byte 6 = 2: the Vok8 build records 5", vok8, {.settings2Byte6 = 2, .y = 1200}, 168, 1, 5},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes record(c.build->recordSize, 0xEE);
    // Each case overwrites the same file, so it must be written before the extraction that reads
    // it.
    std::u16string path = Write(GoldenJob(c.shape).bytes);
    ASSERT_EQ(ExtractData(path.data(), record.data(), nullptr, 0, *c.build), 0);
    uint32_t got = 0;
    // Puts the field together low byte first, the reverse of ExpectedRecord.
    for (size_t i = 0; i < c.width; ++i) got |= uint32_t{record[c.offset + i]} << (8 * i);
    // Both sides are compared unsigned. A one-byte field is masked to 8 bits, and a four-byte -2
    // is compared as 0xFFFFFFFE.
    EXPECT_EQ(got, c.width == 1 ? static_cast<uint32_t>(c.value) & 0xFF : static_cast<uint32_t>(c.value));
  }
}

// The date comes from the driver settings record. Without that record its 20 bytes must be
// cleared, not left at the 0xEE filler, while the extraction still succeeds and the job name is
// still filled.
TEST_F(Vok8JobInfoRecords, AFileWithoutDriverSettingsHasNoDate) {
  for (const JobInfoBuild* build : {&Vok8JobInfoBuild(), &ExtraColourJobInfoBuild(), &Vok8eJobInfoBuild()}) {
    Bytes record(build->recordSize, 0xEE);
    std::u16string path = Write(GoldenJob({.driverSettings = false}).bytes);
    ASSERT_EQ(ExtractData(path.data(), record.data(), nullptr, 0, *build), 0);
    EXPECT_EQ(Bytes(record.begin() + 128, record.begin() + 148), Bytes(20, 0));
    EXPECT_STREQ(reinterpret_cast<const char*>(record.data()), "Golden job");
  }
}

// The extra-colour and Vok8e records read through their declared layouts: the fields whose
// offsets the two records move.
TEST_F(Vok8JobInfoRecords, DeclaredLayoutsOfTheExtraBuilds) {
  std::u16string path = Write(GoldenJob().bytes);
  Vok8SPJobInfo sp;
  ASSERT_EQ(ExtractData(path.data(), &sp, nullptr, 0, ExtraColourJobInfoBuild()), 0);
  EXPECT_EQ(sp.bySubInk, 1);
  EXPECT_EQ(sp.bySettings2Byte15, 0x0F);
  // The unary plus makes a temporary copy. The test macros bind their arguments by reference,
  // which a wider member of a packed struct does not allow; single bytes need no such copy.
  EXPECT_EQ(+sp.bDriver30Bit2, 1);
  EXPECT_EQ(+sp.iSettings2Byte7, -16);
  // The source bytes 1, 2, 3, 4 at 36 to 39 of record 0xA6 are read high byte first.
  EXPECT_EQ(+sp.iExtraInk, 0x01020304);
  EXPECT_EQ(+sp.iWhiteInk, 4321);
  EXPECT_EQ(+sp.iPrintCount, 7);
  Vok8eJobInfo e;
  ASSERT_EQ(ExtractData(path.data(), &e, nullptr, 0, Vok8eJobInfoBuild()), 0);
  EXPECT_EQ(e.byCutSheet, 3);
  EXPECT_EQ(e.bySettings2Byte18, 0x12);
  // This record has the ink volume ahead of the highlight, the opposite of the Vok8 order, so the
  // two values must not change places.
  EXPECT_EQ(e.byInkVolume, 0x48);
  EXPECT_EQ(e.byHighlight, 0x4F);
  EXPECT_EQ(+e.iPrintTime, 4580);
  EXPECT_EQ(+e.iSecondExtraInk, 0x0A0B0C0D);
  EXPECT_EQ(+e.iPrintCount, 7);
}

}  // namespace
}  // namespace vok8family::test
