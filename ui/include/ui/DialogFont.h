// The dialog font of a template and the base units measured from it.
#pragma once

#include <string_view>

#include "ui/DialogUnits.h"
#include "ui/Font.h"

class QFont;

namespace ui {

// The face a template's font is shown with: the platform's dialog faces ("MS Shell Dlg" and its
// kin) become DejaVu Sans; other faces are kept.
std::u16string_view DisplayFace(std::u16string_view templateFace);

// The font of a template at ScreenDpi(): a character height of MulDiv(points, dpi, 72) pixels.
QFont DialogQFont(std::u16string_view face, int pointSize);

// Average width of "A".."Z" and "a".."z" (rounded) and the font's height, in pixels.
BaseUnits MeasureBaseUnits(const QFont& font);

// Conversions between the layer's font description and Qt's.
QFont ToQFont(const Font& font);
Font FromQFont(const QFont& font);

}  // namespace ui
