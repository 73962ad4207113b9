// Screenshots of the extra-colour print-settings dialog for a person to look at: DTG with colour
// and white, with the extra inks on. Written into $DUVIDU_SCREENSHOT_DIR (default build/screenshots).
#include <gtest/gtest.h>

#include "Vok8SPDialogFixture.h"

namespace vok8dialog::test {
namespace {

class Vok8SPDialogScreenshot : public Vok8SPDialogTest {};

TEST_F(Vok8SPDialogScreenshot, DtgColourAndWhiteWithTheExtraInks) {
  Vok8SPPrintOption record = SpRecord(kDtg, kBoth, 1);
  const int32_t result = Run(record, [](Driver& d) {
    SaveScreenshot(d, "vok8sp-settings-dtg-colour-white", 512);
    d.Click(kCancel);
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace vok8dialog::test
