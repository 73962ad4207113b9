// Drawing a parsed job's page: the renderer chosen for each job, amounts from plane samples, and
// the pages DecodePage refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PreviewRenderers.h"
#include "ReaderTestSupport.h"

namespace printfile::test {
namespace {

// Samples of the first pixels of the total page; each renderer draws them differently.
struct Sample {
  // Plane samples, 256 to one step of the amounts that the renderers take: 16384 is drawn as 64.
  uint16_t c, m, y, k, w;
};
// The values must keep the renderers distinguishable, which SamplesTellEveryRendererApart checks;
// run it after changing a row.
const Sample kSamples[] = {
    {5000, 9000, 2000, 1000, 7000}, {0, 0, 0, 0, 9000},   {16384, 2600, 12000, 0, 2500},
    {3000, 3000, 3000, 0, 16384},   {8000, 400, 0, 1500, 800}, {1200, 14000, 9000, 300, 12000},
};
constexpr size_t kPixels = sizeof kSamples / sizeof kSamples[0];

// A parsed job with colour and white (layer kind 2) whose total page holds kSamples.
std::unique_ptr<CZkpFile> JobWithSamples(uint8_t inkSet = 20, const PreviewRendererSet* set = nullptr) {
  PrintFileBuilder job = SmallJob(inkSet);
  // The section has no raster lines. It makes the reader set up the page's planes, and the samples
  // are then written straight into them.
  job.GraphicsStartRecord({.color = 1, .white = 1}).Compress(0).GraphicsEnd().End();
  ParseOutcome outcome = Parse(job.bytes);
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_EQ(outcome.result, 0) << outcome.text;
  std::unique_ptr<CZkpFile> reader = std::move(outcome.reader);
  if (set != nullptr) {
    // The same parse in a reader of the other set.
    auto other = std::make_unique<CZkpFile>(u"test.zkxp", *set);
    MemoryFile file(job.bytes);
    char16_t text[256] = {};
    uint32_t background = 0;
    EXPECT_EQ(other->ParseOpenedFile(file, text, 256, 0, &background, 0, 0), 0);
    reader = std::move(other);
  }
  // The total page is the last one, after the pages of the sections.
  const size_t page = static_cast<size_t>(reader->pageCount - 1);
  uint16_t* color = reader->colorPlanes[page].get();
  uint16_t* white = reader->whitePlanes[page].get();
  for (size_t n = 0; n < kPixels; ++n) {
    const Sample& s = kSamples[n];
    const uint16_t values[4] = {s.c, s.m, s.y, s.k};
    std::memcpy(color + n * 4, values, sizeof values);
    // A job without a white plane gets the colour samples alone.
    if (white != nullptr) white[n] = s.w;
  }
  return reader;
}

// What `render` draws for the samples (as amounts) followed by empty pixels, as the page does.
std::vector<uint8_t> Expected(PreviewLineRenderer render, const CZkpFile& reader, bool withWhite, int whiteOnly,
                              uint32_t background) {
  const size_t count = static_cast<size_t>(reader.previewWidth) * reader.previewHeight;
  std::vector<uint8_t> cmyk(count * 4, 0);
  std::vector<uint8_t> white(count, 0);
  for (size_t n = 0; n < kPixels; ++n) {
    const Sample& s = kSamples[n];
    const uint16_t values[4] = {s.c, s.m, s.y, s.k};
    // Rounds to the nearest step: 5000 gives 5128 / 256 = 20, and 400 gives 528 / 256 = 2. The
    // largest sample, 16384, gives 64, so the cast loses nothing.
    for (int i = 0; i < 4; ++i) cmyk[n * 4 + i] = static_cast<uint8_t>((values[i] + 128) / 256);
    white[n] = static_cast<uint8_t>((s.w + 128) / 256);
  }
  std::vector<uint8_t> out(count * 4, 0);
  // Draws the whole page as one run of pixels, which matches a page drawn line by line as long as
  // a renderer does not depend on the position in the line.
  render(out.data(), cmyk.data(), withWhite ? white.data() : nullptr, count, whiteOnly, background);
  return out;
}

std::vector<uint8_t> Preview(const CZkpFile& reader) {
  const size_t bytes = static_cast<size_t>(reader.previewWidth) * reader.previewHeight * 4;
  return std::vector<uint8_t>(reader.previewImage.get(), reader.previewImage.get() + bytes);
}

struct SelectionCase {
  const char* name;
  int blackBackground;  // the reader's field: 0 means the black background is used
  int resolutionCode;
  int previewVariant;
  PreviewLineRenderer api;
  PreviewLineRenderer viewer;
};

// With the black background, code 0 leads to 1c or 1b by previewVariant, code 4 to 2b and code 1
// to 3. Without it, codes 0 and 5 lead to 1a and 2a, and plain_1a shows that a previewVariant of 1
// then changes nothing.
const SelectionCase kSelection[] = {
    {"black_1c", 0, 0, 0, RenderPreviewLine1c, ViewerRenderLine1c},
    {"black_1b", 0, 0, 1, RenderPreviewLine1b, ViewerRenderLine1b},
    {"black_2b", 0, 4, 0, RenderPreviewLine2b, ViewerRenderLine2b},
    {"black_3", 0, 1, 1, RenderPreviewLine3, ViewerRenderLine3},
    {"plain_1a", 1, 0, 1, RenderPreviewLine1a, ViewerRenderLine1a},
    {"plain_2a", 1, 5, 0, RenderPreviewLine2a, ViewerRenderLine2a},
};

// Guards the selection test below: if two renderers drew these samples alike, a wrong choice
// between them would go unnoticed. Starting j at i + 1 compares each pair once, 15 in each set.
TEST(RenderPage, SamplesTellEveryRendererApart) {
  auto reader = JobWithSamples();
  for (const auto* set : {&ApiPreviewRenderers(), &ViewerPreviewRenderers()}) {
    const PreviewLineRenderer all[] = {set->line1a, set->line1b, set->line1c, set->line2a, set->line2b, set->line3};
    for (size_t i = 0; i < 6; ++i) {
      for (size_t j = i + 1; j < 6; ++j) {
        EXPECT_NE(Expected(all[i], *reader, true, 0, 0x102030), Expected(all[j], *reader, true, 0, 0x102030))
            << i << " " << j;
      }
    }
  }
}

TEST(RenderPage, ChoosesTheRendererOfEachJob) {
  for (const SelectionCase& c : kSelection) {
    for (int viewer = 0; viewer <= 1; ++viewer) {
      SCOPED_TRACE(std::string(c.name) + (viewer ? " viewer" : " api"));
      auto reader = JobWithSamples(20, viewer ? &ViewerPreviewRenderers() : nullptr);
      ASSERT_EQ(reader->mode, 2);
      // The fields are overwritten after parsing and still decide the renderer, so the choice is
      // made in DecodePage and not during the parse.
      reader->blackBackground = c.blackBackground;
      reader->resolutionCode = c.resolutionCode;
      reader->previewVariant = c.previewVariant;
      // GetImageCount() is used as the index of the total entry, whose planes hold the samples.
      ASSERT_EQ(reader->DecodePage(reader->GetImageCount(), 0, 0x102030), 1);
      EXPECT_EQ(Preview(*reader), Expected(viewer ? c.viewer : c.api, *reader, true, 0, 0x102030));
    }
  }
}

TEST(RenderPage, ColourOnlyJobDrawsWithoutWhiteOverWhite) {
  // Layer kind 1: no white amounts, the white-only flag cleared, background white.
  auto reader = JobWithSamples(16);
  ASSERT_EQ(reader->mode, 1);
  reader->resolutionCode = 4;
  // Passes white-only 1 and background 0, while the expected picture uses 0 and 0xFFFFFF, so a
  // value that slipped through would show.
  ASSERT_EQ(reader->DecodePage(reader->GetImageCount(), 1, 0), 1);
  EXPECT_EQ(Preview(*reader), Expected(RenderColorLine2, *reader, false, 0, 0xFFFFFF));
}

TEST(RenderPage, PageWithoutWhitePlaneInAWhiteJobIsColourOnly) {
  auto reader = JobWithSamples();
  // Only the plane goes; the job stays in mode 2. The background passed in is therefore still
  // used, unlike for ink set 16, and the colour renderer is taken although these settings would
  // otherwise choose 1b or 1c.
  reader->whitePlanes[static_cast<size_t>(reader->pageCount - 1)].reset();
  reader->blackBackground = 0;
  reader->resolutionCode = 0;
  for (int whiteOnly = 0; whiteOnly <= 1; ++whiteOnly) {
    ASSERT_EQ(reader->DecodePage(reader->GetImageCount(), whiteOnly, 0x102030), 1);
    EXPECT_EQ(Preview(*reader), Expected(RenderColorLine1, *reader, false, whiteOnly, 0x102030)) << whiteOnly;
  }
}

TEST(RenderPage, DecodeRefusesWhatNamesNoPicture) {
  auto reader = JobWithSamples();
  EXPECT_EQ(reader->DecodePage(-1, 0, 0), 0);
  // Valid indexes run from 0 to imageCount - 1, so this and -1 are the nearest values outside.
  EXPECT_EQ(reader->DecodePage(reader->imageCount, 0, 0), 0);
  // An index within range is refused as well once the colour plane of its page is gone.
  reader->colorPlanes[0].reset();
  EXPECT_EQ(reader->DecodePage(0, 0, 0), 0);

  // A job without any graphics section has only the total entry, at index 0.
  PrintFileBuilder job = SmallJob();
  job.End();
  const ParseOutcome empty = Parse(job.bytes);
  ASSERT_EQ(empty.result, 0) << empty.text;
  // GetImageCount() is 1 for such a job, as is imageCount, so the index that names the total
  // elsewhere is out of range here.
  EXPECT_EQ(empty.reader->DecodePage(empty.reader->GetImageCount(), 0, 0), 0);
}

}  // namespace
}  // namespace printfile::test
