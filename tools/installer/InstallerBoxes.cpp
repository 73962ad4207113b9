/*
 * Turns error numbers and result codes into message boxes, and loads the installer's texts by
 * language. Step errors get fixed English texts, while the final failure box is built from
 * localized strings, so only the latter needs the language number taken from the command line.
 */
#include "InstallerBoxes.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Spooler.h"
#include "platform/TextConversion.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/StringTable.h"
#include "ui_modules/InstallerModule.h"

namespace lumsetup {

std::u16string SystemErrorText(uint32_t code) {
  switch (code) {
    case platform::kErrorAccessDenied:
      return u"Access is denied.";
    case platform::kErrorUnknownPrinterDriver:
      return u"The printer driver is unknown.";
    case platform::kErrorInvalidPrinterName:
      return u"The printer name is invalid.";
    case platform::kErrorPrinterAlreadyExists:
      return u"The printer already exists.";
    default:
      break;
  }
  char text[32];
  // Signed on purpose of display: 0xFFFFFFFF reads "Error -1", the same form the caption uses.
  std::snprintf(text, sizeof text, "Error %d", static_cast<int>(code));
  return platform::Utf8ToUtf16Lossy(text);
}

void ShowApiError(std::string_view step, uint32_t code) {
  std::string caption = "ERROR!   " + std::string(step) + " = " + std::to_string(static_cast<int>(code));
  ui::MessageBox(nullptr, SystemErrorText(code), platform::Utf8ToUtf16Lossy(caption), ui::MB_ICONINFORMATION | ui::MB_OK);
}

std::u16string LoadLocalizedString(uint32_t id, uint16_t language) {
  // A missing text becomes an empty one, so a box still appears with whatever other parts it has.
  return ui::LoadString(InstallerModule(), id, language).value_or(std::u16string());
}

void ShowInstallError(int code, uint16_t language) {
  if (code >= 0) return;
  // For -4 the text is string 503, "  (-4)  ", two line ends and string 504; for -1 it is string
  // 505 and the number alone.
  std::u16string text = LoadLocalizedString(code == -1 ? 505 : 503, language);
  char number[32];
  std::snprintf(number, sizeof number, "  (%d)  \n\n", code);
  text += platform::Utf8ToUtf16Lossy(number);
  if (code != -1) text += LoadLocalizedString(504, language);
  ui::MessageBox(nullptr, text, LoadLocalizedString(512, language), ui::MB_ICONERROR | ui::MB_OK);
}

uint16_t LanguageFromArgument(const char* argument) {
  if (!argument) return 1033;
  // As the C library reads a number: leading blanks, digits; anything else ends it.
  unsigned long value = std::strtoul(argument, nullptr, 10);
  // Only the low 16 bits are kept: 1031 stays 1031, while 65536 becomes 0 and so falls back to
  // 1033.
  uint16_t language = static_cast<uint16_t>(value);
  return language == 0 ? 1033 : language;
}

}  // namespace lumsetup
