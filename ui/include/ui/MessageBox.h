// Message boxes: a text, a caption, an icon (error, warning, information or none), the buttons,
// an owner, and system-modal boxes for the messenger. Never the desktop's native box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Types.h"

namespace ui {

class Window;

// Shows the box and returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO); 0 when no box can
// be shown (no display, or not on the GUI thread). A null owner means the application's main
// window, else the active window, else none.
int MessageBox(Window* owner, std::u16string_view text, std::u16string_view caption, uint32_t type);

// The class library's own message box: the caption is the application's title.
int AppMessageBox(std::u16string_view text, uint32_t type = 0);

}  // namespace ui
