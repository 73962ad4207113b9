// A job the library writes through the stand-in into a file, read back by Zub5ExtractData: in
// process, and through the shared library as other languages load it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ChildRun.h"
#include "Job.h"
#include "StandInJob.h"
#include "Zub5Api.h"

namespace {

using namespace zub5_test;

// One band of 600 lines (one inch at 600 dpi): the upper half black, the lower half white.
int32_t WriteHalfDarkJob(const std::u16string& printer, const Zub5PrintOption& option) {
  constexpr int32_t kLines = 600;
  Bytes rows(static_cast<size_t>(kWidth) * kLines * 3, 255);
  std::fill(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(rows.size() / 2), uint8_t{0});
  Zub5JobHandle* job = nullptr;
  if (const int32_t opened = zub5::OpenPrinter(&job, printer, option, platform::SystemSpooler()); opened != 0) {
    return opened;
  }
  if (const int32_t fed = zub5::ProcessImage(job, kWidth, kLines, rows.data(), 0); fed != 0) {
    zub5::ClosePrinter(job);
    return fed;
  }
  return zub5::ClosePrinter(job);
}

TEST(Zub5ExtractRoundTrip, TheStandInsJobReadsBackDarkWhereThePictureWas) {
  const LocalPrinter printer;
  const AttachedStandIn standIn;
  // With white ink the stand-in writes its white rasters to a channel the reader does not draw:
  // the ink has no white under it and stays transparent, its colour dark all the same.
  struct Case {
    const char* what;
    Zub5PrintOption option;
    bool opaqueInk;
  } cases[] = {{"colour", SmallPlatenOption(), true}, {"colour and white", WhiteOption(), false}};
  cases[1].option.byPlatenSize = 2;
  for (Case& c : cases) {
    const std::filesystem::path output = printer.Folder() / "job.prn";
    std::snprintf(c.option.szFileName, sizeof c.option.szFileName, "%s", output.c_str());
    ASSERT_EQ(WriteHalfDarkJob(u"Zub", c.option), 0) << c.what;

    Zub5JobInfo info{};
    DuviduBitmap* bitmap = nullptr;
    ASSERT_EQ(Zub5ExtractData(output.u16string().c_str(), &info, &bitmap), 0) << c.what;
    ASSERT_NE(bitmap, nullptr);
    EXPECT_STREQ(info.szJobName, "colour") << c.what;
    const int32_t width = bitmap->header.biWidth;
    const int32_t height = bitmap->header.biHeight;
    ASSERT_GE(height, 150) << c.what;
    // Line 0 is the page's top, the bitmap's last stored row; 4 lines a cell at 600 dpi.
    const auto cell = [&](int32_t lineCell, int32_t column) {
      return static_cast<const uint8_t*>(bitmap->pixels) +
             (static_cast<size_t>(height - 1 - lineCell) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4;
    };
    for (int32_t column : {0, 10, width / 2}) {
      const uint8_t* dark = cell(10, column);
      if (c.opaqueInk) {
        EXPECT_GT(dark[3], 128) << c.what << " column " << column;
      }
      EXPECT_LT(dark[0] + dark[1] + dark[2], 3 * 128) << c.what << " column " << column;
      const uint8_t* clear = cell(120, column);
      EXPECT_EQ(clear[3], 0) << c.what << " column " << column;
      EXPECT_EQ(clear[0] + clear[1] + clear[2], 3 * 255) << c.what << " column " << column;
    }
    EXPECT_EQ(Zub5FreeBitmap(bitmap), 0);
    std::filesystem::remove(output);
  }
}

TEST(Zub5ExtractRoundTrip, ThroughTheSharedLibrary) {
  const LocalPrinter printer;
  const std::filesystem::path output = printer.Folder() / "job.prn";
  {
    const AttachedStandIn standIn;
    Zub5PrintOption option = SmallPlatenOption();
    std::snprintf(option.szFileName, sizeof option.szFileName, "%s", output.c_str());
    ASSERT_EQ(WriteHalfDarkJob(u"Zub", option), 0);
  }
  const std::string missing = (printer.Folder() / "missing.prn").string();
  const test_support::ChildRun run = test_support::RunCaller(
      ZUB5API_DLOPEN_CALLER, ZUB5API_SHARED_LIBRARY, {"extract", missing}, StandInFolder("standard"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Zub5ExtractData"), std::to_string(ZUB5_E_EXTRACT_UNREADABLE) + " 0 0");
  EXPECT_EQ(run.lines.at("Zub5FreeBitmap"), "0");
  const test_support::ChildRun good = test_support::RunCaller(
      ZUB5API_DLOPEN_CALLER, ZUB5API_SHARED_LIBRARY, {"extract", output.string()}, StandInFolder("standard"));
  ASSERT_EQ(good.exitCode, 0);
  // The 7 x 8 platen: 1052 cells a line (1050 and the stride's padding), 150 rows an inch.
  EXPECT_EQ(good.lines.at("Zub5ExtractData"), "0 1052 150 colour");
  EXPECT_EQ(good.lines.at("Zub5FreeBitmap"), "0");
}

}  // namespace
