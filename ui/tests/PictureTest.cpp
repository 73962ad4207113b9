// Picture and icon controls: the template's bitmap, a bitmap left out, bitmaps set at run time and
// handed back, growth by the screen scale, window icons of a dialog and of a wizard sheet, and a
// screenshot of an About box with its banner.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <memory>

#include "PictureIds.h"
#include "ui/Bitmap.h"
#include "ui/Dialog.h"
#include "ui/Messages.h"
#include "ui/PropertySheet.h"
#include "ui/Screen.h"
#include "ui/test/Driver.h"
#include "ui_modules/PictureModule.h"

namespace {

using ui::test::Driver;

// The About box as the programs write it: icons from icon 100 and the banner grown by the
// screen scale.
class AboutBox : public ui::Dialog {
 public:
  AboutBox() : ui::Dialog(PictureModule(), kAboutBoxId) {}
  bool OnInitDialog() override {
    iconsSet = ui::SetWindowIcons(*this, GetModule(), kProgramIconId);
    Item(kAboutName)->SetText(u"Picture test  Version 1.0");
    Item(kAboutNotice)->SetText(u"Pictures drawn by the project.");
    if (auto* banner = ItemAs<ui::Picture>(kBanner)) banner->ScaleByScreen();
    return true;
  }
  bool iconsSet = false;
};

ui::Picture& PictureOf(Driver& d, int id) {
  auto* picture = dynamic_cast<ui::Picture*>(&d.Control(id));
  EXPECT_NE(picture, nullptr);
  return *picture;
}

TEST(Picture, TemplateBitmapAndBitmapsSetAtRunTime) {
  Driver driver;
  ui::Dialog about(PictureModule(), kAboutBoxId);
  driver.Run(about, [&](Driver& d) {
    ui::Picture& banner = PictureOf(d, kBanner);
    ASSERT_NE(banner.GetBitmap(), nullptr);
    EXPECT_EQ(banner.GetBitmap()->Width(), 330);

    // Setting a new bitmap hands back the one shown before, which the caller owns again.
    const ui::Bitmap* fromTemplate = banner.GetBitmap();
    auto second = ui::Bitmap::Load(PictureModule(), kMaintenanceBanner);
    const ui::Bitmap* secondAddress = second.get();
    std::unique_ptr<ui::Bitmap> previous = banner.SetBitmap(std::move(second));
    EXPECT_EQ(previous.get(), fromTemplate);
    EXPECT_EQ(banner.GetBitmap(), secondAddress);
    // As a page does: the returned bitmap is deleted, the next one set, the previous deleted.
    previous.reset();
    previous = banner.SetBitmap(ui::Bitmap::Load(PictureModule(), kFirmwareBanner));
    EXPECT_EQ(previous.get(), secondAddress);
    previous = banner.SetBitmap(nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->Width(), 330);
    EXPECT_EQ(banner.GetBitmap(), nullptr);
    EXPECT_EQ(banner.SetBitmap(std::move(previous)), nullptr);  // it was empty
  });
}

TEST(Picture, BitmapTheModuleLeavesOutLeavesTheControlEmpty) {
  Driver driver;
  ui::Dialog page(PictureModule(), kLeftOutPageId);
  driver.Run(page, [&](Driver& d) {
    ui::Picture& picture = PictureOf(d, kLeftOutPicture);
    EXPECT_EQ(picture.GetBitmap(), nullptr);
    EXPECT_TRUE(d.Visible(kLeftOutPicture));
    // Nothing is drawn: the control shows the dialog's background only.
    const QImage image = picture.Widget()->grab().toImage();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7) {
      for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y), first);
    }
    d.PressEscape();
  });
}

TEST(Picture, BannerGrowsByTheScreenScaleKeepingItsTopLeftCorner) {
  Driver driver;
  ui::Rect atNormalScale;
  {
    AboutBox about;
    driver.Run(about, [&](Driver& d) {
      atNormalScale = d.Geometry(kBanner);
      d.Click(ui::IDOK);
    });
  }
  ui::Dialog plain(PictureModule(), kAboutBoxId);
  ui::Rect templateSize;
  driver.Run(plain, [&](Driver& d) {
    templateSize = d.Geometry(kBanner);
    d.Click(ui::IDOK);
  });
  EXPECT_EQ(atNormalScale, templateSize);  // a scale of 1 changes nothing

  ui::SetScreenDpiForTesting(144);
  ui::Rect before;
  {
    ui::Dialog unscaled(PictureModule(), kAboutBoxId);
    driver.Run(unscaled, [&](Driver& d) {
      before = d.Geometry(kBanner);
      d.Click(ui::IDOK);
    });
  }
  AboutBox about;
  driver.Run(about, [&](Driver& d) {
    const ui::Rect after = d.Geometry(kBanner);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_NEAR(after.Width(), before.Width() * 1.5, 0.5);
    EXPECT_NEAR(after.Height(), before.Height() * 1.5, 0.5);
    // The bitmap fills the grown control: its bottom-right corner shows the banner's last pixel
    // (the white ink stripe), not the dialog's background.
    const QImage image = PictureOf(d, kBanner).Widget()->grab().toImage();
    EXPECT_EQ(image.width(), after.Width());
    EXPECT_EQ(QColor(image.pixel(image.width() - 2, image.height() - 2)), QColor(245, 245, 245));
    d.Click(ui::IDOK);
  });
  ui::SetScreenDpiForTesting(96);
}

TEST(Picture, DialogAndSheetIconsComeFromIcon100) {
  Driver driver;
  AboutBox about;
  driver.Run(about, [&](Driver& d) {
    EXPECT_TRUE(about.iconsSet);
    const QIcon icon = about.Widget()->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    // The small icon is the module's 16 x 16 image, not the large one scaled down.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    const ui::IconResource* resource = PictureModule().FindIcon(kProgramIconId);
    QImage expected;
    ASSERT_TRUE(expected.loadFromData(resource->images[0].data(), static_cast<int>(resource->images[0].size())));
    EXPECT_EQ(small, expected.convertToFormat(QImage::Format_ARGB32));
    // The static icon shows the large image.
    const auto* label = dynamic_cast<QLabel*>(d.Control(kProgramIcon).Widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pixmap().size(), QSize(32, 32));
    EXPECT_FALSE(ui::SetWindowIcons(about, PictureModule(), 101));  // no such icon
    d.Click(ui::IDOK);
  });

  ui::PropertySheet sheet(u"Vok pro Update");
  ui::PropertyPage page(PictureModule(), kLeftOutPageId);
  sheet.AddPage(page);
  sheet.SetWizardMode();
  sheet.SetIcon(PictureModule(), kFirmwareIconId);
  bool checked = false;
  QObject context;
  QMetaObject::invokeMethod(&context, [&] {
    ASSERT_NE(sheet.Widget(), nullptr);
    EXPECT_TRUE(sheet.Widget()->windowIcon().availableSizes().contains(QSize(32, 32)));
    checked = true;
    sheet.EndSheet(ui::IDCANCEL);
  }, Qt::QueuedConnection);
  EXPECT_EQ(sheet.DoModal(), ui::IDCANCEL);
  EXPECT_TRUE(checked);
}

TEST(Picture, AboutBoxScreenshotShowsTheBanner) {
  Driver driver;
  AboutBox about;
  driver.Run(about, [&](Driver& d) {
    d.ProcessEvents();
    const auto file = Driver::Screenshot(about, "about-box");
    QImage shot;
    ASSERT_TRUE(shot.load(QString::fromStdString(file.string()), "PNG"));
    // The banner's band is navy at the dialog's top-left corner and shows the ink stripes along
    // its bottom edge.
    const ui::Rect banner = d.Geometry(kBanner);
    const QColor corner(shot.pixel(banner.left + 1, banner.top + 1));
    EXPECT_LT(corner.red(), 60);
    EXPECT_GT(corner.blue(), 60);
    const QColor cyanStripe(shot.pixel(banner.left + 5, banner.bottom - 2));
    EXPECT_GT(cyanStripe.blue(), 150);
    EXPECT_LT(cyanStripe.red(), 60);
    d.Click(ui::IDOK);
  });
}

}  // namespace
