// The bodies of the print-settings exports: the shared steps before a dialog, then the Vok500
// dialog on the caller's record, or on the record of a JSON text that is written back.
#pragma once

#include <cstdint>

#include "OptionDialogModel.h"
#include "Vok500Api.h"

namespace vok500 {

// The option rules of this library as the dialog uses them.
const vok500dialog::OptionRules& DialogOptionRules();

// 1 after OK (the record holds the dialog's values), 0 after Cancel; -1201 for an owner that is
// not a window of this process, the option check's code, or -1202 (no record, not the thread
// that started the GUI, no display, another dialog of the library open), each with no window
// shown and the record unchanged.
int32_t ConfigOptionImpl(void* owner, PrintOption* record);

// The dialog on the record of a JSON text, whose text is then written back into the buffer of
// `size` characters whatever the dialog's result: that result; -1150 (the buffer untouched) when
// the text cannot become a record; -1203 (the buffer zero-filled) when the record's text does not
// fit.
int32_t ConfigJsonImpl(void* owner, char16_t* json, int32_t size);

}  // namespace vok500
