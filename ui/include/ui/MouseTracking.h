// Mouse moves over a dialog's child controls reaching the dialog's OnMouseMove, and a control
// that sees its own mouse moves (ui layer II).
#pragma once

#include <functional>

#include "ui/Types.h"

namespace ui {

class Dialog;
class Window;

// From now on every mouse move over the dialog or a control inside it reaches OnMouseMove with
// the point in the dialog's client coordinates.
void TrackMouseOverChildren(Dialog& dialog);
// `onMove` sees the control's own mouse moves, in its client coordinates.
void WatchMouseMoves(Window& control, std::function<void(unsigned flags, Point point)> onMove);

}  // namespace ui
