// The body of the DuviduConfigOption export: checks the owner and the record, then runs the
// print-settings dialog on the caller's record.
#pragma once

#include <cstdint>

#include "ConfigOptionFrame.h"
#include "DuviduApi.h"

namespace optiondialog {

// 1 after OK (the record holds the dialog's values), 0 after Cancel; kOwnerNotWindow, the option
// check's code, or kDialogFailed (no record, not the GUI thread, no display, another dialog of
// this process still open, or a failure while it ran), each with no window shown.
int32_t ConfigOptionImpl(void* owner, PrintOption* record);

}  // namespace optiondialog
