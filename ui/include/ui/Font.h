// A font as the platform describes one: a face, a height in logical units (negative for the
// character height, positive for the cell height) and a weight (400 normal, 700 bold).
#pragma once

#include <string>

namespace ui {

struct Font {
  std::u16string face;
  int height = 0;
  int weight = 400;
  bool italic = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// The same font with another height or weight, as a control's font is derived for a bigger or
// bolder label.
inline Font WithHeight(Font font, int height) {
  font.height = height;
  return font;
}
inline Font WithWeight(Font font, int weight) {
  font.weight = weight;
  return font;
}

}  // namespace ui
