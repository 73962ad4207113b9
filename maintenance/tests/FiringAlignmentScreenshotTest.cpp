// Screenshots of every page and example dialog of the firing adjustment (colour and white heads)
// and the white/colour alignment (black paper and T-shirt), walked in demonstration mode: each
// decodes as a PNG of the window's size and is not of one colour, and every step picture shows a
// bitmap that is not of one colour.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "FiringAlignmentFixture.h"

namespace maintenance {
namespace {

using ui::test::Driver;

void ExpectPicture(const std::filesystem::path& file, const ui::Window& window) {
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(file.string()), "PNG")) << file;
  EXPECT_EQ(image.width(), window.Widget()->width());
  EXPECT_EQ(image.height(), window.Widget()->height());
  const QRgb first = image.pixel(0, 0);
  bool varied = false;
  for (int y = 0; y < image.height() && !varied; ++y) {
    for (int x = 0; x < image.width() && !varied; ++x) varied = image.pixel(x, y) != first;
  }
  EXPECT_TRUE(varied) << file << " is of one colour";
}

class FiringAlignmentScreenshots : public testing::FiringAlignmentFixture {
 protected:
  void SetUp() override {
    FiringAlignmentFixture::SetUp();
    app_.EnableDemoMode();
  }
  void Shoot(Driver& d, const std::string& name) {
    ShowButtons(d);
    ExpectPicture(Driver::Screenshot(*sheet_, name), *sheet_);
    if (d.Exists(kStepPicture)) {
      EXPECT_TRUE(ShowsABitmap(d, kStepPicture)) << name;
    }
  }
  // Registers a script for an example dialog that shoots it and closes it.
  void ShootDialog(int templateId, const std::string& name, std::vector<int> pictures) {
    driver_.OnModal(templateId, [this, name, pictures](Driver& d) {
      ExpectPicture(Driver::Screenshot(d.Current(), name + std::to_string(shots_++)), d.Current());
      for (int id : pictures) EXPECT_TRUE(ShowsABitmap(d, id)) << name << " " << id;
      d.Click(ui::IDOK);
    });
  }
  // Steps 1 to 6 of the firing adjustment for the combination step 1 offers, then Yes and Next.
  void ShootFiring(Driver& d, const std::string& mode) {
    for (int step = 1; step <= 6; ++step) {
      Shoot(d, "lumcare-fire-" + mode + "-" + std::to_string(step));
      if (step == 4 || step == 6) d.Click(kShowExampleButton);
      if (step == 6) {
        d.Click(kNoRadio);
        Shoot(d, "lumcare-fire-" + mode + "-6-no");
        d.Click(kYesRadio);
        Shoot(d, "lumcare-fire-" + mode + "-6-yes");
      }
      Next(d);
    }
  }
  int shots_ = 0;
};

TEST_F(FiringAlignmentScreenshots, FiringPagesForColourAndWhiteHeads) {
  ShootDialog(kFireExam1Template, "lumcare-fire-example-", {});
  ShootDialog(kFireExam2Template, "lumcare-fire-good-bad-", {kFireExamGoodPicture, kFireExamBadPicture});
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kFiringRadio);
    ShootFiring(d, "colour");
    ASSERT_EQ(ActiveTemplate(), kFire1Template);
    ShootFiring(d, "white");
    EXPECT_EQ(ActiveTemplate(), kMainPageTemplate);
  });
  EXPECT_EQ(shots_, 4);
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

TEST_F(FiringAlignmentScreenshots, AlignmentPagesForBlackPaperAndTShirt) {
  ShootDialog(kPosExam1Template, "lumcare-pos-example-", {kStepPicture});
  ShootDialog(kPosExam2Template, "lumcare-pos-good-bad-", {kPosExamGoodPicture, kPosExamBadPicture});
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    EnterFromMainPage(d, kAlignmentRadio);
    for (int step = 1; step <= 6; ++step) {
      Shoot(d, "lumcare-pos-paper-" + std::to_string(step));
      if (step == 4 || step == 6) d.Click(kShowExampleButton);
      if (step == 6) {
        d.Click(kNoRadio);
        Shoot(d, "lumcare-pos-paper-6-no");
        d.Click(kYesRadio);
      }
      Next(d);
    }
    ASSERT_EQ(ActiveTemplate(), kMainPageTemplate);
    // The T-shirt background: step 1 left out, as only a background set to 0 reaches it.
    sheet_->SetAlignmentBackground(0);
    sheet_->SetReturnPage(kMainPageTemplate);
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kPos2Template)));
    for (int step = 2; step <= 6; ++step) {
      ASSERT_EQ(ActiveTemplate(), kPos1Template + step - 1);
      Shoot(d, "lumcare-pos-shirt-" + std::to_string(step));
      if (step == 4 || step == 6) d.Click(kShowExampleButton);
      if (step == 6) d.Click(kYesRadio);
      Next(d);
    }
  });
  EXPECT_EQ(shots_, 4);
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

}  // namespace
}  // namespace maintenance
