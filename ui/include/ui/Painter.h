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

  // A solid pen one pixel wide (a system colour from SystemColour(), or any other).
  void SetPen(COLORREF colour);
  // Lines as the platform draws them: every pixel from the start up to, not including, the end.
  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // the current position moves to (x, y)
  // Lines through the points in order; `closed` adds the line from the last point back to the
  // first when they differ. The current position is neither used nor moved.
  void Polyline(std::span<const Point> points, bool closed);
  // Fills x .. x + cx and y .. y + cy, the far edges excluded; a negative cx or cy fills towards
  // smaller coordinates (from x + cx up to x).
  void FillRect(int x, int y, int cx, int cy, COLORREF colour);
  // Stretches part of a bottom-up bitmap over `target`. `source` is given as the platform gives it
  // for such a bitmap: columns left .. right - 1 from the left, rows top .. bottom - 1 counted
  // upwards from the bottom row (row 0). Halftone averages what it shrinks; BlackOnWhite keeps
  // dark pixels (platform::StretchPixels). Nothing is drawn for an empty rectangle.
  void StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target, StretchMode mode);
  // The same over the pixels of a 24-bit bottom-up device-independent bitmap of the given size
  // (rows padded to 4 bytes); nothing is drawn when `bits` is shorter than that size needs.
  void StretchDib(std::span<const uint8_t> bits, int width, int height, const Rect& source, const Rect& target,
                  StretchMode mode);

 private:
  std::unique_ptr<QPainter> painter_;
  Point current_;
};

void SetCapture(Window& window);
void ReleaseCapture();

}  // namespace ui
