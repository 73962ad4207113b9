// The body of Vok2ConfigOption: the shared steps before a print-settings dialog, then the Vok-2
// dialog on the caller's record.
#pragma once

#include <cstdint>

#include "Vok2Api.h"

namespace vok2dialog {

// 1 after OK (the record holds the dialog's values), 0 after Cancel; -1201 for an owner that is
// not a window of this process; the option check's code; -1202 for a null record or a dialog
// that cannot be shown (no display, not the thread that started the GUI, another of the
// library's dialogs open). The record changes only on OK.
int32_t ConfigOptionImpl(void* owner, Vok2PrintOption* record);

}  // namespace vok2dialog
