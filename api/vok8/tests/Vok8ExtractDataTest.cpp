// Vok8ExtractData: the record in the public layout and the failure text in the caller's path
// through the export, and a job written by Vok8OpenPrinter on the image-processing stand-in read
// back with its picture.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "JobInfoTestSupport.h"
#include "Vok8InProcess.h"
#include "platform/PngReader.h"
#include "platform/TextConversion.h"
#include "vok8family/Vok8Options.h"

namespace vok8api_test {
namespace {

class Vok8ExtractFile : public vok8family::test::ExtractFixture {};

TEST_F(Vok8ExtractFile, TheRecordInItsPublicFields) {
  std::u16string path = Write(vok8family::test::GoldenJob().bytes);
  Vok8JobInfo info;
  std::memset(&info, 0xEE, sizeof info);
  ASSERT_EQ(Vok8ExtractData(path.data(), &info, nullptr, 0), 0);
  // Packed fields are read as values (+), never bound to a reference.
  EXPECT_STREQ(info.szJobName, "Golden job");
  EXPECT_STREQ(info.szPlatenName, "PlatenN");
  EXPECT_EQ(+info.byPrintMethod, 1);
  EXPECT_EQ(+info.bPlatenHeight, 1);
  EXPECT_EQ(+info.byPlatenHeight, 5);
  EXPECT_EQ(+info.byInk, 2);
  EXPECT_EQ(+info.byWhiteInkVer, 0x15);
  EXPECT_EQ(+info.byResolution, 2);
  EXPECT_EQ(+info.iPrintTime, 4600);
  EXPECT_EQ(+info.colorTrans, 0x535251u);
  EXPECT_EQ(+info.iCyanBalance, -123);
  EXPECT_EQ(+info.iMagentaBalance, -2);
  EXPECT_EQ(+info.iColorInk, 8765);
  EXPECT_EQ(+info.iWhiteInk, 4321);
  EXPECT_EQ(+info.iPrintCount, 7);
}

TEST_F(Vok8ExtractFile, AReadFailureComesBackInThePath) {
  Write({0x41}, "b.p");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  auto buffer = std::make_unique<char16_t[]>(4);  // "b.p" and its NUL, nothing more
  std::memcpy(buffer.get(), u"b.p", 4 * sizeof(char16_t));
  Vok8JobInfo info;
  std::memset(&info, 0xEE, sizeof info);
  EXPECT_EQ(Vok8ExtractData(buffer.get(), &info, nullptr, 0), -2201);
  EXPECT_EQ(std::u16string(buffer.get()), u"ill");
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&info)[0], 0xEE);
  std::filesystem::current_path(previous);
  EXPECT_EQ(Vok8ExtractData(nullptr, &info, nullptr, 0), -2201);
}

class Vok8ExtractPrinted : public Vok8InProcess {};

TEST_F(Vok8ExtractPrinted, AJobWrittenThroughTheStandInReadsBack) {
  Vok8PrintOption record = vok8family::Vok8DefaultPrintOption();
  SetText(record.szJobName, "printed job");
  SetText(record.szFileName, (folder_ / "job.zkp").string());
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(Vok8OpenPrinter(&job, u"nowhere.invalid", record), 0);
  constexpr int32_t kPlaten2Width = 8400;  // the default record's platen, in pixels
  std::vector<uint8_t> rgb(size_t{kPlaten2Width} * 3 * 16);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 % 251);
  // The band ends at line 1200, so that the page is at least an inch high: the stand-in's platen
  // record gives the height of the lines it received.
  ASSERT_EQ(Vok8ProcessImage(job, {kPlaten2Width, 16}, rgb.data(), 1184), 0);
  ASSERT_EQ(Vok8ClosePrinter(job), 0);

  std::u16string path = platform::Utf8ToUtf16Lossy((folder_ / "job.zkp").string());
  const std::u16string png = platform::Utf8ToUtf16Lossy((folder_ / "preview.png").string());
  Vok8JobInfo info;
  ASSERT_EQ(Vok8ExtractData(path.data(), &info, png.c_str(), uint64_t{120} << 32 | 160), 0);
  // The stand-ins write no platen-name record: the name is the option's.
  EXPECT_STREQ(info.szJobName, "printed job");
  const auto picture = platform::ReadPngFile(folder_ / "preview.png");
  ASSERT_TRUE(picture.has_value());
  // Fitted into 160 x 120 with the preview's aspect.
  EXPECT_TRUE((picture->width == 160 && picture->height <= 120) || (picture->height == 120 && picture->width <= 160))
      << picture->width << " x " << picture->height;
}

}  // namespace
}  // namespace vok8api_test
