// The small value types of the dialog layer: window handles, rectangles, colours and messages.
#pragma once

#include <cstdint>

namespace ui {

// A window handle: an opaque value that names a window of this process while the window exists.
// WindowFromHandle (Window.h) turns it back into the window, and gives null for any other value.
struct WindowHandleTag;
using HWND = WindowHandleTag*;

// 0x00bbggrr, as the platform packs a colour.
using COLORREF = uint32_t;
constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 | static_cast<COLORREF>(blue) << 16;
}
constexpr uint8_t GetRValue(COLORREF colour) { return colour & 0xFF; }
constexpr uint8_t GetGValue(COLORREF colour) { return colour >> 8 & 0xFF; }
constexpr uint8_t GetBValue(COLORREF colour) { return colour >> 16 & 0xFF; }

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Left and top inclusive, right and bottom exclusive.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A message as a window's pre-translation step sees it: keys (wParam a virtual key) and mouse
// button releases, addressed to the control that has them.
struct MSG {
  HWND hwnd = nullptr;
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

}  // namespace ui
