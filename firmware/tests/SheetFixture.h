// An updater sheet over the program's resources in English, message boxes and common dialogs
// answered and recorded by the driver, and a folder of firmware files made by the fixture.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "firmware/FirmUpApp.h"
#include "firmware/FirmUpSheet.h"
#include "kit/UiTexts.h"
#include "qwf/QwfFixture.h"
#include "ui/test/Driver.h"

namespace firmware::testing {

class SheetFixture : public ::testing::Test {
 protected:
  SheetFixture() {
    kit::SetProgramTexts(Resources(), 1033, kMessageTitle);
    app_.SetTitle(kMessageTitle);
    folder_ = std::filesystem::temp_directory_path() / ("lumfwup-sheet-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  ~SheetFixture() override {
    sheet_.reset();
    std::filesystem::remove_all(folder_);
  }

  CFirmUpSheet& Sheet() {
    if (!sheet_) sheet_ = std::make_unique<CFirmUpSheet>(app_, kSheetCaption);
    return *sheet_;
  }

  // A fixture file in the test's folder; its path as the user would type it.
  std::u16string File(const std::string& name, const qwf::Content& content = {}, qwf::Defect defect = qwf::Defect::None) {
    const std::filesystem::path path = folder_ / name;
    qwf::WriteFile(path, qwf::Build(content, defect));
    const std::string text = path.string();
    return std::u16string(text.begin(), text.end());
  }

  std::vector<std::u16string> Messages() const {
    std::vector<std::u16string> texts;
    for (const auto& request : driver_.Requests()) {
      if (request.kind == ui::CommonDialogKind::MessageBox) texts.push_back(request.text);
    }
    return texts;
  }

  ui::test::Driver driver_;
  CZubFirmUpApp app_;
  std::filesystem::path folder_;
  std::unique_ptr<CFirmUpSheet> sheet_;
};

}  // namespace firmware::testing
