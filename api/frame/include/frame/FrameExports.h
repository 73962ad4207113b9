// The bodies of the small exports every API library has, each over that library's own model:
// whether its image-processing library is loaded, its printers, and its custom setting.
#pragma once

#include <cstdint>

#include "access/ModelMask.h"
#include "frame/ModelLibrary.h"

namespace apiframe {

// A caller's printer callback: each printer's name as a NUL-terminated wide string; it answers
// non-zero to go on, 0 to stop.
using PrinterNameCallback = int32_t (*)(const char16_t* printerName);

// 0 when the model library is loaded, else kModelLibraryNotLoaded.
int32_t CheckStatusImpl(const ModelLibrary& library);

// Calls the callback with the name of each installed printer of the accepted models and port
// classes: 0 after the last, or the enumeration's negative code less 1300 (a null callback counts
// as one that threw).
int32_t EnumPrintersImpl(printeraccess::ModelMask accepted, PrinterNameCallback callback);

// The "SetupMode" setting of the model's tools key.
int32_t GetCustomImpl(uint32_t modelBit);

}  // namespace apiframe
