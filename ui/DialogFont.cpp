/*
 * Builds Qt fonts from a face, height, weight and slant, describes Qt fonts in the same terms, and
 * measures a font's average letter. DialogQFont goes through ToQFont, which asks DisplayFace for
 * the face, so listed platform dialog faces become kDialogFace and others pass unchanged.
 * FromQFont writes heights as negative pixels, a form ToQFont reads back.
 */
#include "ui/DialogFont.h"

#include <QFont>
#include <QFontMetrics>

#include <array>

#include "DialogText.h"
#include "ui/Screen.h"

namespace ui {
namespace {

constexpr std::u16string_view kDialogFace = u"DejaVu Sans";

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t index = 0; index < a.size(); ++index) {
    // Only A to Z are folded; any other character must match exactly.
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    if (lower(a[index]) != lower(b[index])) return false;
  }
  return true;
}

}  // namespace

std::u16string_view DisplayFace(std::u16string_view templateFace) {
  static constexpr std::array<std::u16string_view, 7> kPlatformDialogFaces = {
      u"MS Shell Dlg", u"MS Shell Dlg 2", u"MS Sans Serif", u"Microsoft Sans Serif", u"Tahoma",
      u"Segoe UI", u""};
  for (std::u16string_view face : kPlatformDialogFaces) {
    if (EqualsIgnoringAsciiCase(face, templateFace)) return kDialogFace;
  }
  return templateFace;
}

QFont DialogQFont(std::u16string_view face, int pointSize) {
  // The negative height asks for a character height in pixels: 9 points at 96 dpi give -12.
  return ToQFont(Font{std::u16string(face), -MulDiv(pointSize, ScreenDpi(), 72), 400, false});
}

BaseUnits MeasureBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  int total = 0;
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) total += metrics.horizontalAdvance(QChar(letter));
  for (char16_t letter = u'a'; letter <= u'z'; ++letter) total += metrics.horizontalAdvance(QChar(letter));
  // Adding 26, half of 52, rounds the average to nearest: a total of 390 (7.5) gives 8.
  return {(total + 26) / 52, metrics.height()};
}

QFont ToQFont(const Font& font) {
  QFont made(ToQString(DisplayFace(font.face)));
  // The platform's cell height includes the internal leading; Qt sizes by the character height,
  // so a positive height is taken as the character height it nearly is.
  const int pixels = font.height < 0 ? -font.height : font.height;
  // A height of 0 falls back to 9 points.
  made.setPixelSize(pixels > 0 ? pixels : MulDiv(9, ScreenDpi(), 72));
  made.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? 400 : font.weight, 1, 1000)));
  made.setItalic(font.italic);
  made.setStyleStrategy(QFont::PreferDefault);
  return made;
}

Font FromQFont(const QFont& font) {
  Font described;
  described.face = FromQString(font.family());
  // A font sized in points has a pixelSize of -1, so its point size is rounded and converted.
  described.height = font.pixelSize() > 0 ? -font.pixelSize()
                                          : -MulDiv(static_cast<int>(font.pointSizeF() + 0.5), ScreenDpi(), 72);
  described.weight = static_cast<int>(font.weight());
  described.italic = font.italic();
  return described;
}

}  // namespace ui
