// Screenshots of the file page, the precautions page and the About box; the precautions page's
// warning is drawn in red, and only inside its own rectangle.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <string>

#include "SheetFixture.h"
#include "firmware/ResourceIds.h"
#include "ui/Messages.h"

namespace firmware {
namespace {

using testing::SheetFixture;
using ui::test::Driver;

// Drives the sheet and its About box, saves each window as a PNG and reads it back through Load,
// which checks that the file decodes and has the size of the window's widget. The sheet-wide
// images get no further check. The precautions page is also captured alone and scanned pixel by
// pixel, with IsRed sorting the pixels.
QImage Load(const std::filesystem::path& file, const ui::Window& window) {
  QImage image;
  EXPECT_TRUE(image.load(QString::fromStdString(file.string()), "PNG")) << file;
  EXPECT_EQ(image.width(), window.Widget()->width());
  EXPECT_EQ(image.height(), window.Widget()->height());
  return image;
}

// The limits are strict and leave out pale blends: pure red (255, 0, 0) counts, but red mixed half
// with white (255, 128, 128) fails on green, so soft glyph edges of that kind are not counted.
bool IsRed(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

using Screenshots = SheetFixture;

TEST_F(Screenshots, FilePageAndPrecautionsPage) {
  const std::u16string path = File("valid.qwf");
  driver_.RunSheet(Sheet(), [&](Driver& d) {
    d.Type(kPathBox, path);
    d.ProcessEvents();
    Load(Driver::Screenshot(Sheet(), "lumfwup-file-page"), Sheet());
    d.ClickSheetButton(ui::ID_WIZNEXT);
    // A failed ASSERT leaves only this lambda, which skips the precautions checks that would
    // otherwise look at the wrong page.
    ASSERT_EQ(Sheet().GetActiveIndex(), 1);
    d.ProcessEvents();
    Load(Driver::Screenshot(Sheet(), "lumfwup-precautions-page"), Sheet());

    // The page is captured without the sheet around it, because its pixels are compared directly
    // with the warning's rectangle.
    const QImage page = Load(Driver::Screenshot(d.Current(), "lumfwup-precautions-page-only"), d.Current());
    const ui::Rect warning = d.Geometry(kWarningText);
    int inside = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        if (!IsRed(page.pixel(x, y))) continue;
        // Right and bottom are exclusive: a rectangle from 10 to 110 covers columns 10 to 109.
        const bool within = x >= warning.left && x < warning.right && y >= warning.top && y < warning.bottom;
        ++(within ? inside : outside);
      }
    }
    EXPECT_GT(inside, 50) << "the warning is drawn in red";
    EXPECT_EQ(outside, 0) << "nothing else is red";
  });
}

TEST_F(Screenshots, AboutBox) {
  // The handler is set before the run, as the box opens inside it.
  driver_.OnModal(kAboutTemplate, [&](Driver& d) {
    Load(Driver::Screenshot(d.Current(), "lumfwup-about"), d.Current());
    d.Click(ui::IDOK);
  });
  driver_.RunSheet(Sheet(), [&](Driver&) { Sheet().ShowAbout(); });
  EXPECT_TRUE(driver_.UnexpectedDialogs().empty());
}

}  // namespace
}  // namespace firmware
