// Screenshots of the roll build's own and changed pages and its example dialog, walked in
// demonstration mode: the roll texts, the pictures the build leaves out shown empty and the kept
// ones not, and the templates' geometry through the dialog-unit conversion.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <string>

#include "RollFixture.h"
#include "roll/RollIds.h"
#include "ui/DialogTemplate.h"

namespace maintenance::roll {
namespace {

using ui::test::Driver;

// Adds demonstration mode, a check of each page's geometry and a screenshot step to the roll
// fixture. The tests alternate these with the wizard buttons, asserting the active template at
// most stops so that a picture is not filed under the wrong page.
class RollScreenshots : public testing::RollFixture {
 protected:
  void SetUp() override {
    RollFixture::SetUp();
    app_.EnableDemoMode();
  }
  // Each control of the template stands where its dialog units put it, and the page is at least
  // the template's size.
  static void ExpectGeometry(Driver& d, int templateId) {
    // The expected places come from the module's own template, mapped by the dialog now shown, so
    // the check follows the font and scale in use. The caller must have the page of templateId
    // active.
    const ui::DialogTemplate* dialog = RollModule().FindTemplate(templateId);
    ASSERT_NE(dialog, nullptr) << templateId;
    const ui::Rect size = d.Current().MapDialogRect(ui::Rect{0, 0, dialog->cx, dialog->cy});
    EXPECT_GE(d.Current().Widget()->width(), size.Width()) << templateId;
    EXPECT_GE(d.Current().Widget()->height(), size.Height()) << templateId;
    for (const ui::ControlTemplate& control : dialog->controls) {
      // Controls without a positive id cannot be looked up one by one, so they are passed over.
      if (control.id <= 0) continue;
      // Both corners are mapped, not a position and a size, so the expected width is the distance
      // between two mapped edges.
      const ui::Rect expected = d.Current().MapDialogRect(
          ui::Rect{control.x, control.y, control.x + control.cx, control.y + control.cy});
      const ui::Rect shown = d.Geometry(control.id);
      EXPECT_EQ(shown.left, expected.left) << templateId << " control " << control.id;
      EXPECT_EQ(shown.top, expected.top) << templateId << " control " << control.id;
      EXPECT_EQ(shown.Width(), expected.Width()) << templateId << " control " << control.id;
      // The height a template gives a combo box covers its dropped list, not the closed control,
      // so it cannot be compared with what is shown.
      if (control.kind != ui::ControlKind::ComboBox) {
        EXPECT_EQ(shown.Height(), expected.Height()) << templateId << " control " << control.id;
      }
    }
  }
  // Loading the PNG again proves that a readable image was written. Its content is not compared
  // with any reference, so a change of looks does not fail here.
  void Shoot(Driver& d, const std::string& name) {
    ShowButtons(d);
    const auto file = Driver::Screenshot(*sheet_, name);
    QImage image;
    EXPECT_TRUE(image.load(QString::fromStdString(file.string()), "PNG")) << file;
  }
};

TEST_F(RollScreenshots, AlignmentPagesWithTheirTextsAndEmptyPictures) {
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    Shoot(d, "lumcareroll-main");
    ExpectGeometry(d, kMainPageTemplate);
    EnterFromMainPage(d, kAlignmentRadio);
    // The roll build enters the alignment at this page; the other build's walk starts at
    // kPos1Template.
    ASSERT_EQ(ActiveTemplate(), kPos2Template);
    Shoot(d, "lumcareroll-pos-1");
    EXPECT_FALSE(ShowsABitmap(d, kStepPicture));
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos7Template);
    Shoot(d, "lumcareroll-pos-2");
    ExpectGeometry(d, kPos7Template);
    // The first 40 characters end exactly after "displayed", so the rest of the text may change
    // without failing this line.
    EXPECT_EQ(d.Text(kPos7Text).substr(0, 40), u"- Confirm that \u201cALIGN_CHK1\u201d is displayed");
    EXPECT_FALSE(ShowsABitmap(d, kStepPicture)) << "picture 208 is left out";
    // Two presses: the page between kPos7Template and kPos4Template is passed without a check of
    // its own.
    Next(d);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos4Template);
    Shoot(d, "lumcareroll-pos-4");
    ExpectGeometry(d, kPos4Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kPos8Template);
    Shoot(d, "lumcareroll-pos-5");
    ExpectGeometry(d, kPos8Template);
    EXPECT_EQ(d.Text(kPos8Step), u"Step 5:");
    EXPECT_FALSE(ShowsABitmap(d, kStepPicture));
  });
}

TEST_F(RollScreenshots, PlatenPagesAndTheGoodBadExample) {
  int examples = 0;
  // Registered before the sheet runs, because the click on the example button opens the dialog
  // inside RunSheet. The handler must close it with IDOK for the walk to go on.
  driver_.OnModal(kImpactExam4Template, [&](Driver& d) {
    Driver::Screenshot(d.Current(), "lumcareroll-platen-good-bad");
    ExpectGeometry(d, kImpactExam4Template);
    EXPECT_EQ(d.Text(kRollExam4GoodLabel), u"Good example :");
    EXPECT_EQ(d.Text(kRollExam4BadText), u"None of -1, 0, +1 pattern is smoothest and most even.");
    ++examples;
    d.Click(ui::IDOK);
  });
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kPlatenRadio);
    ShowButtons(d);
    d.Click(kPreCheckBox);
    // Five presses lead from the pre-check page to kImpact5Template; only the page reached at the
    // end is asserted.
    for (int step = 0; step < 5; ++step) Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact5Template);
    ShowButtons(d);
    d.Click(kImpactYesRadio);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact6Template);
    Shoot(d, "lumcareroll-platen-7");
    ExpectGeometry(d, kImpact6Template);
    EXPECT_TRUE(d.Visible(kRollImpact6ResetCheck));
    EXPECT_EQ(d.Text(kRollImpact6ResetCheck), u"Resets the current settings and prints a check pattern");
    EXPECT_FALSE(ShowsABitmap(d, kImpactPicture)) << "picture 298 is left out";
    Next(d);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact8Template);
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact9Template);
    Shoot(d, "lumcareroll-platen-10");
    ExpectGeometry(d, kImpact9Template);
    // The control must be missing from the page altogether; being hidden would not be enough.
    EXPECT_FALSE(d.Exists(kImpact9Note));
    EXPECT_FALSE(ShowsABitmap(d, kStepPicture)) << "picture 269 is left out";
    Next(d);
    ASSERT_EQ(ActiveTemplate(), kImpact10Template);
    ShowButtons(d);
    d.Click(kNoRadio);
    Shoot(d, "lumcareroll-platen-11");
    ExpectGeometry(d, kImpact10Template);
    EXPECT_EQ(d.Text(kRollImpact10Restart), u"Restart from the beginning of Step 7 when the adjustment is not good :");
    d.Click(kShowExampleButton);
  });
  // Checks inside the handler count only if it ran, so a dialog that never opened would otherwise
  // go unnoticed.
  EXPECT_EQ(examples, 1);
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

// Needs no sheet or printer, only the module's resources. An id that moves between the left-out
// and the carried pictures must move between these lists too.
TEST(RollPictures, TheBuildCarriesAllButTheLeftOutPictures) {
  for (int id : {203, 204, 205, 206, 207, 208, 268, 269, 298, 299, 314, 315, 289, 290}) {
    EXPECT_EQ(ui::Bitmap::Load(RollModule(), id), nullptr) << id;
  }
  for (int id : {193, 194, 195, 216, 270, 271, 272, 273, 274, 276, 302, 303, 307, 316}) {
    EXPECT_NE(ui::Bitmap::Load(RollModule(), id), nullptr) << id;
  }
  // RollPattern gives empty bytes for a missing id, so this loop proves the patterns present and
  // the next one proves 211 and 300 absent.
  for (int id : {210, 212, 214, 267, 287, 301}) EXPECT_FALSE(testing::RollPattern(id).empty()) << id;
  for (int id : {211, 300}) EXPECT_TRUE(testing::RollPattern(id).empty()) << id;
}

}  // namespace
}  // namespace maintenance::roll
