// The body of the DuviduConfigOption export: checks the owner and the record, then runs the
// print-settings dialog on the caller's record.
#pragma once

#include <cstdint>

#include "DuviduApi.h"

namespace optiondialog {

// The owner is not a window this process's dialog layer gave out.
inline constexpr int32_t kOwnerNotWindow = DUVIDU_E_CONFIG_NOT_WINDOW;
// The dialog could not run or ended by a failure.
inline constexpr int32_t kDialogFailed = DUVIDU_E_CONFIG_FAILED;

// 1 after OK (the record holds the dialog's values), 0 after Cancel; kOwnerNotWindow, the option
// check's code, or kDialogFailed (no record, not the GUI thread, no display, another dialog of
// this process still open, or a failure while it ran), each with no window shown.
int32_t ConfigOptionImpl(void* owner, PrintOption* record);

}  // namespace optiondialog
