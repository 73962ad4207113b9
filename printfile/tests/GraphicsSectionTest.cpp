// Graphics sections: raster records summed into the preview planes, the fields of the graphics
// start, and the decoding and error texts of raster records.
#include <gtest/gtest.h>

#include "DotWeights.h"
#include "RasterDecoding.h"
#include "ReaderTestSupport.h"

namespace printfile::test {
namespace {

// The small platen of SmallJob: 600-byte lines and 150 preview rows.
constexpr int kRows = 150;

// The four colour components of a pixel lie side by side, with C at 0, M at 1 and K at 3. With a
// width of 300, row 149, column 0, component 3 is sample (149 * 300 + 0) * 4 + 3 = 178,803. The
// width used is the reader's current previewWidth, so a page from a section of another width needs
// its own index.
uint16_t Color(const CZkpFile& r, int page, int row, int column, int component) {
  return r.colorPlanes[page][(static_cast<size_t>(row) * r.previewWidth + column) * 4 + component];
}

// White has one sample a pixel, so the index lacks the factor of four. The page needs a white
// plane; a section without white leaves a null pointer.
uint16_t White(const CZkpFile& r, int page, int row, int column) {
  return r.whitePlanes[page][static_cast<size_t>(row) * r.previewWidth + column];
}

// One section with `lines` on line numbers 0.., each of `code` with `data` (raw), then the end.
std::vector<uint8_t> OneSection(const GraphicsStart& start, uint16_t code, const std::vector<uint8_t>& data,
                                int lines = 1, uint8_t inkSet = 20) {
  PrintFileBuilder job = SmallJob(inkSet);
  job.GraphicsStartRecord(start).Compress(0);
  // Line numbers 0 to 7 fall into one preview row, so up to eight lines add into the same cells.
  for (int l = 0; l < lines; ++l) job.Lf(static_cast<uint16_t>(l)).RasterRaw(code, data);
  job.GraphicsEnd().End();
  return job.bytes;
}

TEST(GraphicsSection, FullOneBitRowsFillACellAfterEightLines) {
  // One raster byte feeds one column, so 300 bytes cover the whole width. Eight lines of 2,048
  // give 16,384, the ceiling of a cell.
  const ParseOutcome outcome = Parse(OneSection({}, kCodeRasterC, std::vector<uint8_t>(300, 0xFF), 8, 16));
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.previewWidth, 300);  // both inks 1-bit: 4 x ceil(600 / 8)
  EXPECT_EQ(r.previewHeight, kRows);
  for (int column : {0, 150, 299}) EXPECT_EQ(Color(r, 0, kRows - 1, column, 0), 16384);
  // The row before the last stays empty, which shows that the eighth line still belongs to the
  // first cell.
  EXPECT_EQ(Color(r, 0, kRows - 2, 0, 0), 0);
  EXPECT_EQ(Color(r, 0, kRows - 1, 0, 1), 0);
  // The total page repeats the only page.
  EXPECT_EQ(Color(r, 1, kRows - 1, 0, 0), 16384);
}

TEST(GraphicsSection, DotWeightsOfTwoBitData) {
  // A two-bit dot of value 3 weighs 512 and one of value 1 a third of that. Four dots of value 1
  // make 0x55, and 2048 / 3 is kept as 682. In one-bit data each set dot weighs 256, so 0x81 with
  // two dots gives 512.
  EXPECT_EQ(kTwoBitDotWeights[0xFF], 2048);
  EXPECT_EQ(kTwoBitDotWeights[0x55], 682);
  EXPECT_EQ(kOneBitDotWeights[0xFF], 2048);
  EXPECT_EQ(kOneBitDotWeights[0x81], 512);
  // Colour 2 bits a dot: margins in dots are doubled into bytes (16 dots -> 2 bytes -> 4).
  PrintFileBuilder job = SmallJob(16);
  job.GraphicsStartRecord({.depth = 1}).Compress(0).Lf(0).RasterRaw(kCodeRasterM, {0xFF, 0x55}, 16);
  job.GraphicsEnd().End();
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.previewWidth, 600);
  // Column 3 is the last of the margin, and the two data bytes follow in columns 4 and 5.
  EXPECT_EQ(Color(r, 0, kRows - 1, 3, 1), 0);
  EXPECT_EQ(Color(r, 0, kRows - 1, 4, 1), 2048);
  EXPECT_EQ(Color(r, 0, kRows - 1, 5, 1), 682);
}

TEST(GraphicsSection, RowsByDirectionAndWhiteChannels) {
  struct Case {
    uint8_t direction;
    uint16_t code;
    int channel;
    int row;        // -1: not collected
  };
  // The whiteChannel option selects which white records are collected. W3 and code 97 count with
  // channel 0, W1 needs channel 3 and is passed over with 0, the normal four-channel record is
  // taken with channel 2 and the reverse one with channel 1. Code 95 is passed over with channel
  // 0.
  const Case cases[] = {
      {0, kCodeRasterW3, 0, kRows - 1}, {1, kCodeRasterW3, 0, 0}, {0, kCodeRasterW1, 0, -1},
      {0, kCodeRasterW1, 3, kRows - 1}, {0, kCodeRasterW4chNormal, 2, kRows - 1},
      {0, kCodeRasterW4chReverse, 1, kRows - 1}, {0, 97, 0, kRows - 1}, {0, 95, 0, -1},
  };
  for (const Case& c : cases) {
    ParseOptions options;
    options.whiteChannel = c.channel;
    const ParseOutcome outcome =
        Parse(OneSection({.color = 0, .white = 1, .direction = c.direction}, c.code, {0x80}), options);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZkpFile& r = *outcome.reader;
    const uint16_t top = White(r, 0, kRows - 1, 0), bottom = White(r, 0, 0, 0);
    // The byte 0x80 holds one dot of 256. Adding both edge rows catches a dot placed in the wrong
    // row, or in both, as well as one that should not have been collected.
    EXPECT_EQ(top + bottom, c.row < 0 ? 0 : 256) << c.code << " " << c.channel;
    if (c.row >= 0) {
      EXPECT_EQ(White(r, 0, c.row, 0), 256) << c.code;
    }
  }
}

TEST(GraphicsSection, WhiteRecordsOfASectionWithoutWhiteAreNotCollected) {
  const ParseOutcome outcome = Parse(OneSection({.color = 1, .white = 0}, kCodeRasterW4chNormal, {0xFF}));
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  // The record is read without an error, but as the graphics start declares no white, no plane is
  // created to hold it.
  EXPECT_EQ(outcome.reader->whitePlanes[0], nullptr);
}

TEST(GraphicsSection, TwoImagesGiveThreeEntriesWithTheTotal) {
  PrintFileBuilder job = SmallJob();
  job.GraphicsStartRecord({.color = 0, .white = 1}).Compress(0).Lf(0).RasterRaw(kCodeRasterW4chNormal, {0xFF});
  job.Lf(8).RasterRaw(kCodeRasterW4chNormal, {0x0F});
  job.GraphicsEnd();
  job.GraphicsStartRecord({.color = 1, .white = 0}).Compress(0).Lf(0).RasterRaw(kCodeRasterK, {0xFF});
  job.GraphicsEnd().End();
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.imageCount, 3);
  EXPECT_EQ(r.GetImageCount(), 2);
  // Kind 2 is white alone, 1 colour alone and 3 both. The last entry is the total, which
  // GetImageCount leaves out.
  EXPECT_EQ(r.imageKind, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(r.imagePage, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(r.pageCount, 3);
  // The total takes its white from the first section and its K from the second, each at the place
  // it had on its own page.
  EXPECT_EQ(White(r, 2, kRows - 1, 0), 2048);
  EXPECT_EQ(White(r, 2, kRows - 2, 0), 1024);
  EXPECT_EQ(Color(r, 2, kRows - 1, 0, 3), 2048);
}

TEST(GraphicsSection, RasterErrorsNameTheirPlane) {
  // A result joins the decoder's code with the plane: C takes off 1000, M 1100, Y 1200, K 1300,
  // and W1 starts at 1400. The repeat overflow -83 in plane C becomes -1083, and the same kind of
  // cut raw data, -80, is -1380 in K and -2080 in W7.
  struct Case {
    const char* name;
    std::function<void(PrintFileBuilder&)> body;
    int result;
    const char* text;
    bool cut = false;  // the file ends behind the body
  };
  // At 700 bytes this is 100 more than a line holds, both raw and after inflating.
  const std::vector<uint8_t> wide(700, 0xAA);
  // The run-length overflows need little input. Ten bytes of 0x80 are five repeats of 129, or 645
  // bytes. The margin of 4,700 dots is at least 587 bytes, so a control byte announcing 128
  // literals already passes 600, before the missing literals are asked for.
  const Case cases[] = {
      {"repeatOverflow", [](PrintFileBuilder& j) { j.Compress(1).RasterData(kCodeRasterC, std::vector<uint8_t>(10, 0x80)); },
       -1083, "overflow compress repeat raster. C"},
      {"literalOverflow", [&](PrintFileBuilder& j) { j.RasterData(kCodeRasterM, {0x7F}, 4700); },
       -1184, "overflow compress raw raster. M"},
      {"rawOverflow", [&](PrintFileBuilder& j) { j.Compress(0).RasterRaw(kCodeRasterY, wide); },
       -1279, "overflow raw raster. Y"},
      {"headerCut", [](PrintFileBuilder& j) { j.RecordHeader(kCodeRasterW4chReverse, 8).Append({0, 0}); },
       -2332, "incomplete start commandW4ch Reverse", true},
      {"rawCut", [](PrintFileBuilder& j) { j.Compress(0).RecordHeader(kCodeRasterK, 20).Zeros(6); },
       -1380, "incomplete raw raster. K", true},
      {"controlCut", [](PrintFileBuilder& j) { j.RecordHeader(kCodeRasterW1, 10).Zeros(4); },
       -1481, "incomplete compress raster. W1", true},
      {"repeatCut", [](PrintFileBuilder& j) { j.RecordHeader(94, 10).Append({0, 0, 0, 0, 0xF0}); },
       -1582, "incomplete compress repeat raster. W2", true},
      {"literalCut", [](PrintFileBuilder& j) { j.RecordHeader(92, 10).Append({0, 0, 0, 0, 0x05, 1}); },
       -1785, "incomplete compress raw raster. W4", true},
      {"deflateBad", [](PrintFileBuilder& j) { j.Compress(2).RasterData(98, {1, 2, 3, 4}); },
       -1977, "illegal deflate raster. W6"},
      {"deflateOverflow", [&](PrintFileBuilder& j) { j.Compress(2).RasterZlib(96, wide); },
       -2176, "overflow deflate raster. W8"},
      {"deflateCut", [&](PrintFileBuilder& j) { j.Compress(2).RecordHeader(97, 40).Zeros(10); },
       -2080, "incomplete raw raster. W7", true},
  };
  for (const Case& c : cases) {
    PrintFileBuilder job = SmallJob();
    job.GraphicsStartRecord({.white = 1, .depth = 5}).Lf(0);
    c.body(job);
    // The cut cases leave out the closing records, since those would otherwise be read as the rest
    // of the unfinished raster data.
    if (!c.cut) job.GraphicsEnd().End();
    const ParseOutcome outcome = Parse(job.bytes);
    EXPECT_EQ(outcome.result, c.result) << c.name;
    EXPECT_EQ(outcome.text, c.text) << c.name;
  }
  ErrorText none;
  // Only a negative code with a known plane is changed: -78 for W5 becomes -78 - 1800 = -1878. An
  // unknown plane leaves the code as it is, and so does a result that is no error.
  EXPECT_EQ(DescribeRasterError(-78, kPlaneW5, none), -1878);
  EXPECT_EQ(DescribeRasterError(-78, 0x104, none), -78);
  EXPECT_EQ(DescribeRasterError(3, kPlaneC, none), 3);
}

// Decoding starts at index 1 of the line, as behind a margin of one byte, and `end` is an index in
// the line rather than a length. The returned bytes are therefore those from 1 up to `end`, and a
// capacity of 200 leaves room for 199.
std::vector<uint8_t> Decode(const std::vector<uint8_t>& input, int* result, uint32_t capacity = 200,
                            size_t count = SIZE_MAX) {
  MemoryFile file(input);
  ReadBuffer buffer(file);
  std::vector<uint8_t> line(capacity, 0xEE);
  uint32_t end = 0;
  *result = DecodeRunLengthRaster(line.data(), 1, static_cast<int64_t>(count == SIZE_MAX ? input.size() : count),
                                  capacity, end, buffer);
  return std::vector<uint8_t>(line.begin() + 1, line.begin() + end);
}

TEST(GraphicsSection, RunLengthDecoding) {
  int result = 0;
  // A control byte of 0x80 or more repeats the next byte 257 minus its value times: 0xFF gives 2
  // copies and 0x80 gives 129. A smaller one announces its value plus one literal bytes, so 0x02
  // takes three.
  EXPECT_EQ(Decode({0xFF, 0x00}, &result), std::vector<uint8_t>(2, 0));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Decode({0x80, 0xAA}, &result), std::vector<uint8_t>(129, 0xAA));
  EXPECT_EQ(Decode({0x02, 1, 2, 3}, &result), (std::vector<uint8_t>{1, 2, 3}));
  // The last byte asks for a repeat but the count ends before its data byte; it adds nothing and
  // is not an error.
  EXPECT_EQ(Decode({0x00, 9, 0x81}, &result), (std::vector<uint8_t>{9}));
  EXPECT_EQ(result, 0);
  // A literal run is taken whole even where it passes the stated count.
  EXPECT_EQ(Decode({0x02, 1, 2, 3}, &result, 200, 2), (std::vector<uint8_t>{1, 2, 3}));
  // Runs end exactly at the capacity, and one byte more is refused before anything is written.
  EXPECT_EQ(Decode({0x80, 0xAA}, &result, 130).size(), 129u);
  // 129 copies from index 1 end at 130, so a capacity of 129 is one short. The same holds for
  // three literals that end at 4 with a capacity of 3.
  Decode({0x80, 0xAA}, &result, 129);
  EXPECT_EQ(result, -83);
  Decode({0x02, 1, 2, 3}, &result, 3);
  EXPECT_EQ(result, -84);
}

TEST(GraphicsSection, ZlibLineGivesTheSamplesOfItsRawForm) {
  std::vector<uint8_t> line(600);
  // The factor 7 makes neighbouring bytes differ, so a shift by one column would show in the
  // comparison.
  for (size_t i = 0; i < line.size(); ++i) line[i] = static_cast<uint8_t>(i * 7);
  auto parse = [&](uint8_t compression) {
    PrintFileBuilder job = SmallJob(16);
    job.GraphicsStartRecord({.depth = 1}).Compress(compression).Lf(3);
    if (compression == 2) {
      job.RasterZlib(kCodeRasterC, line);
    } else {
      job.RasterRaw(kCodeRasterC, line);
    }
    job.GraphicsEnd().End();
    return Parse(job.bytes);
  };
  const ParseOutcome raw = parse(0), zlib = parse(2);
  ASSERT_EQ(raw.result, 0) << raw.text;
  ASSERT_EQ(zlib.result, 0) << zlib.text;
  // The comparison covers the whole colour plane, 600 x 150 pixels of four components, so a stray
  // sample in either form would be found too.
  const size_t samples = size_t{600} * kRows * 4;
  EXPECT_TRUE(std::equal(raw.reader->colorPlanes[0].get(), raw.reader->colorPlanes[0].get() + samples,
                         zlib.reader->colorPlanes[0].get()));
  EXPECT_EQ(Color(*zlib.reader, 0, kRows - 1, 1, 0), kTwoBitDotWeights[7]);

  // A record of only its header is an empty line.
  PrintFileBuilder empty = SmallJob(16);
  // The margin of 4,800 dots already reaches byte 600, the end of the line. With no data behind it
  // nothing has to be placed, so this is no overflow.
  empty.GraphicsStartRecord({}).Compress(2).Lf(0).RasterData(kCodeRasterC, {}, 4800).GraphicsEnd().End();
  const ParseOutcome outcome = Parse(empty.bytes);
  EXPECT_EQ(outcome.result, 0) << outcome.text;
  EXPECT_EQ(outcome.reader->colorPlanes[0][0], 0);
}

TEST(GraphicsSection, WidthShrinksThenGrowsWithoutPassingThePlanes) {
  PrintFileBuilder job = SmallJob(16);
  // 1-bit section: previewWidth 300; a raster line reaching the capacity (600 bytes).
  job.GraphicsStartRecord({}).Compress(0).Lf(0).RasterRaw(kCodeRasterC, std::vector<uint8_t>(600, 0xFF));
  job.GraphicsEnd();
  // A platen record now does not widen the line buffer.
  job.PlatenInches(4, 1);
  job.GraphicsStartRecord({.depth = 1}).Compress(0).Lf(0).RasterRaw(kCodeRasterC, std::vector<uint8_t>(600, 0xFF));
  // The line holds 600 bytes, and 601 are still refused although the platen record before this
  // section names a larger platen.
  job.Lf(0).RasterRaw(kCodeRasterK, std::vector<uint8_t>(601, 0xFF));
  job.GraphicsEnd().End();
  const ParseOutcome outcome = Parse(job.bytes);
  EXPECT_EQ(outcome.result, -1379) << outcome.text;
  EXPECT_EQ(outcome.text, "overflow raw raster. K");
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.previewWidth, 600);
  EXPECT_EQ(r.PlaneStride(), 600u);
  // The error comes from the K record, but the C line read before it is kept in the second
  // section's plane up to its last column.
  EXPECT_EQ(Color(r, 1, kRows - 1, 599, 0), 2048);
}

TEST(GraphicsSection, FortySectionsAreRead) {
  PrintFileBuilder job = SmallJob(16);
  for (int s = 0; s < 40; ++s) {
    // Even sections give two dots, 512, and odd ones a single dot, 256. The total of 15,360 stays
    // below the ceiling of 16,384, so clamping cannot hide a section that was left out.
    job.GraphicsStartRecord({.images = 1}).Compress(0).Lf(0).RasterRaw(kCodeRasterC, {static_cast<uint8_t>(s % 2 ? 0x80 : 0xC0)});
    job.GraphicsEnd();
  }
  job.End();
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.pageCount, 41);
  EXPECT_EQ(r.imageCount, 41);
  EXPECT_EQ(Color(r, 40, kRows - 1, 0, 0), 20 * 512 + 20 * 256);
}

TEST(GraphicsSection, PlaneBudgetRefusesBeforeAllocating) {
  // Line 600 + image 600 x 150 x 4 = 360,600 bytes; a colour plane 720,000 and a white one 180,000.
  const struct {
    // Each of the later budgets is one byte short of the next allocation, so each case stops at
    // another step and has its own code. Samples take two bytes: 600 x 150 x 4 x 2 is 720,000 for
    // colour and 600 x 150 x 2 is 180,000 for white. The planes are sized for the full 600 columns
    // although one-bit data uses 300.
    uint64_t budget;
    int result;
  } cases[] = {{100, -61}, {360'599, -70}, {360'600 + 719'999, -71}, {360'600 + 720'000 + 179'999, -62}};
  for (const auto& c : cases) {
    ParseOptions options;
    options.planeBudget = c.budget;
    const ParseOutcome outcome = Parse(OneSection({.white = 1}, kCodeRasterC, {0xFF}), options);
    EXPECT_EQ(outcome.result, c.result) << c.budget;
    EXPECT_EQ(outcome.text, "alloc DIB memory");
  }
  // Room for the section but not for the total page.
  ParseOptions options;
  // The section's line, image and planes use up all but 100 bytes, and the total page needs
  // another 900,000.
  options.planeBudget = 360'600 + 900'000 + 100;
  const ParseOutcome outcome = Parse(OneSection({.white = 1}, kCodeRasterC, {0xFF}), options);
  EXPECT_EQ(outcome.result, -62);
  // The total's entry is already counted when its planes are refused, so after this failure
  // imageCount includes an entry whose page is not complete.
  EXPECT_EQ(outcome.reader->imageCount, 2);
}

TEST(GraphicsSection, ModeTwoRecordOfFourBytesCollectsNothing) {
  PrintFileBuilder job = SmallJob(16);
  // The four bytes are the raster header alone, so no compressed data follows. An empty input must
  // count as an empty line here and not as a damaged zlib stream.
  job.GraphicsStartRecord({}).Compress(2).Lf(0).RasterData(kCodeRasterC, {}).GraphicsEnd().End();
  const ParseOutcome outcome = Parse(job.bytes);
  EXPECT_EQ(outcome.result, 0) << outcome.text;
  EXPECT_EQ(Color(*outcome.reader, 0, kRows - 1, 0, 0), 0);
}

TEST(GraphicsSection, GraphicsStartFields) {
  // The pairs sit on both sides of each step: up to 25 gives 1, 26 to 45 gives 2, 46 to 70 gives
  // 3, and 71 gives 4.
  const std::pair<uint8_t, int> doubling[] = {{25, 1}, {26, 2}, {45, 2}, {46, 3}, {70, 3}, {71, 4}};
  for (auto [byte12, expected] : doubling) {
    const ParseOutcome outcome = Parse(OneSection({.byte12 = byte12, .flags = 1}, kCodeRasterC, {}));
    EXPECT_EQ(outcome.reader->doublePrinting, expected) << int{byte12};
  }
  // Byte 12 counts only while the lowest flag bit is set; without it even 71 gives 0.
  EXPECT_EQ(Parse(OneSection({.byte12 = 71, .flags = 0}, kCodeRasterC, {})).reader->doublePrinting, 0);
  // The copies are held in the flag bits above the lowest: 0x0E shifted right by one is 7.
  EXPECT_EQ(Parse(OneSection({.flags = 0x0E}, kCodeRasterC, {})).reader->whiteLayerCopies, 7);

  struct PassCase {
    uint8_t quality;
    uint8_t byte10;
    uint16_t x;
    int multiPass;
    int resolutionCode;
  };
  // Byte 10 is kept as multiPass unless it is the value that goes with the quality: 2 with quality
  // 0 and 10 with quality 2 both give 0. The resolution code depends on quality as well as
  // resolution: at 1200, qualities 0, 1 and 2 give 4, 1 and 5, while 600 with quality 1 gives 0.
  const PassCase passes[] = {{0, 2, 1200, 0, 4}, {2, 10, 1200, 0, 5}, {1, 2, 600, 2, 0}, {2, 2, 1200, 2, 5},
                             {0, 10, 720, 10, 4}, {1, 10, 1200, 10, 1}};
  for (const PassCase& c : passes) {
    PrintFileBuilder job = SmallJob();
    // The quality has to be known before the graphics start is read, so its record goes first.
    job.DriverSettings2(c.quality).GraphicsStartRecord({.xResolution = c.x, .multiPass = c.byte10});
    job.GraphicsEnd().End();
    const ParseOutcome outcome = Parse(job.bytes);
    EXPECT_EQ(outcome.reader->multiPass, c.multiPass) << int{c.quality} << " " << int{c.byte10};
    EXPECT_EQ(outcome.reader->resolutionCode, c.resolutionCode) << c.x;
  }
}

TEST(GraphicsSection, PauseOrTwoLayerWhite) {
  // Second section's byte 11 with two images so far: a white section after a colour image is a
  // pause; a white section after a white image is a second white layer.
  struct Case {
    uint8_t firstColor, firstWhite, secondColor, secondWhite;
    bool pause;
  };
  // The third case shows that the order does not matter for a pause: colour after white counts as
  // one just as white after colour does.
  const Case cases[] = {{1, 0, 0, 1, true}, {0, 1, 0, 1, false}, {0, 1, 1, 0, true}};
  for (const Case& c : cases) {
    PrintFileBuilder job = SmallJob();
    job.GraphicsStartRecord({.color = c.firstColor, .white = c.firstWhite}).GraphicsEnd();
    job.GraphicsStartRecord({.color = c.secondColor, .white = c.secondWhite, .byte11 = 3, .byte12 = 9}).GraphicsEnd();
    job.End();
    const ParseOutcome outcome = Parse(job.bytes);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZkpFile& r = *outcome.reader;
    // Bytes 11 and 12 go to one pair of fields, and the other pair stays 0, so the two meanings
    // exclude each other.
    EXPECT_EQ(r.whiteColorPause, c.pause ? 3 : 0);
    EXPECT_EQ(r.whiteColorPauseInterval, c.pause ? 9 : 0);
    EXPECT_EQ(r.twoLayerWhite, c.pause ? 0 : 3);
    EXPECT_EQ(r.twoLayerWhiteInterval, c.pause ? 0 : 9);
  }
}

TEST(GraphicsSection, SkippedSectionAddsNoPage) {
  PrintFileBuilder job = SmallJob();
  job.GraphicsStartRecord({.images = 1, .depth = 0}).Compress(0).Lf(0).RasterRaw(kCodeRasterC, {0xFF}).GraphicsEnd();
  job.GraphicsStartRecord({.images = 0, .depth = 5}).Compress(0).Lf(0).RasterRaw(kCodeRasterC, {0xFF}).GraphicsEnd();
  job.End();
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  EXPECT_EQ(r.pageCount, 2);  // the first page and the total
  EXPECT_EQ(r.imagePage, (std::vector<int>{0, 1}));
  // Samples are placed with the width of their section (300 for 1-bit data) and the total is
  // summed sample by sample.
  const size_t at = size_t{kRows - 1} * 300 * 4;
  EXPECT_EQ(r.colorPlanes[0][at], 2048);
  // The total equals the first page; had the skipped section's line been added at the same place,
  // it would be 4,096.
  EXPECT_EQ(r.colorPlanes[1][at], 2048);
  EXPECT_EQ(r.skipSection, 0);
  // With 2-bit data in the section before, the same section is read.
  PrintFileBuilder read = SmallJob();
  read.GraphicsStartRecord({.images = 1, .depth = 1}).GraphicsEnd();
  read.GraphicsStartRecord({.images = 0, .depth = 5}).GraphicsEnd().End();
  // The three pages are the two sections and the total, so a count of zero images alone does not
  // make a section skipped.
  EXPECT_EQ(Parse(read.bytes).reader->pageCount, 3);
}

}  // namespace
}  // namespace printfile::test
