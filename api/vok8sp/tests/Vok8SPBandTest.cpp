// Vok8SPProcessImage_RGBA_SP on the standard stand-in: what the image-processing library is handed
// (rows and extra-ink plane as the hashes of its journal) for a table of extra-ink and colour
// pixels with and without white ink, the band's place on the page, the blank gap, the caller's
// images afterwards, and the records the job opens with.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ExtraInkPixels.h"
#include "Journal.h"
#include "Vok8SPInProcess.h"

namespace vok8spapi_test {
namespace {

constexpr int32_t kPlaten4Width = 4200;

class Vok8SPBand : public Vok8SPInProcess {
 protected:
  ApiJobHandle* Open(bool white, const std::string& output) {
    Vok8SPPrintOption record = Record(4, output);
    record.byInk = white ? 2 : 0;
    ApiJobHandle* job = nullptr;
    EXPECT_EQ(Vok8SPOpenPrinter(&job, u"nowhere.invalid", record), 0);
    return job;
  }
  std::vector<nlohmann::json> Bands() const { return EntriesNamed(StandIn().Journal(), "ZkImgProcess_RGBA_SP"); }
};

TEST_F(Vok8SPBand, ThePixelTableWithAndWithoutWhiteInk) {
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(run);
    StandIn().Reset();
    const bool white = run != kNoWhiteFlag;
    ApiJobHandle* job = Open(white, "pixels.zkp");
    ASSERT_NE(job, nullptr);
    PixelLine line = MakePixelLine(kPlaten4Width, static_cast<vok8api_test::Run>(run));
    const std::vector<uint8_t> extraBefore = line.extra;
    const int32_t flag = run == kWhiteNoFlag ? 0 : 1;
    ASSERT_EQ(Vok8SPProcessImage_RGBA_SP(job, {kPlaten4Width, 1}, line.colour.data(), line.extra.data(), 0, flag), 0);
    ASSERT_EQ(Vok8SPClosePrinter(job), 0);

    // The caller's colour row is the one sent; its extra-ink row is left as it was.
    const std::vector<uint8_t>& colour = line.colour;
    for (size_t i = 0; i < std::size(kPixels); ++i) {
      EXPECT_EQ(Pixel({colour[4 * i], colour[4 * i + 1], colour[4 * i + 2], colour[4 * i + 3]}), kPixels[i].sent[run])
          << kPixels[i].name;
    }
    EXPECT_EQ(colour, line.sent);
    EXPECT_EQ(line.extra, extraBefore);
    const auto bands = Bands();
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]["rowsHash"], model_imgproc::HashHex(line.sent.data(), line.sent.size()));
    EXPECT_EQ(bands[0]["extraHash"], model_imgproc::HashHex(line.plane.data(), line.plane.size()));
  }
}

// Rows of one colour each and an extra-ink image marking the first ink with 10 + the row.
std::vector<uint8_t> ColourRows(int lines) {
  std::vector<uint8_t> rows;
  for (int r = 0; r < lines; ++r) {
    for (int32_t x = 0; x < kPlaten4Width; ++x) rows.insert(rows.end(), {uint8_t(r), uint8_t(x), 7, 255});
  }
  return rows;
}
std::vector<uint8_t> ExtraRows(int lines) {
  std::vector<uint8_t> rows;
  for (int r = 0; r < lines; ++r) {
    for (int32_t x = 0; x < kPlaten4Width; ++x) rows.insert(rows.end(), {255, 255, uint8_t(245 - r), 255});
  }
  return rows;
}
std::vector<uint8_t> PlaneOfRows(int from, int lines) {
  std::vector<uint8_t> plane;
  for (int r = from; r < from + lines; ++r) {
    for (int32_t x = 0; x < kPlaten4Width; ++x) plane.insert(plane.end(), {uint8_t(10 + r), 0});
  }
  return plane;
}

// A band two lines above the page sends its rows from the third on at line 0; a later band is
// preceded by one call without rows or plane for the lines between.
TEST_F(Vok8SPBand, PlacedOnThePageWithTheGapBefore) {
  ApiJobHandle* job = Open(true, "placed.zkp");
  ASSERT_NE(job, nullptr);
  std::vector<uint8_t> colour = ColourRows(4);
  const std::vector<uint8_t> extra = ExtraRows(4);
  ASSERT_EQ(Vok8SPProcessImage_RGBA_SP(job, {kPlaten4Width, 4}, colour.data(), extra.data(), -2, 0), 0);
  // The two rows above the page are left as they were; the others were blanked under the ink.
  const std::vector<uint8_t> original = ColourRows(4);
  const size_t row = kPlaten4Width * 4;
  EXPECT_TRUE(std::equal(colour.begin(), colour.begin() + 2 * row, original.begin()));
  EXPECT_EQ((Pixel{colour[2 * row], colour[2 * row + 1], colour[2 * row + 2], colour[2 * row + 3]}),
            (Pixel{254, 254, 254, 255}));
  std::vector<uint8_t> later = ColourRows(3);
  ASSERT_EQ(Vok8SPProcessImage_RGBA_SP(job, {kPlaten4Width, 3}, later.data(), ExtraRows(3).data(), 10, 0), 0);
  ASSERT_EQ(Vok8SPClosePrinter(job), 0);

  const auto bands = Bands();
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0]["firstLine"], 0);
  EXPECT_EQ(bands[0]["lineCount"], 2);
  EXPECT_EQ(bands[0]["rowsHash"], model_imgproc::HashHex(colour.data() + 2 * row, 2 * row));
  const std::vector<uint8_t> plane = PlaneOfRows(2, 2);
  EXPECT_EQ(bands[0]["extraHash"], model_imgproc::HashHex(plane.data(), plane.size()));
  // The gap: lines 2 to 9, nothing but their count.
  EXPECT_EQ(bands[1]["firstLine"], 2);
  EXPECT_EQ(bands[1]["lineCount"], 8);
  EXPECT_EQ(bands[1]["null"], true);
  EXPECT_FALSE(bands[1].contains("extraHash"));
  EXPECT_EQ(bands[2]["firstLine"], 10);
  EXPECT_EQ(bands[2]["lineCount"], 3);
}

// The job opens with the extra-colour records of its normalised record, on the platen's width.
TEST_F(Vok8SPBand, TheJobOpensWithTheExtraColourRecords) {
  Vok8SPPrintOption record = Record(4, "records.zkp");
  record.bBleedReduce = 1;
  record.iOrangeBalance = -2;
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(Vok8SPOpenPrinter(&job, u"nowhere.invalid", record), 0);
  // Bands that do not fit, a handle that is none.
  std::vector<uint8_t> colour(kPlaten4Width * 4 * 2, 0);
  EXPECT_EQ(Vok8SPProcessImage_RGBA_SP(job, {kPlaten4Width - 1, 1}, colour.data(), colour.data(), 0, 0),
            VOK8SP_E_BAND_BAD_SIZE);
  EXPECT_EQ(Vok8SPProcessImage_RGBA_SP(job, {kPlaten4Width, 4800}, colour.data(), colour.data(), 0, 0),
            VOK8SP_E_BAND_BAD_SIZE);
  EXPECT_EQ(Vok8SPProcessImage_RGBA_SP(nullptr, {kPlaten4Width, 1}, colour.data(), colour.data(), 0, 0),
            VOK8SP_E_BAND_BAD_HANDLE);
  ASSERT_EQ(Vok8SPClosePrinter(job), 0);

  Vok8SPPrintOption normalised = record;
  vok8family::Vok8SPNormalizeOptionRecord(normalised);
  const Vok8SpImgDescriptor descriptor = vok8family::Vok8SPFillPlatenParams(normalised);
  const Vok8SpImgParams params = vok8family::Vok8SPFillDriverParams(normalised, false);
  const auto opens = EntriesNamed(StandIn().Journal(), "OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["descriptor"], model_imgproc::Hex(&descriptor, sizeof descriptor));
  EXPECT_EQ(opens[0]["params"], model_imgproc::Hex(&params, sizeof params));
  EXPECT_EQ(opens[0]["width"], kPlaten4Width);
  EXPECT_TRUE(Bands().empty());
  EXPECT_EQ(TempFilesLeft(), 0u);
}

}  // namespace
}  // namespace vok8spapi_test
