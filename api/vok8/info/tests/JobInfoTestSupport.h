// Print files for the job-information tests of the Vok8-family builds, written into a folder of
// their own: a job in which every field the records carry has its own value, and its variations.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PrintFileBuilder.h"
#include "platform/TextConversion.h"
#include "vok8family/JobInformation.h"

namespace vok8family::test {

using Bytes = std::vector<uint8_t>;

inline constexpr std::time_t kGoldenTime = 1700000000;

// What the golden job varies.
struct GoldenShape {
  uint8_t ink = 0x51;                // colour group, white planes, sub-ink code 2
  uint8_t driver11 = 0;
  uint8_t driver12 = 0x4C;           // bit 1 clear
  uint8_t driver25 = 0x85;
  uint8_t settings2Byte6 = 1;
  uint8_t settings2Byte7 = 0xF0;
  uint8_t settings2Byte14 = 3;
  uint8_t settings2Byte15 = 0x0F;
  uint8_t settings2Byte16 = 0x10;
  uint8_t settings2Byte18 = 0x12;
  uint8_t settings2Byte21 = 0x15;
  uint16_t y = 900;
  bool driverSettings = true;
};

// A 1 x 1 inch job of three sections: colour (multiple pass 3, C and extra ink 0xAB), white with
// a pause of 7 after 30 s, white with two layers of 9 after 50 s and double printing; driver byte n
// = 0x40 + n but for the time stamp and the shape's bytes; the dot counts 136 (colour 8765, white
// 4321), 0xA6 (0x01020304) and 0xA7 (0x0A0B0C0D), print count 7.
inline printfile::test::PrintFileBuilder GoldenJob(const GoldenShape& shape = {}) {
  using namespace printfile::test;
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = shape.ink;
  start.pages = 3;
  start.images = 3;
  job.Start(start).PlatenInches(1, 1).JobName("Golden job").PlatenName("PlatenNameLong").PlatenHeight(5);
  job.PrintCount(7);
  if (shape.driverSettings) {
    DriverSettings settings;
    for (size_t at = 6; at < 32; ++at) settings.Set(at, static_cast<uint8_t>(0x40 + at));
    settings.JobTime(static_cast<uint32_t>(kGoldenTime))
        .Set(11, shape.driver11)
        .Set(12, shape.driver12)
        .Set(25, shape.driver25)
        .Set(26, 0xFE)
        .Set(27, 0x80)
        .Set(31, 0x7F);
    job.DriverSettingsRecord(settings);
  }
  Bytes settings2(32);
  settings2[6] = shape.settings2Byte6;
  settings2[7] = shape.settings2Byte7;
  settings2[8] = 9;
  settings2[14] = shape.settings2Byte14;
  settings2[15] = shape.settings2Byte15;
  settings2[16] = shape.settings2Byte16;
  settings2[18] = shape.settings2Byte18;
  settings2[19] = 0x13;
  settings2[20] = 0x14;
  settings2[21] = shape.settings2Byte21;
  job.Record(kCodeDriverSettings2, settings2);

  job.GraphicsStartRecord({.color = 1, .direction = 1, .yResolution = shape.y, .multiPass = 3}).Compress(0);
  job.Lf(0).RasterRaw(kCodeRasterC, {0xF0}).RasterRaw(0xAB, {0xFF}).GraphicsEnd();
  job.GraphicsStartRecord(
         {.color = 0, .white = 1, .density = '#', .direction = 1, .yResolution = shape.y, .byte11 = 7, .byte12 = 30})
      .Compress(0);
  job.Lf(0).RasterRaw(kCodeRasterW4chNormal, {0xFF}).GraphicsEnd();
  job.GraphicsStartRecord({.color = 0, .white = 1, .density = '#', .direction = 1, .yResolution = shape.y,
                           .byte11 = 9, .byte12 = 50, .flags = 1})
      .GraphicsEnd();

  job.DotCount136({}, 8765, 4321);
  Bytes extra(40);
  extra[36] = 1, extra[37] = 2, extra[38] = 3, extra[39] = 4;
  job.Record(0xA6, extra);
  Bytes second(68);
  second[64] = 0x0A, second[65] = 0x0B, second[66] = 0x0C, second[67] = 0x0D;
  job.Record(0xA7, second);
  return job.End();
}

// A folder of its own for the files of one test.
class ExtractFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("vok8info_" + std::to_string(::getpid()) + "_" + test->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::u16string Write(const Bytes& bytes, const char* leaf = "job.prn") {
    std::ofstream(dir_ / leaf, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return PathOf(leaf);
  }
  std::u16string PathOf(const char* leaf) const { return platform::Utf8ToUtf16Lossy((dir_ / leaf).string()); }

  std::filesystem::path dir_;
};

}  // namespace vok8family::test
