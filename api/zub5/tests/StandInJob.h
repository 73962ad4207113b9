// The Zub5 job tests' setting: the library attached to a stand-in of libzub5imgproc.so, a local
// spooler with a printer "Zub" whose port is a file, option records of the smallest platen, and
// pictures whose rows all differ.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "HostilePaths.h"
#include "ImgProcLibrary.h"
#include "Job.h"
#include "Journal.h"
#include "Zub5TestSetup.h"
#include "frame/LibraryAttach.h"
#include "model_imgproc/StandIn.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"

namespace zub5_test {

using Bytes = std::vector<uint8_t>;

// The 7 x 8 platen at 600 dpi.
inline constexpr int32_t kWidth = 4200;
inline constexpr int32_t kHeight = 4800;

inline std::string StandInFolder(const std::string& variant) {
  return std::string(DUVIDU_MODEL_STANDIN_DIR) + "/" + variant + "/";
}

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// `lines` rows of `width` pixels of `bytesPerPixel` bytes for page lines from `firstLine` on.
inline Bytes Picture(int32_t width, int32_t lines, int32_t firstLine, int bytesPerPixel = 3) {
  Bytes pixels(static_cast<size_t>(width) * static_cast<size_t>(lines) * static_cast<size_t>(bytesPerPixel));
  for (int32_t y = 0; y < lines; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p =
          pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                              static_cast<size_t>(bytesPerPixel);
      const int32_t line = firstLine + y;
      p[0] = static_cast<uint8_t>(x % 251);
      p[1] = static_cast<uint8_t>(line % 253);
      p[2] = static_cast<uint8_t>((x + line) % 255);
      if (bytesPerPixel == 4) p[3] = static_cast<uint8_t>(x % 7 == 0 ? 0 : 255);
    }
  }
  return pixels;
}

inline Zub5PrintOption SmallPlatenOption() {
  Zub5PrintOption option = ColourOption();
  option.byPlatenSize = 2;
  return option;
}

// The temporary stream files ("QVA…") left in a folder.
inline std::vector<std::string> TempFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("QVA")) names.push_back(name);
  }
  return names;
}

// The library attached to a stand-in folder while the object lives, with the stand-in's control.
class AttachedStandIn {
 public:
  explicit AttachedStandIn(const std::string& variant = "standard")
      : driver_("DUVIDU_DRIVER_DIR", StandInFolder(variant)) {
    apiframe::ApiDllMain(apiframe::AttachReason::ProcessAttach);
    control_ =
        std::make_unique<model_imgproc::StandInControl>(StandInFolder(variant) + ZUB5_IMGPROC_FILE_NAME);
    if (control_->Loaded()) control_->Reset();
  }
  ~AttachedStandIn() {
    control_.reset();
    apiframe::ApiDllMain(apiframe::AttachReason::ProcessDetach);
  }
  AttachedStandIn(const AttachedStandIn&) = delete;
  AttachedStandIn& operator=(const AttachedStandIn&) = delete;

  const model_imgproc::StandInControl& Control() const { return *control_; }
  // The journal's entries of these names, in order.
  std::vector<nlohmann::json> Entries(const std::vector<std::string>& names) const {
    std::vector<nlohmann::json> found;
    for (const auto& entry : control_->Journal()) {
      if (std::find(names.begin(), names.end(), entry.value("entry", "")) != names.end())
        found.push_back(entry);
    }
    return found;
  }

 private:
  ScopedVariable driver_;
  std::unique_ptr<model_imgproc::StandInControl> control_;
};

// A local spooler whose printer "Zub" writes its jobs into a file, and a folder for output files.
class LocalPrinter {
 public:
  LocalPrinter() {
    config_.WriteFile("printers.conf", "[Zub]\ndriver = Quorvel Zub-5\nport = " + Port().string() + "\n");
  }
  std::filesystem::path Port() const { return folder_.Path() / "port.prn"; }
  const std::filesystem::path& Folder() const { return folder_.Path(); }
  const platform::TestConfigDirectory& Config() const { return config_; }

 private:
  platform::TestConfigDirectory config_;
  test_support::ScratchFolder folder_;
};

// A printer simulator that takes raw jobs on its own loopback address, and the printer "Net" of the
// local spooler whose port is that listener.
class NetPrinter {
 public:
  explicit NetPrinter(const LocalPrinter& printer) {
    std::string error;
    started_ = simulator_.Start(error);
    printer.Config().WriteFile(
        "printers.conf", "[Net]\ndriver = Quorvel Zub-5\nport = socket://" + address_.ToText() + ":9100\n");
  }
  bool Started() const { return started_; }
  // The raw jobs received, once the first has arrived or a minute has passed.
  std::vector<Bytes> RawJobs() {
    for (int round = 0; round < 6000 && simulator_.Snapshot().rawJobs.empty(); ++round) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return simulator_.Snapshot().rawJobs;
  }

 private:
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_, .rawJobPort = 9100}};
  bool started_ = false;
};

}  // namespace zub5_test
