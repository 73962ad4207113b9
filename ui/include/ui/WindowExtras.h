// Operations beyond a Window's own that a main window of a library needs: drawing only part of a
// window again, the active window, a control filled with one colour (a colour swatch), and the
// arguments of the running process (a library's application object never saw them).
#pragma once

#include <string>
#include <vector>

#include "ui/Types.h"

namespace ui {

class Window;

// Only `rect` (the window's client coordinates) is drawn again, background first. Drawing is
// double-buffered, so a part drawn again never flickers and there is no "without erasing" to
// ask for (keeping the old pixels would show garbage wherever the window was covered).
void InvalidateRect(Window& window, const Rect& rect);

// The window of this layer that is active (in the foreground), or null.
Window* ActiveWindow();

// Fills the control's client area with `colour` from now on.
void SetFillColour(Window& control, COLORREF colour);

// The running process's arguments from /proc/self/cmdline (argument 0 the program), as UTF-8;
// empty when they cannot be read.
std::vector<std::string> ProcessArguments();

}  // namespace ui
