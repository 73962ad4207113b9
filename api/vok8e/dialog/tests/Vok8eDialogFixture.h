// Runs the Vok8e print-settings dialog headless through Vok8eConfigOption, with a configuration
// directory of the test's own: the script runs once the dialog the export opens is shown.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Vok8eApi.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Controls.h"
#include "ui/test/Driver.h"
#include "vok8dialog/SettingsDialogIds.h"
#include "vok8family/Vok8eOptions.h"

namespace vok8dialog::test {

using ui::test::Driver;

inline constexpr const char* kVok8eToolsKey = "SOFTWARE\\Quorvel\\Vok-8e Tools";

// byInk and byPrintMethod values.
inline constexpr uint8_t kColour = 0, kWhite = 1, kBoth = 2, kBlack = 3;
inline constexpr uint8_t kDtg = 0, kDtf = 2;

// The Vok8e template's resolution radios.
inline constexpr int kHq = 1014, kPlain = 1015, k900 = 1016, k600 = 1017;
// The white enhance's tick labels "2" to "12".
inline constexpr int kWhiteEnhanceTicks[] = {1066, 1067, 1068, 1096, 1097, 1098};
inline constexpr int kBorderTicks[] = {1279, 1280, 1281, 1282};

inline Vok8ePrintOption ERecord(uint8_t method, uint8_t ink) {
  Vok8ePrintOption record = vok8family::Vok8eDefaultPrintOption();
  std::strcpy(record.szJobName, "Shirt front");
  record.byPrintMethod = method;
  record.byInk = ink;
  return record;
}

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

class Vok8eDialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  Driver driver;

  void SetToolsDword(const char* name, uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(kVok8eToolsKey, name, value));
  }

  // Calls the export on `record`; `script` runs inside the dialog. The result is the export's; a
  // dialog that never opened (a record the option check refuses) fails the test.
  int32_t Run(Vok8ePrintOption& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    bool opened = false;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      opened = true;
      script(d);
    });
    const int32_t result = Vok8eConfigOption(owner, &record);
    EXPECT_TRUE(opened) << "the dialog did not open: " << result;
    return result;
  }

  static ui::Trackbar& Bar(Driver& d, int id) { return *d.Current().ItemAs<ui::Trackbar>(id); }
};

}  // namespace vok8dialog::test
