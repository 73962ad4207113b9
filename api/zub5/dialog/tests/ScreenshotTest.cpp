// Screenshots of the Zub-5 print-settings dialog for a person to look at: colour and white with
// the transparent colour, and colour only. Written into $DUVIDU_SCREENSHOT_DIR (default
// build/screenshots).
#include <gtest/gtest.h>

#include <QImage>

#include "Zub5DialogFixture.h"

namespace zub5dialog::test {
namespace {

TEST(Zub5OptionDialogScreenshot, ColourAndWhiteAndColourOnly) {
  const zub5_test::Zub5Setup setup;
  Driver driver;
  struct Shot {
    const char* name;
    uint8_t ink;
  };
  for (const Shot shot : {Shot{"zub5-settings-colour-white", 2}, Shot{"zub5-settings-colour-only", 0}}) {
    Zub5PrintOption record = Zub561Record();
    record.byInk = shot.ink;
    record.bTransColor = 1;
    record.colorTrans = 0x2080E0;
    driver.OnModal(kTemplateId, [&](Driver& d) {
      const auto path = Driver::Screenshot(d.Current(), shot.name);
      EXPECT_FALSE(QImage(QString::fromStdString(path.string())).isNull()) << shot.name;
      d.Click(kCancel);
    });
    EXPECT_EQ(Zub5ConfigOption(nullptr, &record), 0);
  }
}

}  // namespace
}  // namespace zub5dialog::test
