// Drawing in a paint handler, checked on the painted image: pens in system colours, lines that
// leave out their end point, the closed five-point guide rectangle, fills with negative extents
// where the preview's tick strips lie, and bitmap stretching in both modes.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "PictureIds.h"
#include "platform/Image.h"
#include "ui/Bitmap.h"
#include "ui/Dialog.h"
#include "ui/Messages.h"
#include "ui/Painter.h"
#include "ui/Screen.h"
#include "ui/test/Driver.h"
#include "ui_modules/PictureModule.h"

namespace {

using ui::test::Driver;

class Canvas : public ui::Dialog {
 public:
  explicit Canvas(std::function<void(ui::Painter&)> draw)
      : ui::Dialog(PictureModule(), kCanvasId), draw_(std::move(draw)) {}
  void OnPaint(ui::Painter& painter) override { draw_(painter); }

 private:
  std::function<void(ui::Painter&)> draw_;
};

// Runs the canvas and gives back what it painted.
QImage Paint(std::function<void(ui::Painter&)> draw) {
  Driver driver;
  Canvas canvas(std::move(draw));
  QImage image;
  driver.Run(canvas, [&](Driver& d) {
    image = canvas.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    d.PressEscape();
  });
  return image;
}

QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
QColor Colour(ui::COLORREF c) { return QColor(ui::GetRValue(c), ui::GetGValue(c), ui::GetBValue(c)); }

constexpr ui::COLORREF kRed = ui::RGB(255, 0, 0);

TEST(Painter, GuideRectangleAndTicksLandOnTheirPixels) {
  ui::COLORREF shadow = 0;
  const QImage image = Paint([&](ui::Painter& p) {
    shadow = ui::SystemColour(ui::COLOR_BTNSHADOW);
    p.SetPen(shadow);
    // The guide outline of (10, 20)-(40, 35) as five points.
    const std::array<ui::Point, 5> outline = {{{10, 20}, {40, 20}, {40, 35}, {10, 35}, {10, 20}}};
    p.Polyline(outline, true);
    // A tick 10 pixels long, upwards from (60, 50).
    p.SetPen(kRed);
    p.MoveTo(60, 50);
    p.LineTo(60, 40);
    // A diagonal: every pixel from the start up to, not including, the end.
    p.MoveTo(80, 40);
    p.LineTo(84, 44);
  });
  const QColor background = At(image, 5, 5);
  const QColor pen = Colour(shadow);
  ASSERT_NE(pen, background);
  for (int x = 10; x <= 40; ++x) {
    EXPECT_EQ(At(image, x, 20), pen) << x;
    EXPECT_EQ(At(image, x, 35), pen) << x;
  }
  for (int y = 20; y <= 35; ++y) {
    EXPECT_EQ(At(image, 10, y), pen) << y;
    EXPECT_EQ(At(image, 40, y), pen) << y;
  }
  for (auto [x, y] : std::vector<std::pair<int, int>>{{11, 21}, {39, 34}, {25, 27}, {9, 20}, {41, 20}, {10, 36}, {40, 19}}) {
    EXPECT_EQ(At(image, x, y), background) << x << "," << y;
  }
  for (int y = 41; y <= 50; ++y) EXPECT_EQ(At(image, 60, y), Colour(kRed)) << y;
  EXPECT_EQ(At(image, 60, 40), background);
  EXPECT_EQ(At(image, 60, 51), background);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(image, 80 + i, 40 + i), Colour(kRed)) << i;
  EXPECT_EQ(At(image, 84, 44), background);
}

TEST(Painter, NegativeExtentsFillTowardsSmallerCoordinates) {
  // The strips above and left of a view at (50, 60), 100 x 80, as the preview erases its ticks.
  const QImage image = Paint([&](ui::Painter& p) {
    p.FillRect(50, 59, 100, -10, kRed);
    p.FillRect(49, 60, -10, 80, ui::RGB(0, 0, 255));
    p.FillRect(200, 10, 0, 10, kRed);  // empty
  });
  const QColor background = At(image, 5, 5);
  // Rows 49 .. 58 above the view's outline row 59; columns 50 .. 149.
  EXPECT_EQ(At(image, 50, 49), Colour(kRed));
  EXPECT_EQ(At(image, 149, 58), Colour(kRed));
  EXPECT_EQ(At(image, 50, 59), background);
  EXPECT_EQ(At(image, 50, 48), background);
  EXPECT_EQ(At(image, 150, 50), background);
  EXPECT_EQ(At(image, 49, 50), background);
  // Columns 39 .. 48 left of the outline column 49; rows 60 .. 139.
  EXPECT_EQ(At(image, 39, 60), QColor(0, 0, 255));
  EXPECT_EQ(At(image, 48, 139), QColor(0, 0, 255));
  EXPECT_EQ(At(image, 49, 60), background);
  EXPECT_EQ(At(image, 38, 60), background);
  EXPECT_EQ(At(image, 40, 140), background);
  EXPECT_EQ(At(image, 200, 10), background);
}

// A bottom-up bitmap whose pixel (x, y from the top) is given by `colour`.
ui::Bitmap MakeBitmap(int width, int height, const std::function<QColor(int, int)>& colour) {
  ui::Bitmap bitmap(width, height);
  const platform::Bgr24View view = platform::BottomUpView(bitmap.Bits().data(), width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = view.top + view.stride * y + 3 * x;
      const QColor c = colour(x, y);
      pixel[0] = static_cast<uint8_t>(c.blue());
      pixel[1] = static_cast<uint8_t>(c.green());
      pixel[2] = static_cast<uint8_t>(c.red());
    }
  }
  return bitmap;
}

TEST(Painter, HalftoneHalvingACheckerboardGivesMidGrey) {
  const ui::Bitmap board = MakeBitmap(16, 8, [](int x, int y) { return (x + y) % 2 ? Qt::white : Qt::black; });
  const QImage image = Paint([&](ui::Painter& p) {
    p.StretchBitmap(board, {0, 0, 16, 8}, {100, 100, 108, 108}, ui::StretchMode::Halftone);
  });
  for (int y = 100; y < 108; ++y) {
    for (int x = 100; x < 108; ++x) ASSERT_EQ(At(image, x, y), QColor(128, 128, 128)) << x << "," << y;
  }
  EXPECT_NE(At(image, 108, 100), QColor(128, 128, 128));
  EXPECT_NE(At(image, 100, 108), QColor(128, 128, 128));
}

TEST(Painter, BlackOnWhiteDoublingRepeatsEachPixel) {
  const std::array<QColor, 6> colours = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                         QColor(10, 20, 30), QColor(200, 100, 50), QColor(1, 2, 3)};
  const ui::Bitmap bitmap = MakeBitmap(3, 2, [&](int x, int y) { return colours[static_cast<size_t>(y * 3 + x)]; });
  const QImage image = Paint([&](ui::Painter& p) {
    p.StretchBitmap(bitmap, {0, 0, 3, 2}, {20, 30, 26, 34}, ui::StretchMode::BlackOnWhite);
  });
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(At(image, 20 + x, 30 + y), colours[static_cast<size_t>(y / 2 * 3 + x / 2)]) << x << "," << y;
    }
  }
}

TEST(Painter, SourceRowsCountUpwardsFromTheBottom) {
  // Rows from the top: 0 red, 1 green, 2 blue, 3 black.
  const std::array<QColor, 4> rows = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(0, 0, 0)};
  const ui::Bitmap bitmap = MakeBitmap(2, 4, [&](int, int y) { return rows[static_cast<size_t>(y)]; });
  const QImage image = Paint([&](ui::Painter& p) {
    // Rows 2 and 3 counted from the bottom are the top two: red and green.
    p.StretchBitmap(bitmap, {0, 2, 2, 4}, {10, 10, 12, 12}, ui::StretchMode::BlackOnWhite);
    // Row 0 from the bottom is the last: black.
    p.StretchBitmap(bitmap, {1, 0, 2, 1}, {20, 10, 21, 11}, ui::StretchMode::BlackOnWhite);
    // Bits shorter than the size they claim draw nothing.
    const std::vector<uint8_t> tooShort(8, 0xFF);
    p.StretchDib(tooShort, 2, 2, {0, 0, 2, 2}, {30, 10, 32, 12}, ui::StretchMode::Halftone);
  });
  EXPECT_EQ(At(image, 10, 10), rows[0]);
  EXPECT_EQ(At(image, 11, 11), rows[1]);
  EXPECT_EQ(At(image, 20, 10), rows[3]);
  EXPECT_NE(At(image, 30, 10), QColor(255, 255, 255));
}

}  // namespace
