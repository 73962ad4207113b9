// Screenshots of the main page (with printers, and in demonstration mode) and of the About box:
// each decodes as a PNG of the window's size and is not of one colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <string>

#include "SheetFixture.h"
#include "maintenance/ResourceIds.h"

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

using Screenshots = testing::SheetFixture;

TEST_F(Screenshots, MainPageWithPrinters) {
  config_.WriteFile("printers.conf", testing::PrinterEntry("Vok Press", address_) +
                                         testing::PrinterEntry("Vok Press 2", address_));
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.AdvanceTimers(50);
    d.ProcessEvents();
    ExpectPicture(Driver::Screenshot(*sheet_, "lumcare-main-page"), *sheet_);
  });
}

TEST_F(Screenshots, MainPageInDemonstrationMode) {
  app_.EnableDemoMode();
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.AdvanceTimers(50);
    d.ProcessEvents();
    ExpectPicture(Driver::Screenshot(*sheet_, "lumcare-main-page-demo"), *sheet_);
  });
}

TEST_F(Screenshots, AboutBox) {
  driver_.OnModal(kAboutTemplate, [&](Driver& d) {
    ExpectPicture(Driver::Screenshot(d.Current(), "lumcare-about"), d.Current());
    d.Click(ui::IDOK);
  });
  driver_.RunSheet(*sheet_, [&](Driver&) { sheet_->ShowAbout(); });
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

}  // namespace
}  // namespace maintenance
