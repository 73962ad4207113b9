// Items appended to a dialog's system menu: chosen, they reach Dialog::OnSysCommand with the
// command's low four bits masked, as the platform delivers them (ui layer II).
#pragma once

#include <string_view>

namespace ui {

class Dialog;

inline constexpr unsigned kSystemMenuCommandMask = 0xFFF0;

// Appends a separator and the item `command` (a multiple of 16 below 0xF000) with `text`.
bool AppendSystemMenuItem(Dialog& dialog, unsigned command, std::u16string_view text);

}  // namespace ui
