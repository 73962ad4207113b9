// Runs the Zub-5 print-settings dialog headless through its export, with a configuration and a
// driver directory of the test's own: the script runs once the dialog opened by Zub5ConfigOption
// is shown.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DialogIds.h"
#include "Zub5Api.h"
#include "Zub5TestSetup.h"
#include "platform/Registry.h"
#include "ui/test/Driver.h"

namespace zub5dialog::test {

using ui::test::Driver;

// A colour-and-white record on a "Zub-561" at 1200 dpi, as an application passes it.
inline Zub5PrintOption Zub561Record() {
  Zub5PrintOption record = zub5_test::WhiteOption();
  record.byMachineMode = 1;
  record.byResolution = 1;
  record.byInkVolume = 7;
  record.bySaturation = 12;
  record.byContrast = 14;
  record.byBrightness = 16;
  record.byTolerance = 20;
  record.colorTrans = 0x123456;
  std::strcpy(record.szJobComment, "front");
  return record;
}

inline std::u16string Number(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

class Zub5DialogTest : public testing::Test {
 protected:
  zub5_test::Zub5Setup setup;
  Driver driver;

  void SetToolsDword(const char* name, uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(zub5_test::kToolsKey, name, value));
  }

  // Calls the export on `record`; `script` runs inside the dialog. The result is the export's.
  int32_t Run(Zub5PrintOption& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    driver.OnModal(kTemplateId, script);
    return Zub5ConfigOption(owner, &record);
  }
};

}  // namespace zub5dialog::test
