// Conversions of texts between the layer (UTF-16) and Qt, and the platform's mnemonic marks.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui {

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string FromQString(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

// A label's text as shown: "&x" marks a mnemonic (the '&' disappears) and "&&" is one '&'.
QString WithoutMnemonics(const QString& text);

}  // namespace ui
