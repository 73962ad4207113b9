// Runs the Vok-2 print-settings dialog headless through its export, with a configuration
// directory (and so a tools key) of the test's own: the script runs once the dialog opened by
// Vok2ConfigOption is shown.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DialogIds.h"
#include "DialogLanguage.h"
#include "OptionModel.h"
#include "Vok2Api.h"
#include "Vok2TestRecords.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Controls.h"
#include "ui/test/Driver.h"

namespace vok2dialog::test {

using ui::test::Driver;

// A colour-and-white record with names, as an application passes it.
inline PrintOption NamedRecord() {
  return vok2_test::Record([](PrintOption& r) {
    vok2_test::SetText(r.szFileName, "/tmp/front.prn");
    vok2_test::SetText(r.szJobName, "Shirt front");
    vok2_test::SetText(r.szTransFile, "/tmp/front.layer");
    r.uiCopies = 4;
    r.iCyanBalance = 2;
    r.uiReserved2 = 0x01020304;
  });
}

class Vok2DialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  Driver driver;

  void SetToolsDword(const char* name, uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(kVok2ToolsKey, name, value));
  }

  // Calls the export on `record`; `script` runs inside the dialog. The result is the export's.
  int32_t Run(PrintOption& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    driver.OnModal(kTemplateId, script);
    return Vok2ConfigOption(owner, &record);
  }

  static ui::Trackbar& Bar(Driver& d, int id) { return *d.Current().ItemAs<ui::Trackbar>(id); }
};

}  // namespace vok2dialog::test
