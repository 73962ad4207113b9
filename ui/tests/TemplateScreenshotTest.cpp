// Renders every dialog template of the sample modules into a PNG for review (ctest -L screenshots).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ui/Dialog.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"
#include "ui_modules/FiveLanguageModule.h"
#include "ui_modules/SampleModule.h"

namespace {

using ui::test::Driver;

// Opens a dialog for each template of a module in turn, saves its picture under the module's name
// and the template id joined by a dash, and checks that the picture exists. One Driver serves the
// whole loop.
void RenderEveryTemplate(const ui::Module& module) {
  Driver driver;
  for (const ui::DialogTemplate* dialogTemplate : module.templates) {
    ui::Dialog dialog(module, dialogTemplate->id);
    const int code = driver.Run(dialog, [&](Driver& d) {
      d.ProcessEvents();
      const auto file = Driver::Screenshot(dialog, std::string(module.name) + "-" + std::to_string(dialogTemplate->id));
      EXPECT_TRUE(std::filesystem::exists(file));
      // Comes last because the picture needs an open dialog; the code given here is the one Run
      // must return.
      dialog.EndDialog(ui::IDOK);
    });
    EXPECT_EQ(code, ui::IDOK);
  }
}

TEST(TemplateScreenshots, SampleModule) { RenderEveryTemplate(SampleModule()); }

TEST(TemplateScreenshots, FiveLanguageModule) { RenderEveryTemplate(FiveLanguageModule()); }

}  // namespace
