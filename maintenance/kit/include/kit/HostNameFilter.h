// The filter of the host-name edit: only "-", ".", digits, letters and backspace are typed.
#pragma once

namespace ui {
class Edit;
}

namespace kit {

// True for the character codes 45-46, 48-57, 65-90, 97-122 and 8 (backspace).
bool HostNameEditProc(char16_t character);

// Installs HostNameEditProc as the edit's filter of typed characters.
void InstallHostNameFilter(ui::Edit& edit);

}  // namespace kit
