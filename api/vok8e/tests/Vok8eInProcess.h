// In-process tests of the Vok8e library: the library attached once to the standard stand-in of
// libvok8eimgproc.so, whose journal and faults the tests reach, host facts fixed for the records
// the jobs open with, and a private folder for the jobs' files. No printer is simulated: a test
// may fork while no other thread runs.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FamilyInProcess.h"
#include "Vok8eApi.h"
#include "frame/LibraryAttach.h"
#include "model_imgproc/StandIn.h"
#include "platform/TestConfigDirectory.h"
#include "vok8family/Vok8eOptions.h"

namespace vok8eapi_test {

namespace fs = std::filesystem;
using vok8api_test::AttachOnce;
using vok8api_test::EntriesNamed;
using vok8api_test::EntryNames;
using vok8api_test::MakePrivateFolder;
using vok8api_test::ReadFile;
using vok8api_test::SetText;
using vok8api_test::Wide;

inline std::string StandInDirectory(const std::string& variant) {
  return std::string(DUVIDU_MODEL_STANDIN_DIR) + "/" + variant + "/";
}

class Vok8eInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.empty());
    AttachOnce();
    standIn_.emplace(vok8api_test::kStandardDirectory + VOK8E_IMGPROC_FILE_NAME);
    ASSERT_TRUE(standIn_->Loaded());
    standIn_->Reset();
  }
  void TearDown() override {
    if (standIn_ && standIn_->Loaded()) standIn_->Reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  const model_imgproc::StandInControl& StandIn() const { return *standIn_; }

  // The Default record with a job name, printing into `output` of the folder (none: the printer).
  Vok8ePrintOption Record(const std::string& output) const {
    Vok8ePrintOption record = vok8family::Vok8eDefaultPrintOption();
    SetText(record.szJobName, "vok8e job");
    if (!output.empty()) SetText(record.szFileName, (folder_ / output).string());
    return record;
  }

  // Files of the folder whose names start with the temporary files' prefix.
  size_t TempFilesLeft() const {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename().string().starts_with("QVA")) ++count;
    }
    return count;
  }

  fs::path folder_ = MakePrivateFolder("vok8eapi");
  platform::TestConfigDirectory config_;
  vok8api_test::FixedFacts facts_;
  printeraccess::ScopedHostFacts fixedFacts_{facts_};
  std::optional<model_imgproc::StandInControl> standIn_;
};

}  // namespace vok8eapi_test
