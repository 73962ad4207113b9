// The three extra fonts of the maintenance wizards, made once from the font of the first control
// that asks for one: small (one unit smaller), semibold (weight 600) and large (three units
// larger, weight 600). Heights count by magnitude: a height of 0 or less is a character height
// and grows toward more negative values.
#pragma once

#include "ui/Font.h"

namespace ui {
class Window;
}

namespace kit {

class CFontSize {
 public:
  virtual ~CFontSize() = default;

  void ApplySmallFont(ui::Window& control);
  void ApplySemiboldFont(ui::Window& control);
  void ApplyLargeFont(ui::Window& control);
  // The name the roll build and the firmware updater use for the large font.
  void ApplyLargeBoldFont(ui::Window& control) { ApplyLargeFont(control); }

  bool FontsMade() const { return made_; }
  const ui::Font& Small() const { return small_; }
  const ui::Font& Semibold() const { return semibold_; }
  const ui::Font& Large() const { return large_; }

  // The derived heights of a control font's height.
  static int SmallerHeight(int height);
  static int LargerHeight(int height);

 private:
  void MakeFonts(const ui::Window& control);

  bool made_ = false;
  ui::Font small_, semibold_, large_;
};

}  // namespace kit
