// The body of Zub5ConfigOption: the shared steps before a print-settings dialog, then the Zub-5
// dialog on the caller's record.
#pragma once

#include <cstdint>

#include "Zub5Api.h"

namespace zub5dialog {

// 1 after OK (the record holds the dialog's values), 0 after Cancel or when the dialog cannot be
// shown (no display, not the thread that started the GUI, another of the library's dialogs
// open); -1201 for an owner that is not a window of this process, -1202 for a null record, or
// the option check's code, each with no window shown.
int32_t ConfigOptionImpl(void* owner, Zub5PrintOption* record);

}  // namespace zub5dialog
