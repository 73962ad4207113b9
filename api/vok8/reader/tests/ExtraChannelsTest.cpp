// The extra-colour and Vok8e builds of the reader: channel counts by the ink byte, the extra dot
// counts, the raster records of channels 4 to 7 (and those a job's pixel lacks), and the rules
// the builds change (resolution code, multiple pass, entry kinds, the scaled setting value).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DotWeights.h"
#include "Vok8TestSupport.h"

namespace vok8family::test {
namespace {

using namespace printfile::test;
using Bytes = std::vector<uint8_t>;

// Some tests compare the addresses of these references, as in &c.reader == &Vok8e(), so a call has
// to return the same object every time. A function that built a fresh ReaderBuild would make those
// branches go wrong without an error.
const ReaderBuild& Vok8() { return Vok8ReaderBuild(); }
const ReaderBuild& ExtraColour() { return ExtraColourReaderBuild(); }
const ReaderBuild& Vok8e() { return Vok8eReaderBuild(); }

// A 1-bit line byte's sample.
int Weight(uint8_t byte) { return printfile::kOneBitDotWeights[byte]; }

// The build goes in by address and the job's bytes are taken as they stand, so a job without End()
// is parsed as a file that stops there.
Outcome Parse(const ReaderBuild& build, const PrintFileBuilder& job) {
  return ParseBytes(job.bytes, ParseOptions{.build = &build});
}

// A 1 x 1 inch job with one section whose line 0 carries `line` in raster record `code`.
PrintFileBuilder OneLine(uint8_t ink, uint16_t code, const Bytes& line) {
  PrintFileBuilder job = SmallJob(ink);
  job.GraphicsStartRecord({.direction = 1}).Compress(0).Lf(0).RasterRaw(code, line).GraphicsEnd();
  return job.End();
}

// The same ink byte gives different pixel sizes by build: 0x31 means six samples in the
// extra-colour build and four in the Vok8 build, while 0x11 stays at four in both extra builds.
TEST(Vok8ExtraChannels, ChannelCountByBuildAndInkByte) {
  struct Case {
    const char* build;
    const ReaderBuild& reader;
    uint8_t ink;
    uint32_t channels;
  };
  const Case cases[] = {
      {"extra colour", ExtraColour(), 0x31, 6}, {"extra colour", ExtraColour(), 0x11, 4},
      {"extra colour", ExtraColour(), 0x51, 6}, {"extra colour", ExtraColour(), 0x40, 6},
      {"Vok8e", Vok8e(), 0x21, 8},              {"Vok8e", Vok8e(), 0x11, 4},
      {"Vok8e", Vok8e(), 0x71, 8},              {"Vok8", Vok8(), 0x31, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.build) + " ink " + std::to_string(c.ink));
    const Outcome outcome = Parse(c.reader, OneLine(c.ink, kCodeRasterC, {0xFF}));
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZkpFile& r = *outcome.reader;
    EXPECT_EQ(r.State().channelCount, c.channels);
    // The low four bits of the ink byte decide the mode, whatever the build. Ink 0x40 is the one
    // row where they are zero, so it alone expects 1.
    EXPECT_EQ(r.State().whitePlaneMode, (c.ink & 0x0F) != 0 ? 2 : 1);
    // Every plane, the composite's too, holds that many samples a pixel: cyan stays channel 0.
    for (int slot : {0, 1}) EXPECT_EQ(ColourSample(r, slot, 0, 0, 0), Weight(0xFF)) << slot;
  }
}

// A known code with the wrong payload length fails with -86, and one whose payload runs past the
// end of the file with -87. A code the build does not know is passed over with result 0, even at a
// length another build rejects.
TEST(Vok8ExtraChannels, ExtraDotCountsCheckTheirLengths) {
  struct Case {
    const char* name;
    const ReaderBuild& reader;
    uint16_t code;
    size_t length;     // payload written
    bool cut;          // the file ends inside the payload
    int result;
    const char* text;
  };
  const Case cases[] = {
      {"0xA6 of 32 bytes", ExtraColour(), 0xA6, 32, false, -86, "illegal dot count command"},
      {"0xA6 cut short", ExtraColour(), 0xA6, 40, true, -87, "incomplete dot count command"},
      {"0xA6 of 40 bytes", ExtraColour(), 0xA6, 40, false, 0, ""},
      {"0xA7 of 64 bytes", Vok8e(), 0xA7, 64, false, -86, "illegal dot count command"},
      {"0xA7 cut short", Vok8e(), 0xA7, 68, true, -87, "incomplete dot count command"},
      {"0xA7 of 68 bytes", Vok8e(), 0xA7, 68, false, 0, ""},
      {"0xA7 unknown to the extra-colour build", ExtraColour(), 0xA7, 64, false, 0, ""},
      {"0xA6 unknown to the Vok8 build", Vok8(), 0xA6, 32, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes payload(c.length);
    // Each byte holds its offset plus one, so a kept amount shows where it was read: offsets 36 to
    // 39 hold 37 to 40, which is 0x25262728, and offset 64 holds 65, which is 0x41.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i + 1);
    PrintFileBuilder job = SmallJob(0x31);
    if (c.cut) {
      // The header announces the full, correct length but only 10 bytes follow, and no End() is
      // written. The length check therefore passes and the parse fails on the missing bytes, with
      // -87 instead of -86.
      job.RecordHeader(c.code, static_cast<uint32_t>(c.length)).Append(Bytes(payload.begin(), payload.begin() + 10));
    } else {
      job.Record(c.code, payload).End();
    }
    const Outcome outcome = Parse(c.reader, job);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.text, c.text);
    // The amount is looked at only after a successful parse by a build that knows the code. The
    // Vok8 build also returns 0 for 0xA6, but because it skips the record.
    if (c.result == 0 && &c.reader != &Vok8() && c.code == 0xA6) {
      EXPECT_EQ(outcome.reader->Kept().extraInkAmount, 0x25262728u);  // bytes 36-39, big-endian
    }
    if (c.result == 0 && &c.reader == &Vok8e() && c.code == 0xA7) {
      EXPECT_EQ(outcome.reader->Kept().secondExtraInkAmount, 0x41424344u);  // bytes 64-67
    }
  }
}

// Codes 0xAB to 0xAE stand for channels 4 to 7, and in the Vok8e build 0x93 and 0x94 reach
// channels 6 and 7 as well. A record for a channel the job's pixel lacks still parses with result
// 0 and must leave the plane untouched.
TEST(Vok8ExtraChannels, ExtraRastersDrawIntoTheirChannels) {
  struct Case {
    const char* name;
    const ReaderBuild& reader;
    uint8_t ink;
    uint16_t code;
    int channel;  // -1: nothing drawn
  };
  const Case cases[] = {
      {"0xAB, six channels", ExtraColour(), 0x31, 0xAB, 4},
      {"0xAC, six channels", ExtraColour(), 0x31, 0xAC, 5},
      {"0xAD, six channels: channel 6 lies outside", ExtraColour(), 0x31, 0xAD, -1},
      {"0xAE, six channels: channel 7 lies outside", ExtraColour(), 0x31, 0xAE, -1},
      {"0xAB, four channels", ExtraColour(), 0x11, 0xAB, -1},
      {"0x93, eight channels", Vok8e(), 0x21, 0x93, 6},
      {"0xAD, eight channels", Vok8e(), 0x21, 0xAD, 6},
      {"0x94, eight channels", Vok8e(), 0x21, 0x94, 7},
      {"0xAE, eight channels", Vok8e(), 0x21, 0xAE, 7},
      {"0xAC, four channels", Vok8e(), 0x11, 0xAC, -1},
      {"0x93, four channels", Vok8e(), 0x11, 0x93, -1},
      {"0xAB in the Vok8 build is skipped", Vok8(), 0x31, 0xAB, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Parse(c.reader, OneLine(c.ink, c.code, {0xFF, 0x80}));
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZkpFile& r = *outcome.reader;
    const auto channels = static_cast<int>(r.ChannelCount());
    // Samples of a pixel lie side by side, so a missing bounds check would show in the next pixel.
    // With six channels, channel 6 of pixel 0 would fall on sample 6, which is channel 0 of pixel
    // 1, and channel 6 of pixel 1 on sample 12, channel 0 of pixel 2. That is why every channel of
    // all three pixels is compared.
    for (int channel = 0; channel < channels; ++channel) {
      const bool drawn = channel == c.channel;
      EXPECT_EQ(ColourSample(r, 0, 0, 0, channel), drawn ? Weight(0xFF) : 0) << channel;
      EXPECT_EQ(ColourSample(r, 0, 0, 1, channel), drawn ? Weight(0x80) : 0) << channel;
      // The neighbouring pixel keeps nothing of a channel past the pixel's end.
      EXPECT_EQ(ColourSample(r, 0, 0, 2, channel), 0) << channel;
    }
  }
}

TEST(Vok8ExtraChannels, RasterErrorsOfExtraChannelsHaveNoPlaneName) {
  // A 1-inch line holds 300 bytes: 301 overflow, in a channel the pixel has and in one it lacks.
  const struct {
    const ReaderBuild& reader;
    uint8_t ink;
    uint16_t code;
  } cases[] = {{ExtraColour(), 0x31, 0xAB}, {ExtraColour(), 0x31, 0xAE}, {ExtraColour(), 0x11, 0xAB},
               {Vok8e(), 0x21, 0x93}};
  for (const auto& c : cases) {
    // The code is printed in decimal in a failure message: 0xAB appears as 171.
    SCOPED_TRACE(c.code);
    // The length is checked even when the channel does not exist: 0xAE with six channels and 0xAB
    // with four fail here, although a line that fits would be accepted and draw nothing.
    const Outcome outcome = Parse(c.reader, OneLine(c.ink, c.code, Bytes(301, 0xFF)));
    EXPECT_EQ(outcome.result, -79);
    // The text ends in a space because the plane name would follow it; for these channels nothing
    // does.
    EXPECT_EQ(outcome.text, "overflow raw raster. ");
  }
  // The cyan record names its plane and moves its code, as before.
  const Outcome cyan = Parse(ExtraColour(), OneLine(0x31, kCodeRasterC, Bytes(301, 0xFF)));
  // The named plane shifts the code by 1000: -79 becomes -1079 for cyan.
  EXPECT_EQ(cyan.result, -1079);
  EXPECT_EQ(cyan.text, "overflow raw raster. C");
}

TEST(Vok8ExtraChannels, ExpansionMovesWholePixels) {
  // A 600 x 600 dpi section fills the bottom-left quarter (line 0 is the last row); expanded, each
  // pixel covers 2 x 2.
  for (const auto& [reader, ink] : {std::pair{&ExtraColour(), uint8_t{0x31}}, std::pair{&Vok8e(), uint8_t{0x21}}}) {
    PrintFileBuilder job = SmallJob(ink);
    job.GraphicsStartRecord({.direction = 0, .xResolution = 600, .yResolution = 600}).Compress(0).Lf(0);
    // The two records carry the same bytes in opposite order, so swapped channels and swapped
    // pixels both change a sample. Record 0xAC lands in channel 5 and K in channel 3.
    job.RasterRaw(0xAC, {0xFF, 0x80}).RasterRaw(kCodeRasterK, {0x80, 0xFF}).GraphicsEnd().End();
    const Outcome outcome = Parse(*reader, job);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZkpFile& r = *outcome.reader;
    const size_t last = r.State().previewHeight - 1;
    for (const size_t row : {last - 1, last}) {
      // Columns 0 and 1 both come from the first source byte, and column + 2, that is 2 and 3,
      // from the second. An expansion that moved four samples instead of the whole pixel would
      // break channel 5.
      for (const size_t column : {size_t{0}, size_t{1}}) {
        EXPECT_EQ(ColourSample(r, 0, row, column, 5), Weight(0xFF));
        EXPECT_EQ(ColourSample(r, 0, row, column, 3), Weight(0x80));
        EXPECT_EQ(ColourSample(r, 0, row, column + 2, 5), Weight(0x80));
        EXPECT_EQ(ColourSample(r, 0, row, column + 2, 3), Weight(0xFF));
        EXPECT_EQ(ColourSample(r, 0, row, column, 4), 0);
      }
    }
  }
}

// Bytes not named stay zero, and zero is not neutral everywhere: byte 6 = 0 gives resolution code
// 4. Offsets must be below 32, since the index is not checked.
Bytes Settings2With(std::initializer_list<std::pair<size_t, uint8_t>> bytes) {
  Bytes p(32);
  for (const auto& [at, value] : bytes) p[at] = value;
  return p;
}

// The Vok8e build takes the code only from sections whose colour or white byte is set, while the
// Vok8 build also takes it from an empty one. In the last row the first section gives 3; the empty
// 600 dpi section then turns it to 0 in the Vok8 build alone.
TEST(Vok8ExtraChannels, Vok8eResolutionCode) {
  struct Case {
    const char* name;
    uint8_t settings2Byte6;
    std::vector<GraphicsStart> sections;
    int vok8e;
    int vok8;
  };
  const Case cases[] = {
      {"no section", 1, {}, 1, 0},
      {"bytes 0 and 1 clear keep the code", 1, {{.color = 0, .white = 0, .xResolution = 600}}, 1, 0},
      {"a colour section sets it", 1, {{.color = 1, .xResolution = 600}}, 0, 0},
      {"a white section sets it", 1, {{.color = 0, .white = 1, .yResolution = 900}}, 2, 2},
      {"settings2 byte 6 = 2 gives 1, not 5", 2, {{.color = 1}}, 1, 5},
      {"settings2 byte 6 = 0 gives 4", 0, {{.color = 1}}, 4, 4},
      {"a later empty section keeps the earlier code", 1,
       {{.color = 1, .yResolution = 600}, {.color = 0, .white = 0, .xResolution = 600}}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [reader, expected] : {std::pair{&Vok8e(), c.vok8e}, std::pair{&Vok8(), c.vok8}}) {
      PrintFileBuilder job = SmallJob(0x21);
      job.Record(kCodeDriverSettings2, Settings2With({{6, c.settings2Byte6}}));
      for (const GraphicsStart& s : c.sections) job.GraphicsStartRecord(s).GraphicsEnd();
      const Outcome outcome = Parse(*reader, job.End());
      ASSERT_EQ(outcome.result, 0) << outcome.text;
      EXPECT_EQ(outcome.reader->Kept().resolutionCode, expected) << (reader == &Vok8e() ? "Vok8e" : "Vok8");
    }
  }
}

// Each unit of d takes one step of 12 off the setting and adds 10 back, so it lowers the result by
// 2 x 2.5 = 5. From 600, d = 1 gives 595 and d = 2 gives 590. The last row takes off 8 further
// units, 600 - 50 = 550, and doubles that to 1100.
TEST(Vok8ExtraChannels, Vok8eScaledSettingValue) {
  struct Case {
    const char* name;
    uint8_t ink;
    uint8_t byte18;
    uint8_t driver14;
    uint8_t driver10;
    uint8_t multiPass;
    int32_t value;
  };
  // Speed character '#' (k = 12) from a white section's byte 2.
  const Case cases[] = {
      {"d = 2 with white planes", 0x21, 3, 20, 0, 0, 590},      // ((20 - 2) x 12 + 20) x 2.5
      {"d = 1 without white planes", 0x20, 3, 20, 0, 0, 595},   // ((20 - 1) x 12 + 10) x 2.5
      {"d = 1 at byte 18 = 2", 0x21, 2, 20, 0, 0, 595},
      {"254 counts as 0", 0x21, 254, 20, 0, 0, 600},            // 20 x 12 x 2.5
      {"multiple pass and one direction", 0x21, 3, 20, 1, 2, 1100},  // ((18 - 8) x 12 + 80 + 20) x 2 x 2.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverSettings settings;
    settings.Set(14, c.driver14).Set(10, c.driver10);
    PrintFileBuilder job = SmallJob(c.ink);
    job.DriverSettingsRecord(settings).Record(kCodeDriverSettings2, Settings2With({{6, 1}, {18, c.byte18}}));
    job.GraphicsStartRecord({.color = 1, .white = 1, .density = '#', .multiPass = c.multiPass}).GraphicsEnd();
    const Outcome outcome = Parse(Vok8e(), job.End());
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    EXPECT_EQ(outcome.reader->ScaledSettingValue(), c.value);
  }
  // The Vok8 build takes no adjustment: 20 x 12 x 2.5.
  DriverSettings settings;
  settings.Set(14, 20);
  PrintFileBuilder job = SmallJob(0x21);
  // These are the inputs of the first row above, which gives 590 in the Vok8e build, so a result
  // of 600 shows that byte 18 has no effect here.
  job.DriverSettingsRecord(settings).Record(kCodeDriverSettings2, Settings2With({{6, 1}, {18, 3}}));
  job.GraphicsStartRecord({.color = 1, .white = 1, .density = '#'}).GraphicsEnd();
  EXPECT_EQ(Parse(Vok8(), job.End()).reader->ScaledSettingValue(), 600);
}

TEST(Vok8ExtraChannels, CompositeKindsAndSectionRules) {
  // The composite's kind: the Vok8e build counts the white bit only with bit 4 set.
  const struct {
    const ReaderBuild& reader;
    uint8_t ink;
    int kind;
  } kinds[] = {{Vok8e(), 0x21, 0x12}, {Vok8e(), 0x31, 0x13}, {Vok8(), 0x21, 0x13},
               {ExtraColour(), 0x71, 0x33}, {ExtraColour(), 0x51, 0x23}, {ExtraColour(), 0x31, 0x13}};
  // In the extra-colour rows the high digit of the kind equals bits 5 and 6 of the ink byte: 0x31
  // gives 1, 0x51 gives 2 and 0x71 gives 3.
  for (const auto& k : kinds) {
    const Outcome outcome = Parse(k.reader, SmallJob(k.ink).End());
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    // The job has no section, yet its image list ends with the composite, which is the entry
    // back() reads.
    EXPECT_EQ(outcome.reader->Images().back().kind, k.kind) << int{k.ink};
  }

  // A white section after a colour section of byte 15 = 1 (kind 0x11): through its low four bits
  // the earlier kind reads 1, so the extra builds take byte 11 as the pause; the Vok8 build as
  // two-layer white.
  for (const auto& [reader, pause] : {std::pair{&ExtraColour(), true}, std::pair{&Vok8e(), true},
                                      std::pair{&Vok8(), false}}) {
    PrintFileBuilder job = SmallJob(0x31);
    job.GraphicsStartRecord({.color = 1, .byte15 = 1}).GraphicsEnd();
    // Bytes 11 and 12 differ so that reading the wrong one shows: 7 must arrive in exactly one of
    // the two fields, and 9 in neither.
    job.GraphicsStartRecord({.color = 0, .white = 1, .byte11 = 7, .byte12 = 9}).GraphicsEnd();
    const Outcome outcome = Parse(*reader, job.End());
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const KeptSettings& kept = outcome.reader->Kept();
    EXPECT_EQ(kept.pauseValue, pause ? 7 : 0);
    EXPECT_EQ(kept.twoLayerWhite, pause ? 0 : 7);
  }

  // On a roll with white, settings2 byte 6 = 2 and byte 10 = 10: the Vok8 build reads 0, the
  // Vok8e build keeps 10; byte 6 = 0 and byte 10 = 2 read 0 in both.
  const struct {
    uint8_t byte6;
    uint8_t passes;
    int vok8;
    int vok8e;
  } passes[] = {{2, 10, 0, 10}, {0, 2, 0, 0}, {1, 2, 2, 2}};
  // The third row is the control: with byte 6 = 1 both builds keep the pass count of 2, so the
  // zeros in the other rows come from the rule and not from a lost value.
  for (const auto& p : passes) {
    for (const auto& [reader, expected] : {std::pair{&Vok8(), p.vok8}, std::pair{&Vok8e(), p.vok8e}}) {
      PrintFileBuilder job = SmallJob(0x21);
      job.Record(kCodeDriverSettings2, Settings2With({{6, p.byte6}})).WithRoll(1);
      job.GraphicsStartRecord({.color = 1, .multiPass = p.passes}).GraphicsEnd();
      const Outcome outcome = Parse(*reader, job.End());
      ASSERT_EQ(outcome.result, 0) << outcome.text;
      EXPECT_EQ(outcome.reader->Kept().multiplePass, expected) << int{p.byte6} << " " << int{p.passes};
    }
  }
}

TEST(Vok8ExtraChannels, KeepsTheWholeSettings2PayloadAndDriverByte30Bit2) {
  Bytes settings2(32);
  // The values run from 0xA0 to 0xBF without a repeat, so a shifted or shortened copy cannot
  // compare equal.
  for (size_t i = 0; i < settings2.size(); ++i) settings2[i] = static_cast<uint8_t>(0xA0 + i);
  DriverSettings settings;
  settings.Set(30, 0x04);
  PrintFileBuilder job = SmallJob(0x31);
  job.DriverSettingsRecord(settings).Record(kCodeDriverSettings2, settings2).End();
  const Outcome outcome = Parse(ExtraColour(), job);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  EXPECT_EQ(Bytes(outcome.reader->Kept().settings2, outcome.reader->Kept().settings2 + 32), settings2);
  EXPECT_TRUE(outcome.reader->Kept().driver30Bit2);
  // Only bit 2 (0x04) was set in driver byte 30, so this catches a mask that mixes up the two
  // neighbouring flags.
  EXPECT_FALSE(outcome.reader->Kept().driver30Bit1);
}

}  // namespace
}  // namespace vok8family::test
