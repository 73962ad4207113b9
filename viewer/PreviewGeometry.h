// The arithmetic of the main dialog's preview: where the platen-shaped view lies, the image
// centre on screen, the rulers' ticks and labels, zooming, the scroll codes, dragging and where
// the layer controls go. Pure functions, so that the dialog and the tests share one copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/Types.h"

namespace viewer {

// The platen in inches as the display uses it: the job's own, or the reader's default 14 x 16
// when either side is 0 (or less), so that nothing divides by a side of 0.
struct Platen {
  double width = 14.0;
  double height = 16.0;
};
Platen DisplayPlaten(double width, double height);

// The view rectangle in client coordinates, from the client rectangle, the anchor line's
// rectangle, the screen scale and the platen: its top at the anchor's top, the platen's shape
// centred horizontally, width and height odd.
ui::Rect ComputeViewRect(const ui::Rect& client, const ui::Rect& anchor, double scale, const Platen& platen);

// The part of the image that fills the view at `zoom` percent.
inline int VisibleSize(int imageSize, int zoom) { return zoom > 0 ? static_cast<int>(int64_t{imageSize} * 100 / zoom) : imageSize; }

// The image centre on screen along one axis: view start + (view size x zoom x (image / 2 -
// position) / 100) / image, in integer arithmetic.
int ImageCentre(int viewStart, int viewSize, int zoom, int imageSize, int position);

// One ruler tick: its place along the axis and its length in pixels.
struct Tick {
  int at = 0;
  int length = 0;
  friend bool operator==(const Tick&, const Tick&) = default;
};
// The ticks of one ruler: one per whole inch from the centre `centre` out to the platen's edges,
// those inside [viewStart, viewEnd). The centre and both edges are 10 pixels long, the others 5;
// a platen side under 2 inches has only its centre tick, short.
std::vector<Tick> RulerTicks(int centre, int viewStart, int viewEnd, double platenSide, int zoom);

// The values the ruler labels show along one axis, in inches from the platen centre: the first
// visible image column (or row) and the one past the last.
struct RulerValues {
  double start = 0;
  double end = 0;
};
RulerValues RulerLabelValues(int position, int visibleSize, int imageSize, double platenSide);
// "%.1f".
std::u16string RulerText(double value);

// The new scroll position that keeps the image point in the middle of the view when the zoom
// changes (before the bar keeps it within its range).
int ZoomedPosition(int position, int imageSize, int oldZoom, int newZoom);

// What a scroll code does to a bar of [minimum, maximum] with `page`: the position to set, or
// nothing for codes that change nothing. `thumb` is the position a thumb message carries.
std::optional<int> ScrollCodePosition(int code, int position, int minimum, int maximum, int page, int thumb);

// The scroll position while dragging: start position + (start point - point) x image x 100 /
// zoom / view size, in integer arithmetic.
int DragPosition(int startPosition, int startPoint, int point, int imageSize, int zoom, int viewSize);

// The top-left corner of the layer controls' block (the "Present Layer" label): left at the
// vertical ruler label's left + 4 x scale, at most the client's right - 350 x scale and at least
// 350 x scale (the lower bound wins in a narrow client); top below both the last separator
// (+ 4 x scale) and the view (+ 60 x scale, under the zoom slider).
ui::Point LayerControlsOrigin(int clientRight, int rulerLabelLeft, int separatorTop, int viewBottom, double scale);

}  // namespace viewer
