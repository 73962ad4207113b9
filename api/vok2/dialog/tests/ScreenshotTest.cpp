// The Vok-2 print-settings dialog for each ink, compared with its committed screenshot; the
// controls shown are those the model shows for that ink.
#include <gtest/gtest.h>

#include "Vok2DialogFixture.h"
#include "ui/test/ScreenshotReference.h"

namespace vok2dialog::test {
namespace {

TEST(Vok2OptionDialogScreenshot, EachInkMatchesItsReference) {
  const platform::TestConfigDirectory config;
  Driver driver;
  struct Shot {
    const char* name;
    uint8_t ink;
  };
  const Shot shots[] = {
      {"vok2-settings-colour-white", 2},
      {"vok2-settings-white-only", 1},
      {"vok2-settings-colour-only", 0},
      {"vok2-settings-black-only", 3},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    PrintOption record = NamedRecord();
    record.byInk = shot.ink;
    record.bTransColor = 1;
    record.colorTrans = 0x2080E0;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      EXPECT_TRUE(ui::test::MatchesReferenceScreenshot(d.Current(), shot.name, VOK2_DIALOG_REFERENCE_DIR));
      const OptionModel model(record, 0);
      for (const optiondialog::VisibilityRow& row : Vok2VisibilityRows()) {
        for (int id = row.first; id <= row.last; ++id) {
          // The minimum-whiteness scale shows only the values in range.
          if (id >= kMinWhiteTickFirst && id <= kMinWhiteTickFirst + 6) continue;
          EXPECT_EQ(d.Visible(id), model.Shown(row.rule)) << id;
        }
      }
      d.Click(kCancel);
    });
    EXPECT_EQ(Vok2ConfigOption(nullptr, &record), 0);
  }
}

}  // namespace
}  // namespace vok2dialog::test
