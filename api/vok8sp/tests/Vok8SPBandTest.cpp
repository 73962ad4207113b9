// Vok8SPProcessImage_RGBA_SP on the standard stand-in: what the image-processing library is handed
// (rows and extra-ink plane as the hashes of its journal) for a table of extra-ink and colour
// pixels with and without white ink, the band's place on the page, the blank gap, the caller's
// images afterwards, and the records the job opens with.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Journal.h"
#include "Vok8SPInProcess.h"

namespace vok8spapi_test {
namespace {

constexpr int32_t kPlaten4Width = 4200;

using Pixel = std::array<uint8_t, 4>;
using PlaneBytes = std::array<uint8_t, 2>;

// How a band is sent: the job's ink and the export's flag.
enum Run { kNoWhiteFlag, kWhiteFlag, kWhiteNoFlag, kRuns };

struct PixelCase {
  const char* name;
  Pixel extra;
  Pixel colour;
  PlaneBytes planeNoWhite;
  PlaneBytes planeWhite;
  std::array<Pixel, kRuns> sent;  // by Run
};

const PixelCase kPixels[] = {
    {"FirstInkOpaque",
     {255, 255, 55, 255},
     {10, 20, 30, 255},
     {200, 0},
     {200, 0},
     {{{255, 255, 255, 255}, {254, 254, 254, 255}, {254, 254, 254, 255}}}},
    // 200 x 128 / 255 rounded down without white.
    {"FirstInkHalfAlpha",
     {255, 255, 55, 128},
     {10, 20, 30, 255},
     {100, 0},
     {200, 0},
     {{{255, 255, 255, 255}, {254, 254, 254, 128}, {254, 254, 254, 128}}}},
    {"SecondInk",
     {255, 100, 254, 255},
     {10, 20, 30, 255},
     {0, 155},
     {0, 155},
     {{{255, 255, 255, 255}, {254, 254, 254, 255}, {254, 254, 254, 255}}}},
    {"BothInksNone",
     {255, 255, 255, 90},
     {10, 20, 30, 255},
     {0, 0},
     {0, 0},
     {{{255, 255, 255, 255}, {254, 254, 254, 90}, {254, 254, 254, 90}}}},
    // No extra ink: pure white becomes 254 with white ink and the flag only.
    {"PureWhite",
     {0, 0, 0, 0},
     {255, 255, 255, 40},
     {0, 0},
     {0, 0},
     {{{255, 255, 255, 255}, {254, 254, 254, 40}, {255, 255, 255, 40}}}},
    // Without white ink laid over white: 255 - (255 - v) x 128 / 255.
    {"HalfCovered",
     {0, 0, 0, 0},
     {100, 50, 0, 128},
     {0, 0},
     {0, 0},
     {{{178, 153, 127, 255}, {100, 50, 0, 128}, {100, 50, 0, 128}}}},
};

// The rest of the line: no extra ink under a transparent black pixel.
constexpr std::array<Pixel, kRuns> kRestSent = {{{255, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}}};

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
    std::vector<uint8_t> colour(kPlaten4Width * 4, 0), extra(kPlaten4Width * 4, 0);
    std::vector<uint8_t> sent, plane(kPlaten4Width * 2, 0);
    for (size_t i = 0; i < std::size(kPixels); ++i) {
      std::copy(kPixels[i].colour.begin(), kPixels[i].colour.end(), colour.begin() + 4 * i);
      std::copy(kPixels[i].extra.begin(), kPixels[i].extra.end(), extra.begin() + 4 * i);
      const PlaneBytes& p = white ? kPixels[i].planeWhite : kPixels[i].planeNoWhite;
      std::copy(p.begin(), p.end(), plane.begin() + 2 * i);
    }
    for (int32_t x = 0; x < kPlaten4Width; ++x) {
      const Pixel& p = static_cast<size_t>(x) < std::size(kPixels) ? kPixels[x].sent[run] : kRestSent[run];
      sent.insert(sent.end(), p.begin(), p.end());
    }
    const std::vector<uint8_t> extraBefore = extra;
    const int32_t flag = run == kWhiteNoFlag ? 0 : 1;
    ASSERT_EQ(Vok8SPProcessImage_RGBA_SP(job, {kPlaten4Width, 1}, colour.data(), extra.data(), 0, flag), 0);
    ASSERT_EQ(Vok8SPClosePrinter(job), 0);

    // The caller's colour row is the one sent; its extra-ink row is left as it was.
    for (size_t i = 0; i < std::size(kPixels); ++i) {
      EXPECT_EQ(Pixel({colour[4 * i], colour[4 * i + 1], colour[4 * i + 2], colour[4 * i + 3]}), kPixels[i].sent[run])
          << kPixels[i].name;
    }
    EXPECT_EQ(colour, sent);
    EXPECT_EQ(extra, extraBefore);
    const auto bands = Bands();
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]["rowsHash"], model_imgproc::HashHex(sent.data(), sent.size()));
    EXPECT_EQ(bands[0]["extraHash"], model_imgproc::HashHex(plane.data(), plane.size()));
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
