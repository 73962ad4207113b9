// Vok2PrintBitmap and Vok2PrintFile against the stand-in of libvok2imgproc.so: the bands fed for a
// placement, and the one- and two-pass PNG jobs with their temporary transfer file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ImageHelpers.h"
#include "ImageRecords.h"
#include "Vok2JobFixture.h"
#include "platform/TextConversion.h"

namespace {

namespace fs = std::filesystem;
using vok2_test::Record;

// A 4 x 4 bitmap of 24 bits.
struct SmallBitmap {
  // Four pixels of three bytes make a 12-byte row, already a multiple of 4, so the rows need no
  // padding. descriptor.pixels points into this object's own vector; a copy of the struct would
  // still point to the first one's bytes.
  SmallBitmap() {
    DuviduBitmapInfoHeader& h = descriptor.header;
    h.biSize = 40;
    h.biWidth = 4;
    h.biHeight = 4;
    h.biPlanes = 1;
    h.biBitCount = 24;
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 13);
    descriptor.pixels = pixels.data();
  }
  DuviduBitmap descriptor{};
  std::vector<uint8_t> pixels = std::vector<uint8_t>(4 * 12);
};

bool WritePng(const fs::path& path, int channels) {
  std::vector<uint8_t> pixels(static_cast<size_t>(16 * 16 * channels));
  // With three channels the 255 falls on the first byte of each pixel. With four it moves through
  // the channels: the fourth byte is 255 for pixel 0 and 49 (7 * 7) for pixel 1, so the alpha pass
  // gets varied values.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 3 == 0 ? 255 : i * 7);
  api::ImageBuffer image;
  image.width = 16;
  image.height = 16;
  image.channels = channels;
  image.pixels = pixels.data();
  return api::WritePngFile(platform::Utf8ToUtf16Lossy(path.string()), image);
}

class Vok2Picture : public vok2_test::Vok2Job {
 protected:
  // The record of a job on the 16 x 21 platen (1200 dpi, as white ink asks) into an output file of
  // the test's folder.
  PrintOption OnLargePlaten() const {
    return Record([&](PrintOption& r) {
      r.byPlatenSize = 0;
      vok2_test::SetText(r.szFileName, (folder_ / "job.prn").string());
    });
  }
  // The lines the stand-in got with picture data: the first and one past the last.
  std::pair<int, int> FedLines() const {
    // With no picture data the result stays {INT32_MAX, 0}, so a test for no bands looks at the
    // second number. A band of 100 lines at 0 and one of 50 at 100 give {0, 150}.
    int first = INT32_MAX, end = 0;
    for (const auto& call : Calls("ZkImgProcess")) {
      if (call["null"] == true) continue;
      first = std::min(first, call["firstLine"].get<int>());
      end = std::max(end, call["firstLine"].get<int>() + call["lineCount"].get<int>());
    }
    return {first, end};
  }
};

TEST_F(Vok2Picture, BandsStopAtTheJobHeightOfThe16x21Platen) {
  const PrintOption record = OnLargePlaten();
  const int32_t height = vok2::PageHeight(record);
  ASSERT_EQ(height, 21 * 1200);
  SmallBitmap bitmap;
  // The picture runs one inch below the job's end.
  ASSERT_EQ(Vok2PrintBitmap(u"press.invalid", record, {0, height - 600, 599, height + 599}, &bitmap.descriptor), 0);
  EXPECT_EQ(FedLines(), std::make_pair(static_cast<int>(height - 600), static_cast<int>(height)));
  EXPECT_EQ(control_.OpenContexts(), 0);
}

TEST_F(Vok2Picture, APlacementAboveThePageOpensAndClosesAJobWithoutBands) {
  SmallBitmap bitmap;
  ASSERT_EQ(Vok2PrintBitmap(u"press.invalid", OnLargePlaten(), {0, -2000, 599, -1}, &bitmap.descriptor), 0);
  EXPECT_EQ(Calls("OpenZkImgProcessParam").size(), 1u);
  // 0 is the start value of the end, so no band with picture data reached into the page.
  EXPECT_EQ(FedLines().second, 0);
  EXPECT_EQ(control_.OpenContexts(), 0);
  EXPECT_EQ(Vok2PrintBitmap(u"press.invalid", OnLargePlaten(), {0, 0, 9, 9}, nullptr), -1901);
}

TEST_F(Vok2Picture, PngFilesPrintInOneOrTwoPassesAndLeaveNoTemporaryFile) {
  struct Case {
    const char* name;
    int channels;
    size_t opens;
  };
  for (const Case& c : {Case{"24 bits: one pass", 3, 1}, Case{"32 bits: alpha then colours", 4, 2}}) {
    SCOPED_TRACE(c.name);
    // The opens are counted per round; without this the second would find 3 in place of 2.
    control_.Reset();
    const fs::path png = folder_ / "picture.PNG";
    ASSERT_TRUE(WritePng(png, c.channels));
    const std::u16string name = platform::Utf8ToUtf16Lossy(png.string());
    ASSERT_EQ(Vok2PrintFile(u"press.invalid", OnLargePlaten(), {0, 0, 599, 599}, name.c_str(), 1), 0);
    EXPECT_EQ(Calls("OpenZkImgProcessParam").size(), c.opens);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder_)) left.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order. Comparing the exact list makes a transfer file left
    // in this folder fail the test.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"job.prn", "picture.PNG"}));
    fs::remove(png);
  }
}

TEST_F(Vok2Picture, FilesThatAreNoPngOrCutAreRefused) {
  const fs::path noExtension = folder_ / "picture";
  const fs::path text = folder_ / "notes.png";
  const fs::path cut = folder_ / "cut.png";
  ASSERT_TRUE(WritePng(noExtension, 3));
  ASSERT_TRUE(WritePng(cut, 3));
  fs::resize_file(cut, fs::file_size(cut) / 2);
  std::ofstream(text) << "not a picture";
  // The first is a whole PNG refused for its name, the second has the name but not the content;
  // both give -2001. The cut file begins as a PNG but ends halfway, which has its own code, -2002.
  const struct {
    fs::path path;
    int32_t result;
  } cases[] = {{noExtension, -2001}, {text, -2001}, {cut, -2002}};
  for (const auto& c : cases) {
    const std::u16string name = platform::Utf8ToUtf16Lossy(c.path.string());
    EXPECT_EQ(Vok2PrintFile(u"press.invalid", OnLargePlaten(), {0, 0, 599, 599}, name.c_str(), 0), c.result)
        << c.path;
  }
  // All three are refused before a job is opened in the image library.
  EXPECT_TRUE(Calls("OpenZkImgProcessParam").empty());
}

}  // namespace
