/*
 * Draws lines, filled rectangles and stretched bitmaps through a QPainter, with the platform's
 * pixel rules. Lines are worked out pixel by pixel and drawn as points, so that the end of a
 * segment is left out. MoveTo and LineTo share a current position, which Polyline neither reads
 * nor changes.
 */
#include "ui/Painter.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include <cstdlib>
#include <vector>

#include "platform/Image.h"
#include "ui/Bitmap.h"

namespace ui {
namespace {

QColor ToQColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// The pixels of the line from `from` towards `to`, the end excluded (Bresenham).
void AddLinePixels(Point from, Point to, QPolygon& pixels) {
  // From (0,0) to (3,1), dx is 3, dy is -1 and the error starts at 2. The steps give (0,0), (1,0)
  // and (2,1), then reach (3,1) and stop without drawing it. Equal points give no pixels.
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  Point at = from;
  while (at != to) {
    pixels << QPoint(at.x, at.y);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      at.y += stepY;
    }
  }
}

}  // namespace

Painter::Painter(QWidget& target) : painter_(std::make_unique<QPainter>(&target)) {
  painter_->setRenderHint(QPainter::Antialiasing, false);
  // On a widget QPainter starts with the widget's foreground colour, so black is set explicitly.
  SetPen(RGB(0, 0, 0));
}

Painter::Painter(QPaintDevice& target) : painter_(std::make_unique<QPainter>(&target)) {}

Painter::~Painter() = default;

void Painter::SetPen(COLORREF colour) {
  QPen pen(ToQColor(colour));
  pen.setWidth(1);
  pen.setStyle(Qt::SolidLine);
  painter_->setPen(pen);
}

void Painter::MoveTo(int x, int y) { current_ = {x, y}; }

void Painter::LineTo(int x, int y) {
  QPolygon pixels;
  AddLinePixels(current_, {x, y}, pixels);
  painter_->drawPoints(pixels);
  current_ = {x, y};
}

void Painter::Polyline(std::span<const Point> points, bool closed) {
  QPolygon pixels;
  // Each segment omits its end, where the next one starts, so joints are not added twice. An open
  // line therefore lacks its last point.
  for (size_t i = 1; i < points.size(); ++i) AddLinePixels(points[i - 1], points[i], pixels);
  if (closed && points.size() > 1 && points.back() != points.front()) AddLinePixels(points.back(), points.front(), pixels);
  painter_->drawPoints(pixels);
}

void Painter::FillRect(int x, int y, int cx, int cy, COLORREF colour) {
  // A negative size extends to the left or upwards: x 10 with cx -4 fills columns 6 to 9.
  const int left = cx < 0 ? x + cx : x;
  const int top = cy < 0 ? y + cy : y;
  if (cx == 0 || cy == 0) return;
  painter_->fillRect(QRect(left, top, std::abs(cx), std::abs(cy)), ToQColor(colour));
}

void Painter::StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target, StretchMode mode) {
  StretchDib(bitmap.Bits(), bitmap.Width(), bitmap.Height(), source, target, mode);
}

void Painter::StretchDib(std::span<const uint8_t> bits, int width, int height, const Rect& source, const Rect& target,
                         StretchMode mode) {
  // This test must come first, as the next one divides by the height.
  if (width <= 0 || height <= 0 || target.Width() <= 0 || target.Height() <= 0) return;
  // Dividing the buffer size, rather than multiplying stride by height, cannot overflow. Too short
  // a buffer draws nothing.
  if (bits.size() / static_cast<size_t>(height) < static_cast<size_t>(platform::DibStride24(width))) return;
  QImage out(target.Width(), target.Height(), QImage::Format_BGR888);
  if (out.isNull()) return;
  const platform::Bgr24View destination{out.bits(), out.width(), out.height(), out.bytesPerLine()};
  // Rows counted from the bottom become rows from the top of the picture.
  const int topRow = height - source.bottom;
  const bool drawn =
      platform::StretchPixels(platform::BottomUpView(bits.data(), width, height), source.left, topRow, source.Width(),
                              source.Height(), destination,
                              mode == StretchMode::Halftone ? platform::StretchFilter::Halftone
                                                            : platform::StretchFilter::BlackOnWhite);
  if (drawn) painter_->drawImage(target.left, target.top, out);
}

}  // namespace ui
