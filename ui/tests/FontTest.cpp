// Dialog fonts and base units at 96 and 144 dpi, and fonts derived from a control's font.
#include <gtest/gtest.h>

#include <ostream>

#include <QImage>
#include <QLabel>

#include "SampleDialog.h"
#include "ui/DialogFont.h"
#include "ui/Messages.h"
#include "ui/Screen.h"
#include "ui/test/Driver.h"

namespace {

using ui::test::Driver;

// One screen resolution with the values expected there. The pixel height follows from the 9 point
// font: 9 * 96 / 72 = 12 and 9 * 144 / 72 = 18.
struct DpiCase {
  const char* name;
  int dpi;
  ui::BaseUnits base;
  int pixelHeight;
};
void PrintTo(const DpiCase& c, std::ostream* os) { *os << c.name; }


class DialogFontAtDpi : public testing::TestWithParam<DpiCase> {
 protected:
  Driver driver;
};

// Values measured once with DejaVu Sans and pinned, so a change of font or of measuring shows.
TEST_P(DialogFontAtDpi, BaseUnitsAndTemplateGeometry) {
  const DpiCase& c = GetParam();
  // Set before the font is made, because its pixel size is worked out from the resolution.
  ui::SetScreenDpiForTesting(c.dpi);
  const QFont font = ui::DialogQFont(u"MS Shell Dlg", 9);
  EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(font.pixelSize(), c.pixelHeight);
  const ui::BaseUnits base = ui::MeasureBaseUnits(font);
  EXPECT_EQ(base.x, c.base.x);
  EXPECT_EQ(base.y, c.base.y);

  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    const ui::Rect client = dialog.ClientRect();
    // The template is 300 by 193 dialog units, with a quarter of the base width and an eighth of
    // the base height to a unit. At 96 dpi that gives 300 * 7 / 4 = 525 and 193 * 14 / 8 = 337.75,
    // rounded to 338.
    EXPECT_EQ(client.Width(), ui::MulDiv(300, c.base.x, 4));
    EXPECT_EQ(client.Height(), ui::MulDiv(193, c.base.y, 8));
    // Each edge is converted by itself, not the width: at 96 dpi 186 becomes 326 and 236 becomes
    // 413, a width of 87, while converting the 50 units directly would give 88.
    EXPECT_EQ(d.Geometry(ui::IDOK), (ui::Rect{ui::MulDiv(186, c.base.x, 4), ui::MulDiv(172, c.base.y, 8),
                                              ui::MulDiv(236, c.base.x, 4), ui::MulDiv(186, c.base.y, 8)}));
    d.Click(ui::IDOK);
  });
}

INSTANTIATE_TEST_SUITE_P(DejaVu, DialogFontAtDpi,
                         testing::Values(DpiCase{"At96", 96, {7, 14}, 12}, DpiCase{"At144", 144, {11, 21}, 18}),
                         [](const testing::TestParamInfo<DpiCase>& info) { return info.param.name; });

TEST(DialogFont, PlatformDialogFacesBecomeDejaVuAndOthersStay) {
  EXPECT_EQ(ui::DisplayFace(u"MS Shell Dlg"), u"DejaVu Sans");
  // Face names are matched without regard to case.
  EXPECT_EQ(ui::DisplayFace(u"ms shell dlg 2"), u"DejaVu Sans");
  EXPECT_EQ(ui::DisplayFace(u"Tahoma"), u"DejaVu Sans");
  EXPECT_EQ(ui::DisplayFace(u"DejaVu Serif"), u"DejaVu Serif");
}

TEST(DialogFont, DerivedFontGoesToAnotherControlWhichRedrawsWithIt) {
  Driver driver;
  SampleDialog dialog;
  driver.Run(dialog, [&](Driver& d) {
    const ui::Font base = dialog.Item(kNameLabel)->GetFont();
    EXPECT_EQ(base.face, u"DejaVu Sans");
    EXPECT_EQ(base.height, -12);
    EXPECT_EQ(base.weight, ui::FW_NORMAL);

    // A negative height gives the character size in pixels, so subtracting one from -12 makes the
    // font larger, 13 pixels.
    const ui::Font bigger = ui::WithWeight(ui::WithHeight(base, base.height - 1), ui::FW_SEMIBOLD);
    QWidget* target = dialog.Item(kCentredLabel)->Widget();
    // Taken before the font changes, to prove below that the control was really redrawn and did
    // not just store the new font.
    const QImage before = target->grab().toImage();
    dialog.Item(kCentredLabel)->SetFont(bigger);
    d.ProcessEvents();
    EXPECT_EQ(dialog.Item(kCentredLabel)->GetFont(), bigger);
    EXPECT_EQ(target->font().pixelSize(), 13);
    EXPECT_EQ(target->font().weight(), QFont::DemiBold);
    EXPECT_NE(target->grab().toImage(), before);
    EXPECT_EQ(dialog.Item(kNameLabel)->GetFont(), base);  // the source keeps its font
    d.Click(ui::IDOK);
  });
}

}  // namespace
