// The Vok500 print-settings dialog's model opened on a record, with the library's option rules,
// its English texts and a configuration directory of the test's own; and the records the tests
// start from.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ConfigOption.h"
#include "DialogIds.h"
#include "DialogTexts.h"
#include "OptionDialogModel.h"
#include "OptionRecord.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/StringTable.h"
#include "ui_modules/Vok500ApiModule.h"

namespace vok500dialog::test {

inline std::u16string EnglishText(int id) {
  return ui::LoadString(Vok500ApiModule(), static_cast<uint32_t>(id), 1033).value_or(u"");
}

inline std::u16string Number(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// The default record with this ink and method, as an application passes it.
inline PrintOption Record(uint8_t ink, uint8_t method = vok500::kMethodDtg) {
  PrintOption record = vok500::DefaultPrintOption();
  record.byInk = ink;
  record.byPrintMethod = method;
  std::strcpy(record.szJobName, "Shirt front");
  return record;
}

class Vok500DialogModelTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;

  void SetSetupMode(uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(kVok500ToolsKey, "SetupMode", value));
  }

  static OptionDialogModel Open(const PrintOption& record) {
    OptionDialogModel model(*Vok500ApiModule().FindTemplate(kTemplateId), vok500::DialogOptionRules(),
                            EnglishText);
    model.InitOptionDialog(record);
    return model;
  }

  static PrintOption Read(const OptionDialogModel& model, PrintOption record = {}) {
    model.Read(record);
    return record;
  }
};

}  // namespace vok500dialog::test
