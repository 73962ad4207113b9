#include "ui/SystemMenu.h"

#include <string>

#include "DialogWidget.h"
#include "ui/Dialog.h"

namespace ui {

bool AppendSystemMenuItem(Dialog& dialog, unsigned command, std::u16string_view text) {
  auto* widget = dynamic_cast<DialogWidget*>(dialog.Widget());
  // The platform's own commands start at 0xF000; a program's must leave the low four bits free.
  if (widget == nullptr || command == 0 || command >= 0xF000 || (command & ~kSystemMenuCommandMask) != 0) return false;
  widget->AppendSystemMenuItem(0, {});
  widget->AppendSystemMenuItem(command, std::u16string(text));
  return true;
}

}  // namespace ui
