// Runs a Vok8-family print-settings dialog headless through its library's ConfigOption export,
// with a configuration directory of the test's own: the script runs once the dialog the export
// opens is shown. Each build's fixture names its record, export and tools key.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Controls.h"
#include "ui/test/Driver.h"
#include "vok8dialog/SettingsDialogIds.h"

namespace vok8dialog::test {

using ui::test::Driver;

// byInk and byPrintMethod values.
inline constexpr uint8_t kColour = 0, kWhite = 1, kBoth = 2, kBlack = 3;
inline constexpr uint8_t kDtg = 0, kDtf = 2;

// A copy of a field of the packed record: the test macros take references, which a packed field
// cannot bind to.
template <class T>
T Field(T value) {
  return value;
}

inline std::u16string Number(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

template <class Record, int32_t (*ConfigOption)(void*, Record*), const char* ToolsKey>
class FamilyDialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  Driver driver;

  // A DWORD under the build's tools key, such as "SetupMode" or "SetupLangID".
  void SetToolsDword(const char* name, uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(ToolsKey, name, value));
  }

  // Calls the export on `record`; `script` runs inside the dialog. The result is the export's; a
  // dialog that never opened (a record the option check refuses) fails the test.
  int32_t Run(Record& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    bool opened = false;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      opened = true;
      script(d);
    });
    const int32_t result = ConfigOption(owner, &record);
    EXPECT_TRUE(opened) << "the dialog did not open: " << result;
    return result;
  }

  static ui::Trackbar& Bar(Driver& d, int id) { return *d.Current().ItemAs<ui::Trackbar>(id); }
};

}  // namespace vok8dialog::test
