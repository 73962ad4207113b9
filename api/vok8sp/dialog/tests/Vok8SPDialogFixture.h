// Runs the extra-colour print-settings dialog headless through Vok8SPConfigOption, with a
// configuration directory of the test's own: the script runs once the dialog the export opens is
// shown.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "Vok8SPApi.h"
#include "platform/TestConfigDirectory.h"
#include "ui/test/Driver.h"
#include "vok8dialog/SettingsDialogIds.h"
#include "vok8family/Vok8SPOptions.h"

namespace vok8dialog::test {

using ui::test::Driver;

// byInk and byPrintMethod values.
inline constexpr uint8_t kColour = 0, kWhite = 1, kBoth = 2, kBlack = 3;
inline constexpr uint8_t kDtg = 0, kDtf = 2;

inline Vok8SPPrintOption SpRecord(uint8_t method, uint8_t ink, uint8_t extraColour) {
  Vok8SPPrintOption record = vok8family::Vok8SPDefaultPrintOption();
  std::strcpy(record.szJobName, "Shirt front");
  record.byPrintMethod = method;
  record.byInk = ink;
  record.byExtraColor = extraColour;
  return record;
}

// A copy of a field of the packed record: the test macros take references, which a packed field
// cannot bind to.
template <class T>
T Field(T value) {
  return value;
}

class Vok8SPDialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  Driver driver;

  // Calls the export on `record`; `script` runs inside the dialog. The result is the export's; a
  // dialog that never opened (a record the option check refuses) fails the test.
  int32_t Run(Vok8SPPrintOption& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    bool opened = false;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      opened = true;
      script(d);
    });
    const int32_t result = Vok8SPConfigOption(owner, &record);
    EXPECT_TRUE(opened) << "the dialog did not open: " << result;
    return result;
  }
};

}  // namespace vok8dialog::test
