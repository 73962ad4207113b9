// The composite image, the image count, the rendered preview and the section values a graphics
// start keeps (multiple pass, two-layer white, double printing) of a Vok8 print file.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>

#include "JobInfoFlow.h"
#include "PlaneAmounts.h"
#include "HostilePaths.h"
#include "PreviewRenderers.h"
#include "Vok8TestSupport.h"

namespace vok8family::test {
namespace {

using namespace printfile::test;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed parse is
// recorded and the caller still gets the outcome.
Outcome ParseOk(const PrintFileBuilder& job) {
  Outcome outcome = ParseBytes(job.bytes);
  EXPECT_EQ(outcome.result, 0) << outcome.text;
  return outcome;
}

TEST(Vok8Preview, CompositeKindByInkByte) {
  // In these rows the kind starts from 2, gains 1 when ink bits 0x10 and 0x01 are both set, and
  // takes the top three ink bits one place lower. So 0x31 gives 2 + 1 + 16 = 19 and 0xF0 gives 2 +
  // 112 = 114.
  const std::pair<uint8_t, int> cases[] = {{0x10, 2}, {0x11, 3}, {0x01, 2}, {0x31, 19}, {0xF0, 114}, {0x00, 2}};
  for (const auto& [ink, kind] : cases) {
    PrintFileBuilder job = Vok8Job(ink);
    job.End();
    const Outcome outcome = ParseOk(job);
    // A job without sections still gets its composite, and being the sole entry it is also the
    // last.
    ASSERT_EQ(outcome.reader->Images().size(), 1u);
    EXPECT_EQ(outcome.reader->Images().back().kind, kind) << int{ink};
  }
}

TEST(Vok8Preview, ImageCountAndEntryKinds) {
  struct Case {
    std::vector<GraphicsStart> sections;
    int count;
    std::vector<int> kinds;  // of the sections' entries
  };
  // An entry's kind adds 1 for colour, 2 for white and 16 times byte 15, so white alone with byte
  // 15 at 2 gives 34. The count follows the images a section announces, and a job with no section
  // still counts 1.
  const Case cases[] = {
      {{}, 1, {}},
      {{{.images = 1}}, 1, {1}},
      {{{.color = 0, .white = 1, .images = 3, .byte15 = 2}}, 3, {34, 34, 34}},
      {{{.images = 1}, {.white = 1, .images = 1}}, 2, {1, 3}},
  };
  for (const Case& c : cases) {
    PrintFileBuilder job = SmallJob();
    for (const GraphicsStart& s : c.sections) job.GraphicsStartRecord(s).GraphicsEnd();
    job.End();
    const Outcome outcome = ParseOk(job);
    EXPECT_EQ(outcome.reader->GetImageCount(), c.count);
    for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(outcome.reader->Images()[i].kind, c.kinds[i]);
    // The composite takes the slot after the sections.
    EXPECT_EQ(outcome.reader->Images().back().slot, static_cast<int>(c.sections.size()));
  }
}

TEST(Vok8Preview, CompositeSumsEveryEntryCappedAtFullCoverage) {
  PrintFileBuilder job = SmallJob();
  // At 1 bit a dot each set bit adds 256, and eight data rows fall into one preview row. Byte 0xF0
  // thus gives 4 x 8 x 256 = 8192, 0xFF gives 16384 and 0x80 gives 2048, all in preview row 0.
  for (const uint8_t byte : {uint8_t{0xF0}, uint8_t{0xFF}}) {
    job.GraphicsStartRecord({.white = 1, .direction = 1}).Compress(0);
    for (uint16_t row = 0; row < 8; ++row) {
      job.Lf(row).RasterRaw(kCodeRasterC, {byte, 0x80}).RasterRaw(kCodeRasterW4chNormal, {0x80});
    }
    job.GraphicsEnd();
  }
  const Outcome outcome = ParseOk(job.End());
  const CZkpFile& r = *outcome.reader;
  // The two sections take slots 0 and 1, so the samples below read slot 2, the composite. Its
  // first column would reach 24576 without the cap.
  ASSERT_EQ(r.GetImageCount(), 2);
  EXPECT_EQ(ColourSample(r, 2, 0, 0, 0), 16384);      // 8192 + 16384, capped
  EXPECT_EQ(ColourSample(r, 2, 0, 1, 0), 2 * 2048);
  EXPECT_EQ(WhiteSample(r, 2, 0, 0), 2 * 2048);
}

TEST(Vok8Preview, NothingToRenderReturnsZero) {
  PrintFileBuilder empty = Vok8Job();
  Outcome outcome = ParseOk(empty.End());
  // With no sections the image count is 1, while the composite is the single entry at index 0, so
  // this index is already past the end. It must return 0 just as -1 and 5 do.
  EXPECT_EQ(outcome.reader->DecodePage(outcome.reader->GetImageCount(), 0, 0), 0);
  EXPECT_EQ(outcome.reader->DecodePage(-1, 0, 0), 0);
  EXPECT_EQ(outcome.reader->DecodePage(5, 0, 0), 0);
}

// The first preview pixel of a one-section job against each renderer run on the same amounts.
TEST(Vok8Preview, RendererTableRowByRow) {
  using Renderer = printfile::PreviewLineRenderer;
  // A row names the renderer that must be chosen for its ink, driver bytes 11 and 12 and x
  // resolution, where 1200 leads to code 1 and 600 to code 0. The last field tells whether that
  // renderer is handed the white plane, which the last two rows need although they expect the same
  // renderers as a job without white.
  struct Case {
    const char* name;
    uint8_t ink;
    uint8_t driver11;
    uint8_t driver12;
    uint16_t x;
    Renderer expected;
    bool withWhite;
  };
  const Case cases[] = {
      {"no white planes, code 1", 0x10, 0, 1, 1200, &printfile::RenderPreviewLine2a, false},
      {"no white planes, code 0", 0x10, 0, 1, 600, &printfile::RenderPreviewLine1a, false},
      {"white, code 1, variant", 0x11, 0, 1, 1200, &printfile::RenderPreviewLine3, true},
      {"white, code 1", 0x11, 0, 0, 1200, &printfile::RenderPreviewLine2b, true},
      {"white, code 0, variant", 0x11, 0, 1, 600, &printfile::RenderPreviewLine1b, true},
      {"white, code 0", 0x11, 0, 0, 600, &printfile::RenderPreviewLine1c, true},
      {"white, flag clear, code 1", 0x11, 1, 1, 1200, &printfile::RenderPreviewLine2a, true},
      {"white, flag clear, code 0", 0x11, 1, 0, 600, &printfile::RenderPreviewLine1a, true},
  };
  // Lines of full 2-bit bytes (2048 each) a channel: C 4, M 6, Y 3, K 1 and white 5.
  const std::array<int, 5> lines{4, 6, 3, 1, 5};
  // Computes the amounts the reader should arrive at without going through it. Cyan's 4 lines make
  // 8192 and magenta's 6 make 12288, all below the cap of 16384, so the channels keep different
  // values.
  const std::array<uint8_t, 4> cmyk{
      printfile::PlaneSampleAmount(static_cast<uint16_t>(lines[0] * 2048)),
      printfile::PlaneSampleAmount(static_cast<uint16_t>(lines[1] * 2048)),
      printfile::PlaneSampleAmount(static_cast<uint16_t>(lines[2] * 2048)),
      printfile::PlaneSampleAmount(static_cast<uint16_t>(lines[3] * 2048))};
  const uint8_t white = printfile::PlaneSampleAmount(static_cast<uint16_t>(lines[4] * 2048));
  const Renderer all[] = {&printfile::RenderPreviewLine1a, &printfile::RenderPreviewLine1b,
                          &printfile::RenderPreviewLine1c, &printfile::RenderPreviewLine2a,
                          &printfile::RenderPreviewLine2b, &printfile::RenderPreviewLine3};
  // Runs all the renderers on the same amounts first. If two of them gave the same pixel, a wrong
  // choice between them would pass unnoticed, so the test stops here unless all results differ.
  // Keep this true when changing the line counts.
  std::set<std::array<uint8_t, 4>> distinct;
  for (Renderer r : all) {
    std::array<uint8_t, 4> out{};
    r(out.data(), cmyk.data(), &white, 1, 0, 0x000000);
    distinct.insert(out);
  }
  ASSERT_EQ(distinct.size(), std::size(all)) << "the fixture must tell the renderers apart";

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverSettings settings;
    settings.Set(11, c.driver11).Set(12, c.driver12);
    PrintFileBuilder job = SmallJob(c.ink);
    job.DriverSettingsRecord(settings)
        .GraphicsStartRecord({.white = 1, .direction = 1, .xResolution = c.x, .depth = 1})
        .Compress(0);
    const uint16_t codes[5] = {kCodeRasterC, kCodeRasterM, kCodeRasterY, kCodeRasterK, kCodeRasterW4chNormal};
    for (size_t channel = 0; channel < 5; ++channel) {
      // There is no line feed between these lines, so they pile up in one preview row, and each
      // full 2-bit byte adds 2048 to column 0.
      for (int i = 0; i < lines[channel]; ++i) job.RasterRaw(codes[channel], {0xFF});
    }
    Outcome outcome = ParseOk(job.End());
    CZkpFile& r = *outcome.reader;
    // The section's entry has index 0 and the count is 1, so the count used as an index selects
    // the composite.
    ASSERT_EQ(r.DecodePage(r.GetImageCount(), 0, 0x000000), 1);
    std::array<uint8_t, 4> expected{};
    // Without white planes the expected pixel is rendered on a white background even though
    // DecodePage was given 0x000000, in line with the background that ink 0x10 forces.
    c.expected(expected.data(), cmyk.data(), c.withWhite ? &white : nullptr, 1, 0, c.withWhite ? 0 : 0xFFFFFF);
    const uint8_t* pixel = r.PreviewImage();  // row 0, column 0
    EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), std::vector<uint8_t>(expected.begin(), expected.end()));
  }
}

// The job-information flow over the reader: it parses, draws the composite with the build's
// chooser, and shows the preview.
TEST(Vok8Preview, JobInfoFlowDrawsTheCompositeWithTheGivenChooser) {
  PrintFileBuilder job = SmallJob(0x11);
  job.GraphicsStartRecord({.white = 1, .direction = 1, .depth = 1}).Compress(0).RasterRaw(kCodeRasterK, {0xFF});
  job.GraphicsEnd().End();
  test_support::ScratchFolder folder;
  const auto path = folder.Path() / "job.prn";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(job.bytes.data()),
                                              static_cast<std::streamsize>(job.bytes.size()));
  const std::string narrow = path.string();
  CZkpFile reader(std::u16string(narrow.begin(), narrow.end()));

  // Being static, the counter can be raised by the lambda below without a capture.
  static int calls = 0;
  // A static keeps its value when the test is repeated in the same process, so it has to be
  // cleared for the expected single call to hold.
  calls = 0;
  printfile::JobInfoBuild build;
  uint8_t record[4] = {};
  build.recordSize = sizeof record;
  // Ignores the request and returns a fixed renderer; the call count then shows that the flow
  // asked this chooser, once, for the composite.
  build.choose = [](const printfile::PreviewRendererSet& set, const printfile::RenderRequest&) {
    ++calls;
    return set.line3;
  };
  ASSERT_EQ(printfile::ExtractJobInfo(reader, record, build, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(calls, 1);
  const printfile::PreviewView view = reader.JobPreview();
  ASSERT_NE(view.pixels, nullptr);
  // One inch of 2-bit data uses the full line buffer of 300 columns, and the 150 rows are the
  // preview rows of one inch.
  EXPECT_EQ(view.width, 300);
  EXPECT_EQ(view.height, 150);
  EXPECT_TRUE(view.bitsCodeSet);

  // A file that cannot be opened must come back as the flow's own code, not as the reader's -20.
  CZkpFile missing(u"/nonexistent/job.prn");
  char16_t text[8] = {};
  EXPECT_EQ(printfile::ExtractJobInfo(missing, record, build, nullptr, 0, text, 8), printfile::kExtractUnreadable);
}

TEST(Vok8Preview, ScaledSettingValue) {
  struct Case {
    uint8_t speed;
    uint8_t multiPass;
    uint8_t driver10;
    int32_t expected;  // driver byte 14 = 20
  };
  // Driver byte 14 is multiplied by a factor that depends on the speed character: 25 by default,
  // also for 'A', 30 for '#', 35 for '<' and 37.5 for ';', so 20 gives 500, 600, 700 and 750. Four
  // passes lower the factor for '#' to 28 but leave the default alone, and driver byte 10 doubles
  // the default to 1000.
  const Case cases[] = {{0, 0, 0, 500}, {'#', 0, 0, 600}, {'<', 0, 0, 700}, {';', 0, 0, 750},
                        {'A', 0, 0, 500}, {0, 4, 0, 500},  {'#', 4, 0, 560}, {0, 0, 1, 1000}};
  for (const Case& c : cases) {
    DriverSettings settings;
    settings.Set(14, 20).Set(10, c.driver10);
    PrintFileBuilder job = SmallJob();
    job.DriverSettingsRecord(settings)
        .GraphicsStartRecord({.white = 1, .density = c.speed, .multiPass = c.multiPass})
        .GraphicsEnd();
    const Outcome outcome = ParseOk(job.End());
    EXPECT_EQ(outcome.reader->ScaledSettingValue(), c.expected) << c.speed << " " << int{c.multiPass};
  }
}

TEST(Vok8Preview, MultiplePassRuleWithRoll) {
  struct Case {
    uint8_t ink;
    bool roll;
    uint8_t settings2;
    uint8_t byte10;
    uint8_t color;
    uint8_t expected;
  };
  // For ink 0x11 with a roll and colour, byte 10 is dropped when the settings2 value is 0; when it
  // is 2, a pass count of 2 is kept but 10 is not. Without the roll the same 2 is taken at once,
  // and ink 0x01 with a roll keeps even 10.
  const Case cases[] = {
      {0x11, true, 0, 2, 1, 0},  {0x11, true, 2, 10, 1, 0}, {0x11, true, 2, 2, 1, 2},
      {0x11, false, 0, 2, 1, 2}, {0x01, true, 0, 10, 0, 10}, {0x11, true, 0, 2, 0, 0},
      {0x10, false, 0, 2, 0, 0},  // ink byte 16 and no colour: byte 10 is not taken
  };
  for (const Case& c : cases) {
    PrintFileBuilder job = SmallJob(c.ink);
    if (c.roll) job.WithRoll(1);
    job.DriverSettings2(c.settings2).GraphicsStartRecord({.color = c.color, .multiPass = c.byte10}).GraphicsEnd();
    const Outcome outcome = ParseOk(job.End());
    EXPECT_EQ(outcome.reader->Kept().multiplePass, c.expected)
        << int{c.ink} << c.roll << int{c.settings2} << int{c.byte10} << int{c.color};
  }
}

TEST(Vok8Preview, TwoLayerAgainstPauseAndDoublePrinting) {
  // The second section's byte 11: two-layer white after a section with white, else a pause.
  for (const uint8_t firstWhite : {uint8_t{0}, uint8_t{1}}) {
    PrintFileBuilder job = SmallJob();
    job.GraphicsStartRecord({.white = firstWhite}).GraphicsEnd();
    job.GraphicsStartRecord({.white = 1, .byte11 = 5, .byte12 = 6}).GraphicsEnd();
    // The settings are copied because the outcome that owns the reader is a temporary and is gone
    // after this statement.
    const KeptSettings kept = ParseOk(job.End()).reader->Kept();
    EXPECT_EQ(kept.twoLayerWhite, firstWhite != 0 ? 5 : 0);
    EXPECT_EQ(kept.twoLayerInterval, firstWhite != 0 ? 6 : 0);
    EXPECT_EQ(kept.pauseValue, firstWhite != 0 ? 0 : 5);
    EXPECT_EQ(kept.pauseInterval, firstWhite != 0 ? 0 : 6);
  }
  // The pairs sit on both sides of each limit: level 1 holds up to 25, level 2 up to 45, level 3
  // up to 70, and 71 already gives level 4.
  const std::pair<uint8_t, int> levels[] = {{25, 1}, {26, 2}, {45, 2}, {46, 3}, {70, 3}, {71, 4}};
  for (const auto& [byte12, level] : levels) {
    PrintFileBuilder job = SmallJob();
    // The flags byte carries two values: bit 0 is set, and the white table index sits above it, so
    // 1 | (3 << 1) is 7 and must read back as index 3.
    job.GraphicsStartRecord({.byte12 = byte12, .flags = 1 | (3 << 1)}).GraphicsEnd();
    const KeptSettings kept = ParseOk(job.End()).reader->Kept();
    EXPECT_EQ(kept.doublePrintingLevel, level) << int{byte12};
    EXPECT_EQ(kept.whiteTableIndex, 3);
  }
}

}  // namespace
}  // namespace vok8family::test
