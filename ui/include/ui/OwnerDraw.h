// Requests a dialog answers for its controls: the colours of a static control and the drawing of
// owner-drawn list items (ui layer II).
#pragma once

#include <optional>

#include "ui/Types.h"

namespace ui {

class Painter;

struct StaticColours {
  std::optional<COLORREF> text;
  std::optional<COLORREF> background;  // the swatch brush
};

struct DrawItem {
  int controlId = 0;
  int itemIndex = -1;
  uintptr_t itemData = 0;
  bool selected = false;
  bool focused = false;
  bool disabled = false;
  Rect rect;
  Painter* painter = nullptr;
};

}  // namespace ui
