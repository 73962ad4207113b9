// Runs the Vok8 print-settings dialog headless through Vok8ConfigOption, with a configuration
// directory of the test's own: the script runs once the dialog the export opens is shown.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Vok8Api.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Controls.h"
#include "ui/test/Driver.h"
#include "vok8dialog/SettingsDialogIds.h"
#include "vok8family/Vok8Options.h"

namespace vok8dialog::test {

using ui::test::Driver;

inline constexpr const char* kVok8ToolsKey = "SOFTWARE\\Quorvel\\Vok-8 Tools";

// byInk and byPrintMethod values.
inline constexpr uint8_t kColour = 0, kWhite = 1, kBoth = 2, kBlack = 3;
inline constexpr uint8_t kDtg = 0, kDtf = 2;

// The Default record with a job name, as an application passes it.
inline Vok8PrintOption NamedRecord() {
  Vok8PrintOption record = vok8family::Vok8DefaultPrintOption();
  std::strcpy(record.szJobName, "Shirt front");
  return record;
}

inline Vok8PrintOption RecordWith(uint8_t method, uint8_t ink, uint8_t resolution = 1) {
  Vok8PrintOption record = NamedRecord();
  record.byPrintMethod = method;
  record.byInk = ink;
  record.byResolution = resolution;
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

class Vok8DialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  Driver driver;

  void SetToolsDword(const char* name, uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(kVok8ToolsKey, name, value));
  }

  // Calls the export on `record`; `script` runs inside the dialog. The result is the export's; a
  // dialog that never opened (a record the option check refuses) fails the test.
  int32_t Run(Vok8PrintOption& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    bool opened = false;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      opened = true;
      script(d);
    });
    const int32_t result = Vok8ConfigOption(owner, &record);
    EXPECT_TRUE(opened) << "the dialog did not open: " << result;
    return result;
  }

  static ui::Trackbar& Bar(Driver& d, int id) { return *d.Current().ItemAs<ui::Trackbar>(id); }
};

}  // namespace vok8dialog::test
