// Dialog units: a template's coordinates, a quarter of the dialog font's average character width
// across and an eighth of its height down. The arithmetic needs nothing of Qt; measuring the font
// does (MeasureBaseUnits in DialogFont.h).
#pragma once

#include <cstdint>

namespace ui {

struct BaseUnits {
  int x = 0;  // average width of the 52 letters, rounded
  int y = 0;  // the font's height
};

// a * b / c rounded half away from zero in 64 bits; -1 when c is 0, as the platform does.
int MulDiv(int a, int b, int c);

inline int DialogUnitsToPixelsX(int x, BaseUnits base) { return MulDiv(x, base.x, 4); }
inline int DialogUnitsToPixelsY(int y, BaseUnits base) { return MulDiv(y, base.y, 8); }

}  // namespace ui
