// What the programs ask of the screen and the keyboard: the scale of logical inches to 96 dpi,
// system metrics and colours, the state of Ctrl and Shift, and the wait cursor.
#pragma once

#include "ui/Types.h"

namespace ui {

// Screen pixels per logical inch (the primary screen's logical DPI; 96 without a screen).
int ScreenDpi();
// ScreenDpi() / 96.
double ScreenScale();
// Fixes the DPI for tests (0 returns to the screen's own).
void SetScreenDpiForTesting(int dpi);

// The desktop: the primary screen's rectangle in pixels; empty without a screen.
Rect DesktopRect();

// SM_CXVSCROLL, SM_CYHSCROLL, SM_CYVSCROLL, SM_CXHSCROLL; 0 for others.
int SystemMetric(int index);
// COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_HIGHLIGHT, COLOR_WINDOW, COLOR_WINDOWTEXT,
// COLOR_INACTIVECAPTIONTEXT from the application's palette; black for others.
COLORREF SystemColour(int index);

// Whether VK_CONTROL or VK_SHIFT is held at the moment of the call.
bool IsKeyDown(unsigned virtualKey);

// The wait cursor while the object lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool shown_;
};

}  // namespace ui
