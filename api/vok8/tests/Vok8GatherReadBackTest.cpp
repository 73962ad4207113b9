// GatherData's output read back with the family's print-file reader: two builder jobs whose bands
// interleave, and two jobs written through the image-processing stand-in.
#include <gtest/gtest.h>

#include <algorithm>

#include "FamilyEditorFixtures.h"
#include "Vok8Bitmaps.h"
#include "Vok8InProcess.h"
#include "Vok8TestSupport.h"
#include "vok8family/Vok8Options.h"

namespace vok8api_test {
namespace {

using printfile::test::GraphicsStart;
using printfile::test::PrintFileBuilder;

constexpr int kCyan = 0, kYellow = 2;

// A 1 x 1 inch job whose rows of `ink`'s raster start at `firstRow` and step by 2 over eight rows.
std::vector<uint8_t> HalfRows(uint16_t rasterCode, uint16_t firstRow) {
  PrintFileBuilder job = vok8family::test::SmallJob(0x11);
  job.HeadMoveMode(0).GraphicsStartRecord(GraphicsStart{.direction = 1}).Compress(0);
  for (uint16_t row = firstRow; row < 8; row = static_cast<uint16_t>(row + 2)) {
    job.Lf(row).RasterRaw(rasterCode, {0xFF});
  }
  job.GraphicsEnd().End();
  return job.bytes;
}

class Vok8GatherReadBack : public Vok8InProcess {
 protected:
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(folder_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::u16string Path(const std::string& name) const { return Wide((folder_ / name).string()); }
  std::vector<uint8_t> Bytes(const std::string& name) const {
    const std::string text = ReadFile(folder_ / name);
    return {text.begin(), text.end()};
  }
};

// Cyan on the even rows of input 1, yellow on the odd rows of input 2: the gathered page shows
// half a cell of each, where either input alone shows only its own ink.
TEST_F(Vok8GatherReadBack, TheGatheredPreviewHoldsTheDotsOfBothInputs) {
  Write("cyan.prn", HalfRows(printfile::test::kCodeRasterC, 0));
  Write("yellow.prn", HalfRows(printfile::test::kCodeRasterY, 1));
  ASSERT_EQ(Vok8GatherData(Path("cyan.prn").c_str(), Path("yellow.prn").c_str(), Path("both.prn").c_str()),
            0);
  const vok8family::test::Outcome both = vok8family::test::ParseBytes(Bytes("both.prn"));
  ASSERT_GE(both.result, 0) << both.text;
  const vok8family::test::Outcome cyan = vok8family::test::ParseBytes(Bytes("cyan.prn"));
  ASSERT_GE(cyan.result, 0) << cyan.text;
  const uint16_t cyanAlone = vok8family::test::ColourSample(*cyan.reader, 0, 0, 0, kCyan);
  EXPECT_GT(cyanAlone, 0);
  EXPECT_EQ(vok8family::test::ColourSample(*cyan.reader, 0, 0, 0, kYellow), 0);
  EXPECT_EQ(vok8family::test::ColourSample(*both.reader, 0, 0, 0, kCyan), cyanAlone);
  EXPECT_EQ(vok8family::test::ColourSample(*both.reader, 0, 0, 0, kYellow), cyanAlone);
}

// A 24-bit bitmap of 16 x 48 pixels, white but for the dark rows named (row 0 at the top).
OwnedBitmap DarkRows(std::initializer_list<int32_t> rows) {
  constexpr int32_t kWidth = 16, kHeight = 48;
  OwnedBitmap bitmap = WhiteBitmap(kWidth, kHeight);
  for (const int32_t row : rows) {
    const int32_t stored = kHeight - 1 - row;  // bottom row first
    std::fill(bitmap.Pixel(0, stored), bitmap.Pixel(kWidth, stored), 0);
  }
  return bitmap;
}

// Two pictures of the same placement, three bands of 600 lines each, through the stand-in: one dark
// at the top of each band, the other in each band's middle, so that both jobs use every band and
// their lines interleave. The gathered job reads back, with the dots of both.
TEST_F(Vok8GatherReadBack, TwoJobsOfTheStandInGatherIntoOneThatReadsBack) {
  Vok8PrintOption record = vok8family::Vok8DefaultPrintOption();
  record.byPlatenSize = 4;
  const Vok8Placement placement{0, 0, 599, 1799};
  const OwnedBitmap tops = DarkRows({0, 16, 32}), middles = DarkRows({8, 24, 40});
  SetText(record.szFileName, (folder_ / "tops.prn").string());
  ASSERT_EQ(Vok8PrintBitmap(u"nowhere.invalid", record, placement, &tops.descriptor), 0);
  SetText(record.szFileName, (folder_ / "middles.prn").string());
  ASSERT_EQ(Vok8PrintBitmap(u"nowhere.invalid", record, placement, &middles.descriptor), 0);
  // The stand-in leaves the start command's page count (payload byte 8) at 0, which GatherData
  // refuses; a one-page job states 1.
  for (const std::string name : {"tops.prn", "middles.prn"}) {
    std::vector<uint8_t> job = Bytes(name);
    const auto starts =
        vok8family::editor_test::CommandsWithCode(job, vok8family::editor_test::Command::kStart);
    ASSERT_EQ(starts.size(), 1u);
    const auto at = std::search(job.begin(), job.end(), starts[0].header.begin(), starts[0].header.end());
    ASSERT_NE(at, job.end());
    ASSERT_EQ(at[5 + 8], 0);
    at[5 + 8] = 1;
    Write(name, job);
  }
  ASSERT_EQ(Vok8GatherData(Path("tops.prn").c_str(), Path("middles.prn").c_str(), Path("both.prn").c_str()),
            0);

  const auto lines = [](const std::vector<uint8_t>& job) {
    return vok8family::editor_test::CommandsWithCode(job, printfile::test::kCodeLf).size();
  };
  EXPECT_EQ(lines(Bytes("both.prn")), lines(Bytes("tops.prn")) + lines(Bytes("middles.prn")));
  const vok8family::test::Outcome both = vok8family::test::ParseBytes(Bytes("both.prn"));
  EXPECT_GE(both.result, 0) << both.text;
}

}  // namespace
}  // namespace vok8api_test
