// Drawing on a window during OnPaint: 1-pixel solid pens in system colours, lines, closed
// polylines, filled rectangles (negative extents allowed), part of a 24-bit bottom-up bitmap
// stretched into a rectangle, and mouse capture. The drawing operations are ui layer II.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "ui/Types.h"

class QPainter;
class QPaintDevice;
class QWidget;

namespace ui {

class Bitmap;
class Window;

enum class StretchMode { Halftone, BlackOnWhite };

class Painter {
 public:
  explicit Painter(QWidget& target);
  // Drawing into an image, as owner-drawn items are before they reach their control.
  explicit Painter(QPaintDevice& target);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  QPainter& Qt() { return *painter_; }

  void SetPen(COLORREF colour);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const Point> points, bool closed);
  void FillRect(int x, int y, int cx, int cy, COLORREF colour);
  void StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target, StretchMode mode);

 private:
  std::unique_ptr<QPainter> painter_;
  Point current_;
};

void SetCapture(Window& window);
void ReleaseCapture();

}  // namespace ui
