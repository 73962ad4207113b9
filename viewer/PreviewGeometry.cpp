/*
 * Computes the layout and scrolling numbers of the preview without touching any window.
 * ComputeViewRect fits the platen into the dialog, and the ruler, centre and drag functions
 * convert between view pixels, picture pixels and platen inches. The functions keep no state, so
 * callers must pass the same zoom and scroll position to those whose results are drawn together.
 */
#include "PreviewGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/Messages.h"

namespace viewer {
namespace {

int Scaled(double value, double scale) { return static_cast<int>(value * scale); }

}  // namespace

Platen DisplayPlaten(double width, double height) {
  // NaN fails both comparisons and takes the default too.
  if (!(width > 0) || !(height > 0)) return {};
  return {width, height};
}

// With scale 1, a client of 1000 by 885 and an anchor with right 200 and top 40, the free area is
// 720 by 720. A 14 by 16 platen gets 40 pixels per inch, giving left 325, right 885 and bottom 680
// before the size is made odd.
ui::Rect ComputeViewRect(const ui::Rect& client, const ui::Rect& anchor, double scale, const Platen& platen) {
  ui::Rect view{anchor.right + Scaled(45, scale), client.top + Scaled(40, scale), client.right - Scaled(35, scale),
                client.bottom - Scaled(125, scale)};
  const int shift = anchor.top - view.top;
  view.top += shift;
  view.bottom += shift;

  const double width = view.Width(), height = view.Height();
  // At least 16 inches across and 18 down fit; a wider platen shrinks the scale as a higher one
  // does, so that the view never spills over the information column or the client's edge.
  const double perInch = std::min(width / std::max(platen.width, 16.0), height / std::max(platen.height, 18.0));
  const int halfSpare = static_cast<int>((width - platen.width * perInch) / 2.0);
  view.left += halfSpare;
  view.right -= halfSpare;
  view.bottom -= static_cast<int>(height - platen.height * perInch);

  // An odd size has a single middle pixel.
  if (view.Width() % 2 == 0) view.right += 1;
  if (view.Height() % 2 == 0) view.bottom += 1;
  return view;
}

// For a view of 500 from 100, zoom 200, a picture of 1000 and position 250, the centre is at 350.
// It may lie outside the view; callers check.
int ImageCentre(int viewStart, int viewSize, int zoom, int imageSize, int position) {
  if (imageSize <= 0) return viewStart;
  const int64_t offset = int64_t{viewSize} * zoom * (imageSize / 2 - position) / 100;
  return viewStart + static_cast<int>(offset / imageSize);
}

// One tick per inch outwards from the centre; the centre and the two outermost are long.
std::vector<Tick> RulerTicks(int centre, int viewStart, int viewEnd, double platenSide, int zoom) {
  std::vector<Tick> ticks;
  if (!(platenSide > 0)) return ticks;
  const int half = static_cast<int>(platenSide / 2);
  const double perInch = (viewEnd - viewStart) / platenSide;
  for (int i = -half; i <= half; ++i) {
    const int at = centre + static_cast<int>(i * perInch * zoom / 100.0);
    if (at < viewStart || at >= viewEnd) continue;
    // With half 0 the only tick is the centre, and "a multiple of 0" is never asked.
    const bool major = half != 0 && i % half == 0;
    ticks.push_back({at, major ? 10 : 5});
  }
  return ticks;
}

// Inches from the platen's centre: position 250 with 500 of 1000 pixels visible on a 16-inch side
// gives -4 and 4.
RulerValues RulerLabelValues(int position, int visibleSize, int imageSize, double platenSide) {
  if (imageSize <= 0) return {};
  const double perPixel = platenSide / imageSize;
  return {position * perPixel - platenSide / 2, (visibleSize + position) * perPixel - platenSide / 2};
}

std::u16string RulerText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

// Keeps the middle of the view fixed: if the visible size drops from 1000 to 500, position 0
// becomes 250.
int ZoomedPosition(int position, int imageSize, int oldZoom, int newZoom) {
  return position + VisibleSize(imageSize, oldZoom) / 2 - VisibleSize(imageSize, newZoom) / 2;
}

// An empty result tells the caller to leave the bar alone.
std::optional<int> ScrollCodePosition(int code, int position, int minimum, int maximum, int page, int thumb) {
  switch (code) {
    case ui::SB_LINELEFT: return std::max(minimum, position - page / 16);
    case ui::SB_LINERIGHT: return std::min(maximum, position + page / 16);
    case ui::SB_PAGELEFT: return std::max(minimum, position - page);
    case ui::SB_PAGERIGHT: return std::max(minimum, position + page);
    case ui::SB_THUMBPOSITION:
    case ui::SB_THUMBTRACK: return thumb;
    default: return std::nullopt;
  }
}

// Moving the pointer left raises the position, so the picture follows it.
int DragPosition(int startPosition, int startPoint, int point, int imageSize, int zoom, int viewSize) {
  if (zoom <= 0 || viewSize <= 0) return startPosition;
  const int64_t moved = int64_t{startPoint - point} * imageSize * 100 / zoom / viewSize;
  return startPosition + static_cast<int>(moved);
}

ui::Point LayerControlsOrigin(int clientRight, int rulerLabelLeft, int separatorTop, int viewBottom, double scale) {
  // The lower bound of 350 wins in a narrow client.
  const int left = std::max(Scaled(350, scale), std::min(clientRight - Scaled(350, scale), rulerLabelLeft + Scaled(4, scale)));
  const int top = std::max(separatorTop + Scaled(4, scale), viewBottom + Scaled(60, scale));
  return {left, top};
}

}  // namespace viewer
