// The line output of a raster output on halftoned lines: records, trimming, masks, compression with
// its 0x0B switches, dot counters, failures and the empty-page line.
#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <random>
#include <vector>

#include "Bytes.h"
#include "CaptureStreams.h"
#include "JobStreamWalker.h"
#include "raster/RasterOutput.h"

namespace imgproc::test {
namespace {

// The first four values are the colour flag, the two white planes and the double mode. Only
// kWhiteTwiceFromA and kEverything set double mode 2; with no second white plane, as in
// kWhiteTwiceFromA, dot type 5 then counts plane A again.
constexpr PlaneGroup kColour{1, kNoPlane, kNoPlane, 0, 1, 0};
constexpr PlaneGroup kWhite{0, 4, kNoPlane, 0, 1, 0};
constexpr PlaneGroup kColourAndWhite{1, 4, kNoPlane, 0, 1, 0};
constexpr PlaneGroup kWhiteTwiceFromA{0, 4, kNoPlane, 2, 1, 0};
constexpr PlaneGroup kEverything{1, 4, 5, 2, 1, 0};

// Tests set these by designated initializers, which must follow the declaration order, so a new
// field's place here matters to the callers.
struct Options {
  PlaneGroup group = kColour;
  int halftoneMode = 6;
  int compression = 0;
  int compressionPercent = 99;
  int planeMask = 0;
  int levelMask = 0;
  size_t lineBytes = 32;
};

class RasterLineOutput : public ::testing::Test {
 protected:
  // Needed before Line(), which takes its plane size from lineBytes_. A failed ASSERT here leaves
  // only Make, not the calling test. The capture is not reset, so tests that loop over cases
  // assign a fresh one first.
  void Make(const Options& o) {
    ZkImgProcessDescriptor descriptor{};
    descriptor.compression = o.compression;
    descriptor.compressionPercent = o.compressionPercent;
    ZkImgProcessParams params{};
    params.halftoneMode = o.halftoneMode;
    params.planeMask = o.planeMask;
    params.levelMask = o.levelMask;
    ASSERT_EQ(CreateRasterOutput(o.group, &writer_, descriptor, params, o.lineBytes, output_), 0);
    lineBytes_ = o.lineBytes;
  }
  PlaneLine Line(int planeCount = 6) {
    auto lines = CreatePlaneLines(1, planeCount, lineBytes_, PlaneKind::Bytes);
    return std::move(lines[0]);
  }
  // Records written so far, each as "code: payload".
  std::vector<std::string> Records() {
    WalkResult walk = WalkJobStream(capture_.streams[0]);
    EXPECT_TRUE(walk.ok()) << walk.error;
    std::vector<std::string> out;
    for (const auto& item : walk.items) {
      if (item.kind != StreamItem::Kind::Record) continue;
      char code[8];
      std::snprintf(code, sizeof code, "%02X:", item.code);
      out.push_back(code + (item.payload.empty() ? std::string() : " " + ToHex(item.payload)));
    }
    // Emptying the stream lets the next call return only newer records; capture_.calls keeps its
    // entries, so checks on it still see the whole history.
    capture_.streams[0].clear();
    return out;
  }

  CaptureStreams capture_;
  // The writer is given the address of capture_, so capture_ is declared before it and is reset by
  // assignment in place, never replaced by another object.
  JobStreamWriter writer_{&capture_, &CaptureStreams::Callback, 0, false, false};
  std::unique_ptr<RasterOutput> output_;
  size_t lineBytes_ = 0;
};

TEST_F(RasterLineOutput, BlankAndAllZeroLinesWriteNothingButAdvanceTheCounter) {
  Make({});
  PlaneLine line = Line();
  line.blank = true;
  line.bytePlanes[0][3] = 0xFF;  // a blank line's buffers are not looked at
  EXPECT_EQ(OutputLine(*output_, line, 0), 0);
  line.blank = false;
  // With the blank flag off and all planes zero, this line can be skipped only by finding no dot
  // in its data, a different path from the flagged line above.
  line.Clear();
  EXPECT_EQ(OutputLine(*output_, line, 0), 0);
  EXPECT_TRUE(capture_.calls.empty());
  line.bytePlanes[2][5] = 0x10;
  EXPECT_EQ(OutputLine(*output_, line, 0), 0);
  // The band record numbers the third line; left blank 5 bytes of 8 pixels, right blank 26 bytes.
  EXPECT_EQ(Records(), (std::vector<std::string>{"56: 00 02 00 00 00 00 00 00", "59: 00 28 00 D0 10"}));
  // Skipped lines count, so three calls give 3, while the lowest and highest line cover only the
  // printed one, index 2 from zero.
  EXPECT_EQ(output_->lineCounter, 3);
  EXPECT_EQ(output_->lowestLine, 2);
  EXPECT_EQ(output_->highestLine, 2);
}

TEST_F(RasterLineOutput, TrimsWholeBytesAndEvenByteCountsOfTwoBitPlanes) {
  struct Case {
    int halftoneMode;
    size_t first, last;  // the non-zero bytes
    std::string payload;
  };
  // Blanks are in pixels, 16 bits each, left then right. In the second case byte 3 of 32 is set at
  // 2 bits a pixel: 3 leading bytes round down to 2, or 8 pixels, and the 28 trailing bytes give
  // 112 = 0x70. The zero byte left over by rounding stays in the payload, hence 00 81.
  const Case cases[] = {
      {6, 9, 11, "00 48 00 A0 80 00 01"},        // 9 bytes of 8 pixels left, 20 right
      {3, 3, 3, "00 08 00 70 00 81"},            // 3 leading zero bytes count as 2: 8 pixels
      {3, 4, 28, "00 10 00 08 80 00*23 01 00"},  // 3 trailing zero bytes count as 2
      {5, 0, 31, "00 00 00 00 80 00*30 01"},     // colour planes of mode 5 are 2-bit
  };
  for (const auto& c : cases) {
    capture_ = {};
    Make({.halftoneMode = c.halftoneMode});
    PlaneLine line = Line();
    line.bytePlanes[0][c.first] = 0x80;
    // OR rather than assignment, because first and last can be the same byte, which then holds
    // 0x80 | 0x01 = 0x81.
    line.bytePlanes[0][c.last] |= 0x01;
    ASSERT_EQ(OutputLine(*output_, line, 0), 0);
    auto records = Records();
    ASSERT_EQ(records.size(), 2u) << c.halftoneMode;
    // Passing the expected text through Hex and ToHex expands shorthand such as 00*23 and gives it
    // the same format as Records().
    EXPECT_EQ(records[1], "57: " + ToHex(Hex(c.payload))) << c.halftoneMode;
  }
}

// A last argument of 0 writes types 0 to 5 as 57 to 5A, 63 and 64. With 1 the colour planes move
// to 5B to 5E and the two white types are left out. Both lines get a band record of their own.
TEST_F(RasterLineOutput, RecordCodesByTypeAndAlternateChannels) {
  Make({.group = kEverything, .lineBytes = 4});
  PlaneLine line = Line();
  // A dot in every plane is needed, since a plane without dots would write no record and its code
  // would be absent.
  for (auto& plane : line.bytePlanes) plane[0] = 0xC0;
  ASSERT_EQ(OutputLine(*output_, line, 0), 0);
  ASSERT_EQ(OutputLine(*output_, line, 1), 0);
  std::vector<std::string> codes;
  for (const auto& r : Records()) codes.push_back(r.substr(0, 2));
  EXPECT_EQ(codes, (std::vector<std::string>{"56", "57", "58", "59", "5A", "63", "64",  //
                                             "56", "5B", "5C", "5D", "5E"}));
}

// With no colour planes to send, even the band record is held back and lowestLine keeps INT_MAX,
// as if no line had been printed. Counting does not depend on writing: 0xFF still adds 8 dots.
TEST_F(RasterLineOutput, AlternateChannelsWriteNothingForAWhiteGroup) {
  Make({.group = kWhite});
  PlaneLine line = Line();
  line.bytePlanes[4][0] = 0xFF;
  ASSERT_EQ(OutputLine(*output_, line, 1), 0);
  EXPECT_TRUE(capture_.calls.empty());
  EXPECT_EQ(output_->dots[4][0], 8u);  // still counted
  EXPECT_EQ(output_->lowestLine, INT_MAX);
}

// Both planes end up 24 pixels (0x18) from the left by different sums: colour has 7 leading zero
// bytes, rounded down to 6, times 4 pixels, while white has 3 bytes times 8. The 0xFF in byte 6
// must reach neither the record nor the counter.
TEST_F(RasterLineOutput, ModeFiveWritesOneBitWhiteFromTheFirstHalfOfTheLine) {
  Make({.group = kColourAndWhite, .halftoneMode = 5, .lineBytes = 8});
  PlaneLine line = Line();
  line.bytePlanes[0][7] = 0x01;  // colour: 2-bit, 8 bytes of 4 pixels
  line.bytePlanes[4][3] = 0x01;  // white: 1-bit, 4 bytes of 8 pixels
  line.bytePlanes[4][6] = 0xFF;  // beyond the white plane's half
  ASSERT_EQ(OutputLine(*output_, line, 0), 0);
  EXPECT_EQ(Records(), (std::vector<std::string>{"56: 00 00 00 00 00 00 00 00", "57: 00 18 00 00 00 01",
                                                 "63: 00 18 00 00 01"}));
  EXPECT_EQ(output_->dots[4][0], 1u);
}

TEST_F(RasterLineOutput, PlaneMaskKeepsTheColourPlanesOfItsBits) {
  // Bit 3 keeps K, bit 2 Y, bit 0 C, bit 1 M; white planes are never masked.
  const std::pair<int, std::string> cases[] = {
      {0, "57 58 59 5A 63"}, {8, "57 63"}, {4, "58 63"}, {1, "59 63"}, {2, "5A 63"}, {9, "57 59 63"},
  };
  for (const auto& [mask, expected] : cases) {
    capture_ = {};
    Make({.group = kColourAndWhite, .planeMask = mask, .lineBytes = 4});
    PlaneLine line = Line();
    // The two set bits of 0x81 are two 1-bit dots in mode 6, which is the count of 2 expected
    // below for a kept plane.
    for (auto& plane : line.bytePlanes) plane[1] = 0x81;
    ASSERT_EQ(OutputLine(*output_, line, 0), 0);
    std::string codes;
    for (const auto& r : Records()) {
      if (r.substr(0, 2) != "56") codes += (codes.empty() ? "" : " ") + r.substr(0, 2);
    }
    EXPECT_EQ(codes, expected) << "mask " << mask;
    for (int t = 0; t < 4; ++t) {
      // The decimal text 57, 58 and 59 happens to equal the hex codes of types 0 to 2. For type 3
      // the sum gives 60, which is not a code here, so 5A is looked up separately.
      const bool kept = codes.find(std::to_string(57 + t)) != std::string::npos ||
                        (t == 3 && codes.find("5A") != std::string::npos);
      // A masked plane counts 0, so the mask has to take effect before the dots are counted and
      // not merely suppress the record.
      EXPECT_EQ(output_->dots[static_cast<size_t>(t)][0], kept ? 2u : 0u) << "mask " << mask << " type " << t;
    }
  }
}

// Bit 0 of the mask keeps pixels of value 1, bit 1 those of value 2 and bit 2 those of value 3.
// Mask 3 therefore turns 0xE4 (11 10 01 00) into 00 10 01 00 = 0x24.
TEST_F(RasterLineOutput, LevelMaskClearsTheOtherLevelsOfTwoBitPixelsOnly) {
  // 0xE4 holds the pixels 3, 2, 1, 0.
  const std::pair<int, std::string> cases[] = {{1, "04"}, {2, "20"}, {4, "C0"}, {3, "24"}, {7, "E4"}};
  for (const auto& [mask, expected] : cases) {
    capture_ = {};
    Make({.group = kColourAndWhite, .halftoneMode = 5, .compression = 0, .levelMask = mask, .lineBytes = 2});
    PlaneLine line = Line();
    line.bytePlanes[0][0] = 0xE4;
    line.bytePlanes[4][0] = 0xE4;  // 1-bit white in mode 5: no levels to mask
    ASSERT_EQ(OutputLine(*output_, line, 0), 0);
    auto records = Records();
    ASSERT_EQ(records.size(), 3u);
    // The second byte of the line is zero but still sent: one trailing byte rounds down to none in
    // a 2-bit plane.
    EXPECT_EQ(records[1], "57: 00 00 00 00 " + expected + " 00") << "mask " << mask;
    EXPECT_EQ(records[2], "63: 00 00 00 00 E4") << "mask " << mask;
    EXPECT_EQ(line.bytePlanes[0][0], 0xE4);  // the caller's line is left as it was
  }
}

TEST_F(RasterLineOutput, RunLengthLinesAndTheCompressionSwitches) {
  // One output serves all four lines below, and the method in force carries over from line to
  // line, so their order decides where a 0x0B record is expected.
  Make({.compression = 1, .compressionPercent = 99, .lineBytes = 128});
  PlaneLine line = Line();
  // The input must hold a non-zero byte and fit in the line: an empty line would give no records
  // and leave nothing to erase at the front.
  auto output = [&](const std::vector<uint8_t>& bytes) {
    line.Clear();
    std::copy(bytes.begin(), bytes.end(), line.bytePlanes[0].begin());
    EXPECT_EQ(OutputLine(*output_, line, 0), 0);
    auto records = Records();
    records.erase(records.begin());  // 0x56
    return records;
  };
  // Values 1 to 100 have no repeats to shorten and no zeros to trim, so run-length coding cannot
  // gain and the bytes go out raw behind a switch to method 0.
  std::vector<uint8_t> distinct(100);
  for (size_t i = 0; i < distinct.size(); ++i) distinct[i] = static_cast<uint8_t>(i + 1);
  // The job header left the stream in method 1: a gaining line needs no switch.
  // 100 bytes of a 128-byte line: 28 bytes of 8 pixels are right blank.
  EXPECT_EQ(output(std::vector<uint8_t>(100, 0x77)), (std::vector<std::string>{"57: 00 00 00 E0 9D 77"}));
  EXPECT_EQ(output(distinct),
            (std::vector<std::string>{"0B: 00 00 00 00 00 00 00 00", "57: 00 00 00 E0 " + ToHex(distinct)}));
  // Coded as runs of 2, 3 and 1 this would take 6 bytes, no fewer than the input. It stays raw,
  // and as method 0 is already in force no switch appears. The right blank is 122 bytes of 8
  // pixels, 976 = 0x03D0.
  EXPECT_EQ(output(Hex("01 01 02 02 02 03")),
            (std::vector<std::string>{"57: 00 00 03 D0 01 01 02 02 02 03"}));
  EXPECT_EQ(output(std::vector<uint8_t>(128, 0x33)),
            (std::vector<std::string>{"0B: 01 00 00 00 00 00 00 00", "57: 00 00 00 00 82 33 00 33"}));
}

TEST_F(RasterLineOutput, DeflateLinesAreZlibStreamsThatInflateBack) {
  Make({.compression = 2, .lineBytes = 2000});
  std::mt19937 random(7);
  // The 16 spare bytes let a stream that inflates slightly too long show up as a size difference
  // in the comparison instead of a buffer error from zlib.
  auto inflate = [](const std::vector<uint8_t>& stream, size_t size) {
    std::vector<uint8_t> out(size + 16);
    uLongf length = out.size();
    EXPECT_EQ(uncompress(out.data(), &length, stream.data(), stream.size()), Z_OK);
    out.resize(length);
    return out;
  };
  // The first 4 payload bytes are the left and right blanks; only what follows is line data.
  auto payloadOf = [](const StreamItem& item) {
    return std::vector<uint8_t>(item.payload.begin() + 4, item.payload.end());
  };
  PlaneLine line = Line();
  // The rounds run sparse, noise, sparse on one output. The first needs no switch as the stream
  // starts in method 2, the second switches to 0 and the third back to 2.
  for (int round = 0; round < 3; ++round) {
    // Sparse dots compress; noise does not and goes raw behind a switch to 0.
    const bool noise = round == 1;
    line.Clear();
    for (size_t i = 10; i < 1990; ++i) {
      line.bytePlanes[0][i] = static_cast<uint8_t>(noise ? random() : (random() % 16 == 0 ? 0x40 : 0));
    }
    // Random bytes may be zero, so both ends are forced non-zero. This pins the trimming at 10
    // bytes on either side, 80 pixels = 0x50, and the data at 1980 bytes.
    line.bytePlanes[0][10] = line.bytePlanes[0][1989] = 0x81;
    std::vector<uint8_t> middle(line.bytePlanes[0].begin() + 10, line.bytePlanes[0].begin() + 1990);
    ASSERT_EQ(OutputLine(*output_, line, 0), 0);
    WalkResult walk = WalkJobStream(capture_.streams[0]);
    capture_.streams[0].clear();
    ASSERT_TRUE(walk.ok()) << walk.error;
    auto switches = FindRecords(walk.items, 0x0B);
    auto raster = FindRecords(walk.items, 0x57);
    ASSERT_EQ(raster.size(), 1u);
    EXPECT_EQ(ToHex(std::vector<uint8_t>(raster[0]->payload.begin(), raster[0]->payload.begin() + 4)),
              "00 50 00 50");
    if (noise) {
      ASSERT_EQ(switches.size(), 1u);
      EXPECT_EQ(switches[0]->payload[0], 0);
      EXPECT_EQ(payloadOf(*raster[0]), middle);
    } else {
      EXPECT_EQ(switches.size(), round == 0 ? 0u : 1u);
      if (!switches.empty()) {
        EXPECT_EQ(switches[0]->payload[0], 2);
      }
      EXPECT_LT(payloadOf(*raster[0]).size(), middle.size());
      EXPECT_EQ(inflate(payloadOf(*raster[0]), middle.size()), middle);
    }
  }
}

TEST_F(RasterLineOutput, UncompressedStreamsNeverSwitch) {
  Make({.compression = 0, .lineBytes = 100});
  PlaneLine line = Line();
  std::fill(line.bytePlanes[0].begin(), line.bytePlanes[0].end(), 0x77);
  ASSERT_EQ(OutputLine(*output_, line, 0), 0);
  // A run like this would shrink under method 1, yet it is sent raw. Index 1 must be the raster
  // record directly after the band record, so a 0x0B between them would fail the test.
  EXPECT_EQ(Records()[1], "57: 00 00 00 00 " + ToHex(std::vector<uint8_t>(100, 0x77)));
}

// A count of the dots of a plane, one pixel at a time.
DotCounts NaiveDots(const std::vector<uint8_t>& bytes, size_t length, bool twoBit) {
  DotCounts counts{};
  for (size_t i = 0; i < length; ++i) {
    for (int shift = 0; shift < 8; shift += twoBit ? 2 : 1) {
      const int v = (bytes[i] >> shift) & (twoBit ? 3 : 1);
      if (!twoBit && v == 1) ++counts[0];
      // Two-bit counts are stored from the highest level down: value 3 at index 0, 2 at index 1
      // and 1 at index 2. Zero pixels are not counted, and 1-bit dots use index 0 alone. The 2-bit
      // byte 0xE4 thus counts {1, 1, 1}.
      if (twoBit && v > 0) ++counts[static_cast<size_t>(3 - v)];
    }
  }
  return counts;
}

TEST_F(RasterLineOutput, DotCountersMatchANaiveCount) {
  struct Case {
    PlaneGroup group;
    int halftoneMode;
  };
  const Case cases[] = {
      {kEverything, 6}, {kEverything, 3}, {kColourAndWhite, 5}, {kWhiteTwiceFromA, 4}, {kWhiteTwiceFromA, 0}};
  std::mt19937 random(11);
  for (const auto& c : cases) {
    capture_ = {};
    // Longer than the 16383 bytes that the 2-bit counter sums before it carries.
    Make({.group = c.group, .halftoneMode = c.halftoneMode, .lineBytes = 16400});
    // Sums both lines of a case, because the counters of an output run on from line to line. Types
    // outside the group stay zero here and so are checked to be untouched.
    std::array<DotCounts, 6> expected{};
    PlaneLine line = Line(8);
    for (int n = 0; n < 2; ++n) {
      for (auto& plane : line.bytePlanes) {
        for (auto& b : plane) b = static_cast<uint8_t>(random() % 3 == 0 ? random() : 0);
      }
      ASSERT_EQ(OutputLine(*output_, line, 0), 0);
      for (int t = 0; t < 6; ++t) {
        // Colour types read the plane of their own number and the two white types the planes named
        // by the group; -1 marks a colour type that the group does not print.
        int plane =
            t < 4 ? (c.group.colour == 1 ? t : -1) : (t == 4 ? c.group.whitePlaneA : c.group.whitePlaneB);
        if (t == 5 && plane < 0 && c.group.doubleMode == 2) plane = c.group.whitePlaneA;
        if (plane < 0) continue;
        const bool twoBit = c.halftoneMode == 3 || c.halftoneMode == 4 || (c.halftoneMode == 5 && t < 4);
        // In mode 5 white is 1-bit and fills just the first half of the buffer. The random bytes
        // in the second half must not be counted.
        const size_t length = c.halftoneMode == 5 && t >= 4 ? lineBytes_ / 2 : lineBytes_;
        DotCounts d = NaiveDots(line.bytePlanes[static_cast<size_t>(plane)], length, twoBit);
        for (size_t k = 0; k < 3; ++k) expected[static_cast<size_t>(t)][k] += d[k];
      }
    }
    EXPECT_EQ(output_->dots, expected) << "mode " << c.halftoneMode;
  }
}

TEST_F(RasterLineOutput, FailedWritesEndTheLineWithTheirCodes) {
  struct Case {
    int compression;
    uint8_t failCode;
    bool failData;
    int expected;
  };
  const Case cases[] = {
      {0, 0x56, false, -440},
      {0, 0x57, false, -410},
      {0, 0x57, true, -410},
      {1, 0x0B, false, -429},
  };
  for (const auto& c : cases) {
    capture_ = {};
    Make({.compression = c.compression, .lineBytes = 16});
    PlaneLine line = Line();
    // Sixteen different non-zero bytes cannot gain from run-length coding, which forces the 0x0B
    // switch that the last case makes fail.
    for (size_t i = 0; i < 16; ++i) line.bytePlanes[0][i] = static_cast<uint8_t>(i + 1);
    // Gives plane 1 a dot, so a line that carried on after the failure would write a 0x58 record
    // and be noticed below.
    line.bytePlanes[1][0] = 1;
    bool headerSeen = false;
    // Returning true makes the call fail. A record's header and data come as separate calls: with
    // failData the matching header passes and sets headerSeen, and the next call, the data, fails
    // instead.
    capture_.failWhen = [&](const CapturedCall& call) {
      if (call.data.size() >= 4 && call.data[0] == '#' && call.data[3] == c.failCode) {
        headerSeen = true;
        return !c.failData;
      }
      return c.failData && headerSeen;
    };
    EXPECT_EQ(OutputLine(*output_, line, 0), c.expected);
    // Plane 1 was never reached.
    for (const auto& call : capture_.calls) EXPECT_FALSE(call.data.size() > 3 && call.data[3] == 0x58);
  }
}

TEST_F(RasterLineOutput, EmptyPageLineForGroupsOfColourOnlyOrWhiteOnly) {
  struct Case {
    PlaneGroup group;
    int halftoneMode;
    std::vector<std::string> records;
  };
  // An empty record carries the whole line as left blank and no data. For 32 bytes that is 256
  // pixels (01 00) at 1 bit and 128 (00 80) at 2 bits; white in mode 5 uses 16 bytes of 8 pixels,
  // also 128. Doubled white writes only 63, and groups with both inks or none write nothing.
  const Case cases[] = {
      {kColour, 6, {"56: 00 00 00 00 00 00 00 00", "57: 01 00 00 00"}},
      {kColour, 3, {"56: 00 00 00 00 00 00 00 00", "57: 00 80 00 00"}},
      {kWhite, 5, {"56: 00 00 00 00 00 00 00 00", "63: 00 80 00 00"}},
      {kWhiteTwiceFromA, 6, {"56: 00 00 00 00 00 00 00 00", "63: 01 00 00 00"}},
      {kColourAndWhite, 6, {}},
      {PlaneGroup{}, 6, {}},
  };
  for (const auto& c : cases) {
    capture_ = {};
    Make({.group = c.group, .halftoneMode = c.halftoneMode, .lineBytes = 32});
    // A counter other than zero shows that the band record of the empty line is numbered 0
    // regardless of how many blank lines went before.
    output_->lineCounter = 7;
    EXPECT_EQ(WriteEmptyLine(*output_), 0);
    EXPECT_EQ(Records(), c.records) << "mode " << c.halftoneMode;
  }
}

TEST_F(RasterLineOutput, NoEmptyPageLineAfterALineWasWritten) {
  Make({});
  PlaneLine line = Line();
  line.bytePlanes[0][0] = 1;
  ASSERT_EQ(OutputLine(*output_, line, 0), 0);
  // Called just to discard the printed line's records, so the last check sees only what
  // WriteEmptyLine adds.
  Records();
  EXPECT_EQ(WriteEmptyLine(*output_), 0);
  EXPECT_TRUE(Records().empty());
}

TEST(HalftonedLineBytes, FollowsDepthAndResolution) {
  ZkImgProcessParams params{};
  // A width of 8400 takes 1050 bytes at 1 bit and 2100 at 2 bits, and horizontal resolution 3
  // doubles the latter to 4200. Sizes round up: 9 pixels doubled are 18 bits, which need 3 bytes,
  // and the result is 4.
  const std::tuple<int, int, int, size_t> cases[] = {
      {6, 0, 8400, 1050}, {3, 0, 8400, 2100}, {5, 3, 8400, 4200}, {0, 3, 9, 4}, {2, 0, 0, 0},
  };
  for (const auto& [mode, resolution, width, bytes] : cases) {
    params.halftoneMode = mode;
    params.horizontalResolution = resolution;
    EXPECT_EQ(HalftonedLineBytes(params, width), bytes) << mode << " " << resolution << " " << width;
  }
}

}  // namespace
}  // namespace imgproc::test
