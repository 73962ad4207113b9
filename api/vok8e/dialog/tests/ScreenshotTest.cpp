// Screenshots of the Vok8e print-settings dialog for a person to look at: DTG with colour and
// white, and DTF. Written into $DUVIDU_SCREENSHOT_DIR (default build/screenshots).
#include <gtest/gtest.h>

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
      SaveScreenshot(d, shot.name, 536);
      d.Click(kCancel);
    });
    EXPECT_EQ(result, 0);
  }
}

}  // namespace
}  // namespace vok8dialog::test
