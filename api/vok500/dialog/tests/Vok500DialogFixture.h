// Runs the Vok500 print-settings dialog headless through its exports, with a configuration
// directory of the test's own: the script runs once the dialog opened by the export is shown.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>
#include <functional>
#include <string_view>

#include "DialogIds.h"
#include "DialogTexts.h"
#include "ModelFixture.h"
#include "OptionDialogProc.h"
#include "Vok500Api.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/test/Driver.h"

namespace vok500dialog::test {

using ui::test::Driver;

class Vok500DialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  Driver driver;

  void SetToolsDword(const char* name, uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(kVok500ToolsKey, name, value));
  }

  // Calls Vok500ConfigOption on `record`; `script` runs inside the dialog. The result is the
  // export's.
  int32_t Run(PrintOption& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    driver.OnModal(kTemplateId, script);
    return Vok500ConfigOption(owner, &record);
  }

  int32_t RunJson(char16_t* json, int32_t size, const std::function<void(Driver&)>& script) {
    driver.OnModal(kTemplateId, script);
    return Vok500ConfigJson(nullptr, json, size);
  }

  // Replaces the number of prints with `text`, typed as a user would.
  static void TypeCopies(Driver& d, std::u16string_view text) {
    auto* spin = qobject_cast<QSpinBox*>(d.Control(kCopies).Widget());
    ASSERT_NE(spin, nullptr);
    spin->findChild<QLineEdit*>()->clear();
    d.Type(kCopies, text);
  }

  // The model of the running dialog.
  static const OptionDialogModel& ModelOf(Driver& d) {
    return dynamic_cast<OptionDialogProc&>(d.Current()).Model();
  }
};

}  // namespace vok500dialog::test
