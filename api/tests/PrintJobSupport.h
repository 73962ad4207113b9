// Shared pieces of the print-job tests: option records, synthetic pictures, jobs printed through
// the exports into a file, the same bands captured straight from the image processing, and the
// masking of the fields that differ between two runs of one job.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CaptureStreams.h"
#include "DuviduApi.h"
#include "JobStreamWalker.h"
#include "TempDirectory.h"
#include "frame/ImgProcModule.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "platform/TextConversion.h"

namespace duviduapi_test {

using Bytes = std::vector<uint8_t>;

// The smallest platen, 7 x 8 inches: 4200 x 4800 pixels.
inline constexpr uint8_t kSmallPlaten = 4;
inline constexpr int32_t kSmallWidth = 4200;
inline constexpr int32_t kSmallHeight = 4800;

template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

inline std::u16string U16(const std::string& text) { return platform::Utf8ToUtf16Lossy(text); }

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A picture with colour and white areas, a gradient and a transparent-looking corner.
inline Bytes Picture(int32_t width, int32_t lines, int32_t firstLine, int bytesPerPixel = 3) {
  Bytes pixels(static_cast<size_t>(width) * static_cast<size_t>(lines) * static_cast<size_t>(bytesPerPixel));
  for (int32_t y = 0; y < lines; ++y) {
    const int32_t line = firstLine + y;
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                                       static_cast<size_t>(bytesPerPixel);
      const bool blank = x > width * 3 / 4;
      p[0] = blank ? 255 : static_cast<uint8_t>(x * 255 / width);
      p[1] = blank ? 255 : static_cast<uint8_t>(line % 256);
      p[2] = blank ? 255 : static_cast<uint8_t>((x + line) % 200);
      if (bytesPerPixel == 4) p[3] = static_cast<uint8_t>(x < width / 8 ? 0 : 255);
    }
  }
  return pixels;
}

// The job-time fields (start and end escapes, driver-settings record 45) and the payloads of the
// host records 0x70 and 0x71 zeroed; the image processing copies its host facts into those.
inline Bytes Masked(const Bytes& job) {
  Bytes masked = job;
  const imgproc::test::WalkResult walk = imgproc::test::WalkJobStream(job);
  EXPECT_TRUE(walk.ok()) << walk.error;
  for (const imgproc::test::StreamItem& item : walk.items) {
    auto zero = [&](size_t from, size_t count) {
      if (from + count <= item.size) std::memset(masked.data() + item.offset + from, 0, count);
    };
    if (item.kind == imgproc::test::StreamItem::Kind::JobStart || item.kind == imgproc::test::StreamItem::Kind::JobEnd) {
      zero(5 + 3, 4);
    } else if (item.IsRecord(45)) {
      zero(8 + 2, 4);
    } else if (item.IsRecord(0x70) || item.IsRecord(0x71)) {
      zero(8, item.payload.size());
    }
  }
  return masked;
}

// One call of a job: a band of `lines` lines at `first`, blank (null pixels) or of the picture.
struct BandCall {
  int32_t first = 0;
  int32_t lines = 0;
  bool blank = false;
};

// The job the image processing writes for these calls, assembled by the capturing callback:
// what a job printed with the same record must equal.
inline Bytes CaptureJob(PrintOption record, const std::vector<BandCall>& calls, bool rgba = false,
                        bool fileOutput = false, std::vector<int>* flushes = nullptr) {
  printoptions::NormalizeOption(record);
  const ZkImgProcessDescriptor descriptor = printoptions::FillPlatenParams(record);
  const ZkImgProcessParams params = printoptions::FillDriverParams(record, fileOutput);
  const int32_t width = printoptions::kPlatenTable[record.byPlatenSize].width * 6;
  imgproc::test::CaptureStreams capture;
  int error = 0;
  ZkImgProcessHandle context = duviduapi::CallOpenZkImgProcessParam(
      descriptor, &params, width, &capture, imgproc::test::CaptureStreams::Callback, &error);
  EXPECT_EQ(error, 0);
  for (const BandCall& call : calls) {
    const Bytes pixels = call.blank ? Bytes{} : Picture(width, call.lines, call.first, rgba ? 4 : 3);
    ZkBandInfo band{0, width, call.lines};
    const uint8_t* data = call.blank ? nullptr : pixels.data();
    if (rgba) {
      EXPECT_EQ(duviduapi::CallZkImgProcessRgba(context, data, &band, call.first, 0, 0), 0);
    } else {
      EXPECT_EQ(duviduapi::CallZkImgProcess(context, data, &band, call.first, 0, 0), 0);
    }
  }
  EXPECT_EQ(duviduapi::CallZkEndPage(context, 0), 0);
  EXPECT_EQ(duviduapi::CallCloseZkImgProcessParam(context), 0);
  EXPECT_TRUE(capture.protocolError.empty()) << capture.protocolError;
  if (flushes != nullptr) *flushes = capture.flushes;
  return capture.Job();
}

// Attaches the API library to the build's image-processing library for one test.
class AttachedApi {
 public:
  AttachedApi() { duviduapi::ApiDllMain(duviduapi::AttachReason::ProcessAttach); }
  ~AttachedApi() { duviduapi::ApiDllMain(duviduapi::AttachReason::ProcessDetach); }
  AttachedApi(const AttachedApi&) = delete;
  AttachedApi& operator=(const AttachedApi&) = delete;
};

}  // namespace duviduapi_test
