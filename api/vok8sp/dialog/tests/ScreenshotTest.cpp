// Screenshots of the extra-colour print-settings dialog for a person to look at: DTG with colour
// and white, with the extra inks on. Written into $DUVIDU_SCREENSHOT_DIR (default build/screenshots).
#include <gtest/gtest.h>

#include <QImage>

#include "Vok8SPDialogFixture.h"

namespace vok8dialog::test {
namespace {

class Vok8SPDialogScreenshot : public Vok8SPDialogTest {};

TEST_F(Vok8SPDialogScreenshot, DtgColourAndWhiteWithTheExtraInks) {
  Vok8SPPrintOption record = SpRecord(kDtg, kBoth, 1);
  const int32_t result = Run(record, [](Driver& d) {
    const auto path = Driver::Screenshot(d.Current(), "vok8sp-settings-dtg-colour-white");
    const QImage image(QString::fromStdString(path.string()));
    ASSERT_FALSE(image.isNull());
    // The template's 505 x 512 dialog units in the dialog's font.
    const ui::Rect client = d.Current().MapDialogRect({0, 0, 505, 512});
    EXPECT_EQ(image.width(), client.right - client.left);
    EXPECT_EQ(image.height(), client.bottom - client.top);
    d.Click(kCancel);
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace vok8dialog::test
