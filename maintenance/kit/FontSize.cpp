/*
 * Derives the three fonts from one control's font and sets them on the controls given.
 */
#include "kit/FontSize.h"

#include "ui/Window.h"

namespace kit {
namespace {

constexpr int kSemiboldWeight = 600;
constexpr int kLargerBy = 3;

}  // namespace

int CFontSize::SmallerHeight(int height) {
  // Moves toward zero: -12 becomes -11.
  if (height < 0) return height + 1;
  if (height > 0) return height - 1;
  return 0;  // no magnitude left to take away
}

// Zero goes with the negative heights: 0 gives -3, -12 gives -15, and 12 gives 15.
int CFontSize::LargerHeight(int height) { return height <= 0 ? height - kLargerBy : height + kLargerBy; }

void CFontSize::MakeFonts(const ui::Window& control) {
  // Later controls reuse the fonts of the first one, even if their own font has another height.
  if (made_) return;
  const ui::Font base = control.GetFont();
  small_ = ui::WithHeight(base, SmallerHeight(base.height));
  semibold_ = ui::WithWeight(base, kSemiboldWeight);
  large_ = ui::WithWeight(ui::WithHeight(base, LargerHeight(base.height)), kSemiboldWeight);
  made_ = true;
}

void CFontSize::ApplySmallFont(ui::Window& control) {
  MakeFonts(control);
  control.SetFont(small_, true);
}

void CFontSize::ApplySemiboldFont(ui::Window& control) {
  MakeFonts(control);
  control.SetFont(semibold_, true);
}

void CFontSize::ApplyLargeFont(ui::Window& control) {
  MakeFonts(control);
  control.SetFont(large_, true);
}

}  // namespace kit
