// Screenshots of the Vok8e print-settings dialog for a person to look at: DTG with colour and
// white, and DTF. Written into $DUVIDU_SCREENSHOT_DIR (default build/screenshots).
#include <gtest/gtest.h>

#include <QImage>

#include "Vok8eDialogFixture.h"

namespace vok8dialog::test {
namespace {

class Vok8eDialogScreenshot : public Vok8eDialogTest {};

TEST_F(Vok8eDialogScreenshot, DtgColourAndWhiteAndDtf) {
  const struct {
    uint8_t method;
    const char* name;
  } kShots[] = {{kDtg, "vok8e-settings-dtg-colour-white"}, {kDtf, "vok8e-settings-dtf-colour-white"}};
  for (const auto& shot : kShots) {
    Vok8ePrintOption record = ERecord(shot.method, kBoth);
    record.byWhiteEnhance = 3;
    record.byWhiteEnhanceNonBleed = 1;
    const int32_t result = Run(record, [&](Driver& d) {
      const auto path = Driver::Screenshot(d.Current(), shot.name);
      const QImage image(QString::fromStdString(path.string()));
      ASSERT_FALSE(image.isNull());
      // The template's 505 x 536 dialog units in the dialog's font.
      const ui::Rect client = d.Current().MapDialogRect({0, 0, 505, 536});
      EXPECT_EQ(image.width(), client.right - client.left);
      EXPECT_EQ(image.height(), client.bottom - client.top);
      d.Click(kCancel);
    });
    EXPECT_EQ(result, 0);
  }
}

}  // namespace
}  // namespace vok8dialog::test
