// Vok8ExtractData: the record in the public layout and the failure text in the caller's path
// through the export, and a job written by Vok8OpenPrinter on the image-processing stand-in read
// back with its picture.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "JobInfoTestSupport.h"
#include "PrintedJobReadsBack.h"
#include "Vok8InProcess.h"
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
  const PrintAndExtract<Vok8PrintOption, Vok8BandSize, Vok8JobInfo> calls{&Vok8OpenPrinter, &Vok8ProcessImage,
                                                                           &Vok8ClosePrinter, &Vok8ExtractData};
  ExpectPrintedJobReadsBack(calls, vok8family::Vok8Build(), vok8family::Vok8DefaultPrintOption(), folder_);
}

}  // namespace
}  // namespace vok8api_test
