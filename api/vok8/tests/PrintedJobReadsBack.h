// A job written to a file through a Vok8-family library's OpenPrinter on its image-processing
// stand-in, read back with the same library's ExtractData: the option's job name (the stand-ins
// write no platen-name record) and a picture fitted into the requested box.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FamilyInProcess.h"
#include "platform/PngReader.h"
#include "platform/TextConversion.h"
#include "vok8family/Build.h"

// Every library of the family names its job handle so.
typedef struct ApiJobHandle ApiJobHandle;

namespace vok8api_test {

// The library's exports a printed job and its read-back take.
template <class Record, class Band, class Info>
struct PrintAndExtract {
  int32_t (*openPrinter)(ApiJobHandle**, const char16_t*, Record);
  int32_t (*processImage)(ApiJobHandle*, Band, uint8_t*, int32_t);
  int32_t (*closePrinter)(ApiJobHandle*);
  int32_t (*extractData)(char16_t*, Info*, const char16_t*, uint64_t);
};

template <class Record, class Band, class Info>
void ExpectPrintedJobReadsBack(const PrintAndExtract<Record, Band, Info>& calls, const vok8family::Build& build,
                               Record record, const std::filesystem::path& folder) {
  SetText(record.szJobName, "printed job");
  SetText(record.szFileName, (folder / "job.zkp").string());
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(calls.openPrinter(&job, u"nowhere.invalid", record), 0);
  const int32_t width = build.platens[record.byPlatenSize].width;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * 3 * 16);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 % 251);
  // The band ends at line 1200, so that the page is at least an inch high: the stand-in's platen
  // record gives the height of the lines it received.
  ASSERT_EQ(calls.processImage(job, Band{width, 16}, rgb.data(), 1184), 0);
  ASSERT_EQ(calls.closePrinter(job), 0);

  std::u16string path = platform::Utf8ToUtf16Lossy((folder / "job.zkp").string());
  const std::u16string png = platform::Utf8ToUtf16Lossy((folder / "preview.png").string());
  Info info;
  ASSERT_EQ(calls.extractData(path.data(), &info, png.c_str(), uint64_t{120} << 32 | 160), 0);
  EXPECT_STREQ(info.szJobName, "printed job");
  const auto picture = platform::ReadPngFile(folder / "preview.png");
  ASSERT_TRUE(picture.has_value());
  // Fitted into 160 x 120 with the preview's aspect.
  EXPECT_TRUE((picture->width == 160 && picture->height <= 120) || (picture->height == 120 && picture->width <= 160))
      << picture->width << " x " << picture->height;
}

}  // namespace vok8api_test
