// A Vok2 job in process: the library attached to the standard stand-in of libvok2imgproc.so, a
// simulated printer on the test's own loopback address, printers of a local spooler under
// ".invalid", and the same calls replayed straight on the stand-in for comparison.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CaptureStreams.h"
#include "FixedHostFacts.h"
#include "ImageRecords.h"
#include "Journal.h"
#include "ModelLibrary.h"
#include "VokProOnSimulator.h"
#include "Vok2TestRecords.h"
#include "model_imgproc/StandIn.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"

namespace vok2_test {

using Bytes = std::vector<uint8_t>;
using printerquery_test::ScopedVariable;

inline const std::string kStandInFolder = std::string(DUVIDU_MODEL_STANDIN_DIR) + "/standard/";
inline const std::string kStandInPath = kStandInFolder + VOK2_IMGPROC_FILE_NAME;

// Colour and white at 1200 dpi on the 7 x 8 platen.
inline constexpr int32_t kWidth = 8400;
inline constexpr int32_t kHeight = 9600;

// One band call: `lines` lines at `first`, blank (null pixels) or of the test picture.
struct Band {
  int32_t first = 0;
  int32_t lines = 0;
  bool blank = false;
};

inline Bytes PictureRows(int32_t lines, int32_t first, int bytesPerPixel = 3) {
  Bytes pixels(static_cast<size_t>(kWidth) * lines * bytesPerPixel);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i / 7 + first * 13) % 256);
  return pixels;
}

// Polls a condition the simulator's threads make true (bounded, so a lost job fails the test).
inline bool WaitUntil(const std::function<bool()>& condition) {
  for (int round = 0; round < 6000; ++round) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// The library attached as a process attaches it, for the life of the object.
struct AttachedLibrary {
  AttachedLibrary() { apiframe::ApiDllMain(apiframe::AttachReason::ProcessAttach); }
  ~AttachedLibrary() { apiframe::ApiDllMain(apiframe::AttachReason::ProcessDetach); }
  AttachedLibrary(const AttachedLibrary&) = delete;
  AttachedLibrary& operator=(const AttachedLibrary&) = delete;
};

class Vok2Job : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.empty());
    ASSERT_TRUE(vok2::ImgProcLibrary().IsLoaded());
    ASSERT_TRUE(control_.Loaded());
    control_.Reset();
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    config_.WriteFile("printers.conf", "[press.invalid]\ndriver = Quorvel Vok-2\nport = socket://" +
                                           simulator_.Address().ToText() + ":9100\n");
  }
  void TearDown() override {
    control_.Reset();
    simulator_.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // What the stand-in writes for these calls when opened with the conversion of `record`.
  Bytes ReplayOnStandIn(PrintOption record, const std::vector<Band>& bands, vok2::OutputKind kind) {
    record.byMachineMode += 1;
    const vok2::JobDescriptor descriptor = vok2::FillDescriptor(record);
    const vok2::ParameterBlock params = vok2::FillParameterBlock(record, kind);
    Vok2ImgDescriptor byValue;
    std::memcpy(&byValue, &descriptor, sizeof byValue);
    imgproc::test::CaptureStreams capture;
    int error = 0;
    ZkImgProcessHandle context = vok2::CallOpenZkImgProcessParam(
        byValue, reinterpret_cast<const Vok2ImgParams*>(&params), kWidth, &capture,
        imgproc::test::CaptureStreams::Callback, &error);
    EXPECT_EQ(error, 0);
    for (const Band& band : bands) {
      const Bytes pixels = band.blank ? Bytes{} : PictureRows(band.lines, band.first);
      const ZkBandInfo info{0, kWidth, band.lines};
      EXPECT_EQ(vok2::ImgProcCalls::Process(context, band.blank ? nullptr : pixels.data(), &info, band.first, 0, 0), 0);
    }
    EXPECT_EQ(vok2::ImgProcCalls::EndPage(context, 0), 0);
    EXPECT_EQ(vok2::ImgProcCalls::Close(context), 0);
    EXPECT_EQ(capture.protocolError, "");
    return capture.Job();
  }

  // The journal's calls of one entry.
  std::vector<nlohmann::json> Calls(const std::string& entry) const {
    std::vector<nlohmann::json> calls;
    for (const auto& call : control_.Journal()) {
      if (call["entry"] == entry) calls.push_back(call);
    }
    return calls;
  }

  FixedHostFacts facts_;
  printeraccess::ScopedHostFacts fixedFacts_{facts_};
  ScopedVariable driverDirectory_{"DUVIDU_DRIVER_DIR", kStandInFolder};
  platform::TestConfigDirectory config_;
  AttachedLibrary attached_;
  model_imgproc::StandInControl control_{kStandInPath};
  printer_sim::PrinterSimulator simulator_{{.address = platform::UniqueLoopbackAddress(), .rawJobPort = 9100}};
  std::filesystem::path folder_ = printerquery_test::MakePrivateFolder("vok2-job");
};

}  // namespace vok2_test
