// The process-wide link to the open document sheet: its functions and handle, kept when the
// settings page is added, used by the page switch and the settings page's activation.
#pragma once

#include <cstdint>

#include "driver/PrintOemUI.h"

namespace zokunui {

void SetSheetLink(const driver::ComPropSheetFunctions* functions, void* handle);
// Calls a function of the linked sheet; 0 when no sheet is linked.
intptr_t CallSheet(uint32_t function, intptr_t lParam1, intptr_t lParam2);
// Starts the thread that waits 100 ms, selects page `index` and repaints the sheet; false when
// the thread could not be started.
bool StartPageSwitch(int32_t index);

}  // namespace zokunui
