// The job-information flow over any reader (a fake one here): its order, the text it copies back,
// the record it clears and fills, and the picture codes; the picture size over a preview view;
// the renderer choice it hands to the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "JobInfoFlow.h"
#include "JobPicture.h"
#include "ReaderTestSupport.h"
#include "HostilePaths.h"

namespace printfile::test {
namespace {

// Stands in for a reader with fixed answers. The first group of fields is set by a test to decide
// what each call returns, and the second records what the flow passed in, so the order and
// arguments of the calls can be checked without a print file.
class FakeSource : public JobInfoSource {
 public:
  int parseResult = 0;
  std::string parseText;
  uint32_t parsedBackground = 0x102030;
  bool draws = true;
  // 128 bytes: the 8 x 4 pixels of view at 4 bytes each. The two must stay in step, since the
  // picture code sees only the pointer and the size in the view.
  std::vector<uint8_t> pixels = std::vector<uint8_t>(8 * 4 * 4, 0x77);
  PreviewView view{nullptr, 8, 4, 1200, 1200, false};

  // Counts calls, so a test can show that the flow returned before it touched the reader.
  int parses = 0;
  int drawnIndex = -1;
  uint32_t drawnBackground = 0;
  RendererChooser drawnChoose = nullptr;

  // Writes the text and the background whatever the result, so a failing parse still has its text
  // to copy back.
  int ParseJob(char16_t* text, size_t textLength, uint32_t& background) override {
    ++parses;
    ErrorText(text, textLength).Write(parseText);
    background = parsedBackground;
    return parseResult;
  }
  // Pages are 0 to 2, so index 3, the count itself, asks for the whole job.
  int JobImageCount() const override { return 3; }
  bool DrawJobPage(int index, uint32_t background, RendererChooser choose) override {
    drawnIndex = index;
    drawnBackground = background;
    drawnChoose = choose;
    return draws;
  }
  // The pointer is taken at each call, so a test may change pixels after construction. Emptied
  // pixels give a null pointer while the size stays 8 x 4. The view borrows the buffer and holds
  // only while pixels is unchanged.
  PreviewView JobPreview() const override {
    PreviewView v = view;
    v.pixels = pixels.empty() ? nullptr : pixels.data();
    return v;
  }
};

PreviewLineRenderer ChooseFirst(const PreviewRendererSet& set, const RenderRequest&) { return set.line1a; }

// Only byte 0 is written by the fill function below; the other 11 show whether the flow cleared
// the record first.
struct Record {
  uint8_t bytes[12];
};

JobInfoBuild Build() {
  JobInfoBuild build;
  build.recordSize = sizeof(Record);
  build.fillRecord = [](void* record) { static_cast<Record*>(record)->bytes[0] = 9; };
  // Flips the low byte, so 0x102030 from the parse must reach the draw call as 0x1020CF; an
  // unconverted value would be noticed.
  build.background = [](uint32_t parsed) { return parsed ^ 0xFF; };
  build.choose = &ChooseFirst;
  return build;
}

TEST(JobInfoFlow, ParsesDrawsTheWholeJobAndFillsTheRecord) {
  FakeSource source;
  Record record;
  // A non-zero pattern, so that zeros found later can only come from the flow.
  std::memset(&record, 0xEE, sizeof record);
  EXPECT_EQ(ExtractJobInfo(source, &record, Build(), nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(source.drawnIndex, 3);
  EXPECT_EQ(source.drawnBackground, 0x1020CFu);
  EXPECT_EQ(source.drawnChoose, &ChooseFirst);
  EXPECT_EQ(record.bytes[0], 9);
  for (size_t i = 1; i < sizeof record.bytes; ++i) EXPECT_EQ(record.bytes[i], 0) << i;

  // Nothing to draw: -2202 and the record untouched.
  FakeSource empty;
  // The parse still succeeds here, so the flow stops at the drawing step. The record keeps its
  // 0xEE bytes because it is cleared only once the drawing has succeeded.
  empty.draws = false;
  std::memset(&record, 0xEE, sizeof record);
  EXPECT_EQ(ExtractJobInfo(empty, &record, Build(), nullptr, 0, nullptr, 0), kExtractNoPicture);
  EXPECT_EQ(record.bytes[0], 0xEE);
}

TEST(JobInfoFlow, NullRecordIsRefusedBeforeTheFileIsRead) {
  FakeSource source;
  char16_t text[8] = {u'x'};
  EXPECT_EQ(ExtractJobInfo(source, nullptr, Build(), nullptr, 0, text, 8), kExtractUnreadable);
  EXPECT_EQ(source.parses, 0);
  EXPECT_EQ(text[0], u'x');
}

TEST(JobInfoFlow, FailureTextIsCutToTheCallersLength) {
  FakeSource source;
  // The reader's own code does not reach the caller: each failed parse below comes back as
  // kExtractUnreadable.
  source.parseResult = -2383;
  source.parseText = "incomplete compress repeat raster. W4ch Reverse";
  // The length counts the closing zero. With 11 there is room for the 10 letters of "incomplete";
  // the whole text has 47 characters, so 48 is an exact fit, and 1 leaves only the zero.
  struct Case {
    size_t length;
    std::u16string expected;
  } cases[] = {
      {1, u""},
      {11, u"incomplete"},
      {48, u"incomplete compress repeat raster. W4ch Reverse"},
      {300, u"incomplete compress repeat raster. W4ch Reverse"},
  };
  for (const Case& c : cases) {
    // Exactly the given length on the heap: a write past it is caught by AddressSanitizer.
    const auto text = std::make_unique<char16_t[]>(c.length);
    // No zero is in the buffer beforehand, so the string read back below ends only if the flow
    // wrote the terminator.
    std::fill(text.get(), text.get() + c.length, u'#');
    Record record;
    std::memset(&record, 0xEE, sizeof record);
    EXPECT_EQ(ExtractJobInfo(source, &record, Build(), nullptr, 0, text.get(), c.length), kExtractUnreadable);
    EXPECT_EQ(std::u16string(text.get()), c.expected) << c.length;
    EXPECT_EQ(record.bytes[0], 0xEE);
  }
  // No buffer, or one of no characters: nothing is written.
  char16_t untouched[2] = {u'#', u'#'};
  Record record{};
  EXPECT_EQ(ExtractJobInfo(source, &record, Build(), nullptr, 0, untouched, 0), kExtractUnreadable);
  EXPECT_EQ(untouched[0], u'#');
  EXPECT_EQ(ExtractJobInfo(source, &record, Build(), nullptr, 0, nullptr, 5), kExtractUnreadable);
}

TEST(JobInfoFlow, PictureCodesComeAfterTheRecord) {
  test_support::ScratchFolder scratch;
  // Widens the path byte by byte, which is right only while the path is plain ASCII.
  const auto name = [&](const char* leaf) {
    const std::string path = (scratch.Path() / leaf).string();
    return std::u16string(path.begin(), path.end());
  };
  struct Case {
    const char* leaf;
    bool pixels;
    int result;
  } cases[] = {
      {"pic.png", true, 0},
      {"pic.jpg", true, kJobPictureNotPng},
      {"missing/pic.png", true, kJobPictureWriteFailed},
      {"none.png", false, kJobPictureScaleFailed},
  };
  for (const Case& c : cases) {
    FakeSource source;
    // DrawJobPage still returns true, so the flow gets past the drawing and fails only when it
    // scales the picture.
    if (!c.pixels) source.pixels.clear();
    Record record{};
    EXPECT_EQ(ExtractJobInfo(source, &record, Build(), name(c.leaf).c_str(), 0, nullptr, 0), c.result) << c.leaf;
    // A failed picture does not undo the record: it is already filled when the picture code is
    // returned.
    EXPECT_EQ(record.bytes[0], 9) << c.leaf;
  }
  EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "pic.png"));
}

TEST(JobPictureSize, OverAPreviewViewWithAndWithoutABitsCode) {
  const std::vector<uint8_t> pixels(200 * 100 * 4);
  PreviewView view{pixels.data(), 200, 100, 1200, 600, false};
  PictureSize size = JobPictureSize(view, 0);
  EXPECT_EQ(size.width, 200u);
  EXPECT_EQ(size.height, 100u);
  EXPECT_FALSE(size.scaled);
  // With the bits code set two columns make one, so 200 x 100 becomes 100 x 100. The height stays,
  // and the picture counts as scaled even though no size was requested.
  view.bitsCodeSet = true;
  size = JobPictureSize(view, 0);
  EXPECT_EQ(size.width, 100u);
  EXPECT_EQ(size.height, 100u);
  EXPECT_TRUE(size.scaled);
  view.width = 0;
  EXPECT_EQ(JobPictureSize(view, 0).width, 0u);
}

TEST(RendererChoice, ApiChoiceByResolutionBlackAndVariant) {
  const PreviewRendererSet& set = ApiPreviewRenderers();
  // Without white the colour renderers are taken. With white, the page on black and resolution
  // code 0, the variant alone decides: 0 gives line1c and 1 gives line1b.
  struct Case {
    int resolutionCode;
    bool withWhite, onBlack;
    int variant;
    PreviewLineRenderer expected;
  } cases[] = {
      {0, false, false, 0, set.colorLine1}, {1, false, false, 1, set.colorLine2}, {0, true, false, 1, set.line1a},
      {4, true, false, 0, set.line2a},      {0, true, true, 0, set.line1c},      {0, true, true, 1, set.line1b},
      {5, true, true, 0, set.line2b},       {1, true, true, 1, set.line3},
  };
  for (const Case& c : cases) {
    RenderRequest request;
    request.resolutionCode = c.resolutionCode;
    request.withWhite = c.withWhite;
    request.onBlack = c.onBlack;
    request.previewVariant = c.variant;
    EXPECT_EQ(ChooseApiRenderer(set, request), c.expected)
        << c.resolutionCode << c.withWhite << c.onBlack << c.variant;
  }
}

// A renderer that marks every pixel, and a choice that takes it whatever the page.
void Marker(uint8_t* output, const uint8_t*, const uint8_t*, size_t count, int, uint32_t) {
  // The count is in pixels of 4 bytes, so every byte of the line is marked, alpha included.
  std::memset(output, 0x5A, count * 4);
}
PreviewLineRenderer ChooseMarker(const PreviewRendererSet&, const RenderRequest&) { return &Marker; }

TEST(RendererChoice, TheReaderDrawsWithTheChoiceItIsGiven) {
  PrintFileBuilder job = SmallJob(20);
  job.GraphicsStartRecord({}).GraphicsEnd().End();
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  CZkpFile& reader = *outcome.reader;
  // Taken after the parse, which sets the preview size, and widened before multiplying so the
  // product is not formed in int.
  const size_t bytes = static_cast<size_t>(reader.previewWidth) * static_cast<size_t>(reader.previewHeight) * 4;
  ASSERT_EQ(reader.DecodePage(reader.GetImageCount(), 0, 0, &ChooseMarker), 1);
  EXPECT_EQ(std::count(reader.previewImage.get(), reader.previewImage.get() + bytes, 0x5A),
            static_cast<std::ptrdiff_t>(bytes));
  // Without a choice the reader falls back to its own and draws over the same preview. At least
  // one byte must then differ from the mark, which shows that the earlier choice was not kept.
  ASSERT_EQ(reader.DecodePage(reader.GetImageCount(), 0, 0), 1);
  EXPECT_LT(std::count(reader.previewImage.get(), reader.previewImage.get() + bytes, 0x5A),
            static_cast<std::ptrdiff_t>(bytes));
}

}  // namespace
}  // namespace printfile::test
