// In-process tests of a Vok8-family library: the library attached once to the standard stand-in
// of its image-processing library, whose journal and faults the tests reach, and host facts fixed
// for the records the jobs open with.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Vok8OnSimulator.h"
#include "access/HostInformation.h"
#include "frame/LibraryAttach.h"
#include "model_imgproc/StandIn.h"

namespace vok8api_test {

inline const std::string kStandardDirectory = std::string(DUVIDU_MODEL_STANDIN_DIR) + "/standard/";

// Attaches the library to the standard stand-in the first time it is asked.
inline void AttachOnce() {
  static const bool attached = [] {
    ::setenv("DUVIDU_DRIVER_DIR", kStandardDirectory.c_str(), 1);
    return apiframe::ApiDllMain(apiframe::AttachReason::ProcessAttach);
  }();
  (void)attached;
}

class FixedFacts final : public printeraccess::HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return {0, 6, 8, 0}; }
  std::array<char, 48> CpuBrand() const override { return {'T', 'e', 's', 't'}; }
  std::array<uint16_t, 3> MemoryMiB() const override { return {1, 2, 3}; }
  uint32_t HostProgramVersion() const override { return 0x01020304; }
  uint32_t OwnLibraryVersion() const override { return 0x05060708; }
  uint32_t UiPluginVersion() const override { return 0x090A0B0C; }
  uint32_t UiPluginVersion(uint32_t) const override { return 0x0D0E0F10; }
};

template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

// The journal's entries named `entry`.
inline std::vector<nlohmann::json> EntriesNamed(const nlohmann::json& journal, const std::string& entry) {
  std::vector<nlohmann::json> found;
  for (const auto& e : journal) {
    if (e.value("entry", "") == entry) found.push_back(e);
  }
  return found;
}

inline std::vector<std::string> EntryNames(const nlohmann::json& journal) {
  std::vector<std::string> names;
  for (const auto& e : journal) names.push_back(e.value("entry", ""));
  return names;
}

// `standInFile`: the file name of the build's image-processing library.
class FamilyInProcess : public Vok8OnSimulator {
 protected:
  explicit FamilyInProcess(std::string standInFile) : standInFile_(std::move(standInFile)) {}
  void SetUp() override {
    AttachOnce();
    Vok8OnSimulator::SetUp();
    standIn_.emplace(kStandardDirectory + standInFile_);
    ASSERT_TRUE(standIn_->Loaded());
    standIn_->Reset();
  }
  void TearDown() override {
    if (standIn_ && standIn_->Loaded()) standIn_->Reset();
    Vok8OnSimulator::TearDown();
  }
  const model_imgproc::StandInControl& StandIn() const { return *standIn_; }
  // Files in the output folder whose names start with the temporary files' prefix.
  size_t TempFilesLeft() const {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename().string().starts_with("QVA")) ++count;
    }
    return count;
  }

  const std::string standInFile_;
  FixedFacts facts_;
  printeraccess::ScopedHostFacts fixedFacts_{facts_};
  // The stand-in the attach loaded, reached once it is there.
  std::optional<model_imgproc::StandInControl> standIn_;
};

}  // namespace vok8api_test
