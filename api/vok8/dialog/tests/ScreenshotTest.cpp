// Screenshots of the Vok8 print-settings dialog for a person to look at: DTG with colour and
// white, DTF, and colour only. Written into $DUVIDU_SCREENSHOT_DIR (default build/screenshots).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <set>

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
      const auto path = Driver::Screenshot(d.Current(), shot.name);
      const QImage image(QString::fromStdString(path.string()));
      ASSERT_FALSE(image.isNull());
      // The template's 505 x 458 dialog units in the dialog's font.
      const ui::Rect client = d.Current().MapDialogRect({0, 0, 505, 458});
      EXPECT_EQ(image.width(), client.right - client.left);
      EXPECT_EQ(image.height(), client.bottom - client.top);
      std::set<QRgb> colours;
      for (int y = 0; y < image.height() && colours.size() < 2; y += 7) {
        for (int x = 0; x < image.width() && colours.size() < 2; x += 7) colours.insert(image.pixel(x, y));
      }
      EXPECT_GT(colours.size(), 1u);
      d.Click(kCancel);
    });
    EXPECT_EQ(result, 0);
  }
}

}  // namespace
}  // namespace vok8dialog::test
