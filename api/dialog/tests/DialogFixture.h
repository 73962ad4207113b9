// Runs the print-settings dialog headless through the export, with a registry of the test's own:
// the script runs once the dialog opened by DuviduConfigOption is shown.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "DuviduApi.h"
#include "OptionDialogIds.h"
#include "options/PrintOptions.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Controls.h"
#include "ui/Language.h"
#include "ui/test/Driver.h"

namespace optiondialog::test {

using ui::test::Driver;

// The default record with a job name and file names, as an application passes it.
inline PrintOption NamedRecord() {
  PrintOption record = printoptions::DefaultPrintOption();
  std::strcpy(record.szJobName, "Shirt front");
  return record;
}

// Drives a dialog through its export: `script` runs once the dialog of `templateId` opened by the
// export is shown; the result is the export's. Any library's print-settings dialog is run so.
template <class CallExport>
auto RunThroughExport(Driver& driver, int templateId, const std::function<void(Driver&)>& script,
                      CallExport&& callExport) {
  driver.OnModal(templateId, script);
  return callExport();
}

class DialogTest : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  Driver driver;

  void SetToolsDword(const char* name, uint32_t value) {
    ASSERT_TRUE(platform::Registry().SetDword(ui::kToolsKey, name, value));
  }

  // Calls the export on `record`; `script` runs inside the dialog. The result is the export's.
  int32_t Run(PrintOption& record, const std::function<void(Driver&)>& script, void* owner = nullptr) {
    return RunThroughExport(driver, kTemplateId, script, [&] { return DuviduConfigOption(owner, &record); });
  }

  static ui::Trackbar& Bar(Driver& d, int id) { return *d.Current().ItemAs<ui::Trackbar>(id); }
};

}  // namespace optiondialog::test
