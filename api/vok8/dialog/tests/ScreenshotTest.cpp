// Screenshots of the Vok8 print-settings dialog for a person to look at: DTG with colour and
// white, DTF, and colour only. Written into $DUVIDU_SCREENSHOT_DIR (default build/screenshots).
#include <gtest/gtest.h>

#include "Vok8DialogFixture.h"

namespace vok8dialog::test {
namespace {

struct Shot {
  const char* name;
  uint8_t method;
  uint8_t ink;
};

class Vok8DialogScreenshot : public Vok8DialogTest {};

TEST_F(Vok8DialogScreenshot, DtgColourAndWhiteDtfAndColourOnly) {
  const Shot shots[] = {
      {"vok8-settings-dtg-colour-white", kDtg, kBoth},
      {"vok8-settings-dtf", kDtf, kBoth},
      {"vok8-settings-colour-only", kDtg, kColour},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    Vok8PrintOption record = RecordWith(shot.method, shot.ink);
    record.bTransColor = 1;
    record.colorTrans = 0x2080E0;
    const int32_t result = Run(record, [&](Driver& d) {
      SaveScreenshot(d, shot.name, 458);
      d.Click(kCancel);
    });
    EXPECT_EQ(result, 0);
  }
}

}  // namespace
}  // namespace vok8dialog::test
