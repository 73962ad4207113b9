// The print-option record the rendering plug-in opens a job with: made from the private device
// mode and the document's name, so that the API library's normalisation and fill operations serve
// the driver too.
#pragma once

#include <string_view>

#include "DuviduPrintOption.h"
#include "driver/OemPrivateDevmode.h"

namespace zokununi {

// Every byte the mapping does not name is 0. The document name (UTF-8) is cut at a character
// boundary to the 128 bytes of its field. With active overrides their mode index picks the print
// method and the quality.
PrintOption PrintOptionFromDevmode(const driver::OemPrivateDevmode& devmode, std::string_view documentName);

}  // namespace zokununi
