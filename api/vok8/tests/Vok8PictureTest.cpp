// Whole pictures as one Vok8 job on the stand-in: the page of each platen, the bands of 600 lines
// cut to the page, a delivery that fails at the close, and PNG files in one or two passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageHelpers.h"
#include "Journal.h"
#include "Vok8Bitmaps.h"
#include "Vok8InProcess.h"
#include "platform/Reachability.h"
#include "vok8family/Vok8Options.h"

namespace vok8api_test {
namespace {

// A small 24-bit bitmap, bottom row first, of colours and a white corner.
OwnedBitmap SmallBitmap(int32_t width, int32_t height) {
  OwnedBitmap bitmap = WhiteBitmap(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = width / 4; x < width; ++x) {
      uint8_t* p = bitmap.Pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 13);
      p[1] = static_cast<uint8_t>(y * 7);
      p[2] = static_cast<uint8_t>(x + y);
    }
  }
  return bitmap;
}

// A PNG of `channels` 3 or 4; with alpha the left half is transparent.
bool WritePng(const fs::path& path, int32_t width, int32_t height, int channels) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * channels, 200);
  if (channels == 4) {
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] = x < width / 2 ? 0 : 255;
      }
    }
  }
  api::ImageBuffer image;
  image.width = width;
  image.height = height;
  image.channels = channels;
  image.pixels = pixels.data();
  return api::WritePngFile(Wide(path.string()), image);
}

class Vok8Picture : public Vok8InProcess {
 protected:
  Vok8PrintOption Record(uint8_t platen, const std::string& output) const {
    Vok8PrintOption record = vok8family::Vok8DefaultPrintOption();
    record.byPlatenSize = platen;
    if (!output.empty()) SetText(record.szFileName, (folder_ / output).string());
    return record;
  }
  std::vector<nlohmann::json> Bands() const { return EntriesNamed(StandIn().Journal(), "ZkImgProcess"); }
};

TEST_F(Vok8Picture, TheLargestPlatenIsAPageOf34Bands) {
  const OwnedBitmap bitmap = SmallBitmap(24, 34);
  // Lines up to the bottom, that line excluded: the whole page.
  const Vok8Placement page{0, 0, 14399, 20400};
  ASSERT_EQ(Vok8PrintBitmap(u"nowhere.invalid", Record(7, "page7.zkp"), page, &bitmap.descriptor), 0);
  const auto opens = EntriesNamed(StandIn().Journal(), "OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["width"], 14400);
  const auto bands = Bands();
  ASSERT_EQ(bands.size(), 34u);
  EXPECT_EQ(bands.back()["firstLine"], 33 * 600);
  EXPECT_EQ(bands.back()["lineCount"], 600);
  EXPECT_EQ(TempFilesLeft(), 0u);
}

// Platen 5 is 14400 square: a picture from above the page to below it feeds lines 0 to 14399.
TEST_F(Vok8Picture, APlacementPastThePageIsCutToIt) {
  const OwnedBitmap bitmap = SmallBitmap(20, 30);
  const Vok8Placement beyond{100, -250, 2000, 20000};
  ASSERT_EQ(Vok8PrintBitmap(u"nowhere.invalid", Record(5, "page5.zkp"), beyond, &bitmap.descriptor), 0);
  const auto opens = EntriesNamed(StandIn().Journal(), "OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["width"], 14400);
  const auto bands = Bands();
  ASSERT_EQ(bands.size(), 24u);
  EXPECT_EQ(bands.front()["firstLine"], 0);
  int32_t lines = 0;
  for (const auto& band : bands) lines += band["lineCount"].get<int32_t>();
  EXPECT_EQ(lines, 14400);
  // A picture below the page feeds no band but the blank page end.
  StandIn().Reset();
  const Vok8Placement below{0, 15000, 100, 15100};
  EXPECT_EQ(Vok8PrintBitmap(u"nowhere.invalid", Record(5, "below.zkp"), below, &bitmap.descriptor), 0);
  for (const auto& band : Bands()) EXPECT_EQ(band["null"], true);
}

TEST_F(Vok8Picture, ADeliveryThatFailsAtTheCloseGivesItsCode) {
  const OwnedBitmap bitmap = SmallBitmap(8, 8);
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  platform::SetReachabilityForTesting({{address}, true, true});
  EXPECT_EQ(Vok8PrintBitmap(Wide(address.ToText()).c_str(), Record(4, ""), {0, 0, 599, 599}, &bitmap.descriptor),
            -1504);
  platform::ResetReachabilityForTesting();
  EXPECT_EQ(StandIn().OpenContexts(), 0);
}

TEST_F(Vok8Picture, APngWithAlphaPrintsTwoJobsAndRemovesItsTransferFile) {
  const fs::path png = folder_ / "alpha.png";
  ASSERT_TRUE(WritePng(png, 40, 30, 4));
  const Vok8PrintOption record = Record(4, "alpha.zkp");
  ASSERT_EQ(Vok8PrintFile(u"nowhere.invalid", record, {0, 0, 599, 449}, Wide(png.string()).c_str(), 0), 0);
  const nlohmann::json journal = StandIn().Journal();
  const auto opens = EntriesNamed(journal, "OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 2u);
  // The first job makes the transfer layer at the record's resolution and platen.
  const auto transfers = EntriesNamed(journal, "OpenZkMakeTransFileParam");
  ASSERT_EQ(transfers.size(), 1u);
  EXPECT_EQ(transfers[0]["headerByte1"], 1);
  EXPECT_EQ(transfers[0]["headerByte2"], 4);
  // The second job prints with transfer layer 2 and the first job's file: parameter block bytes
  // 976 (the layer) and 980 on (the file's name).
  const std::string params = opens[1]["params"];
  EXPECT_EQ(params.substr(976 * 2, 8), "02000000");
  const std::string beside = (folder_ / "QVA").string();
  EXPECT_EQ(params.substr(980 * 2, beside.size() * 2), model_imgproc::Hex(beside.data(), beside.size()));
  EXPECT_EQ(TempFilesLeft(), 0u);
  EXPECT_TRUE(fs::exists(folder_ / "alpha.zkp"));
}

TEST_F(Vok8Picture, TheTransferFileIsRemovedWhenTheSecondPassFails) {
  const fs::path png = folder_ / "alpha.png";
  ASSERT_TRUE(WritePng(png, 40, 30, 4));
  StandIn().SetFault("OpenZkImgProcessParam", 0, -24, 1);
  EXPECT_EQ(Vok8PrintFile(u"nowhere.invalid", Record(4, "alpha.zkp"), {0, 0, 599, 449}, Wide(png.string()).c_str(), 0),
            -24);
  EXPECT_EQ(EntriesNamed(StandIn().Journal(), "OpenZkImgProcessParam").size(), 2u);
  EXPECT_EQ(TempFilesLeft(), 0u);
}

// A record with the platen just past the table is refused by the first pass's check; nothing
// reads past the table on the way there (PrintFile names its transfer file before that check).
TEST_F(Vok8Picture, APlatenOutsideTheTableIsRefused) {
  const fs::path png = folder_ / "alpha.png";
  ASSERT_TRUE(WritePng(png, 40, 30, 4));
  EXPECT_EQ(Vok8PrintFile(u"nowhere.invalid", Record(8, "alpha.zkp"), {0, 0, 599, 449}, Wide(png.string()).c_str(), 0),
            VOK8_E_OPTION_PLATEN);
  EXPECT_TRUE(EntriesNamed(StandIn().Journal(), "OpenZkImgProcessParam").empty());
  EXPECT_EQ(TempFilesLeft(), 0u);
}

TEST_F(Vok8Picture, APngWithoutAlphaPrintsOneJob) {
  const fs::path png = folder_ / "rgb.png";
  ASSERT_TRUE(WritePng(png, 40, 30, 3));
  ASSERT_EQ(Vok8PrintFile(u"nowhere.invalid", Record(4, "rgb.zkp"), {0, 0, 599, 449}, Wide(png.string()).c_str(), 0),
            0);
  const nlohmann::json journal = StandIn().Journal();
  const auto opens = EntriesNamed(journal, "OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["params"].get<std::string>().substr(976 * 2, 8), "00000000");
  EXPECT_TRUE(EntriesNamed(journal, "OpenZkMakeTransFileParam").empty());
}

}  // namespace
}  // namespace vok8api_test
