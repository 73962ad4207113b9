// The print-option record made from the private device mode: the rendering plug-in opens a job
// with it, and the settings page estimates the print time and the whiteness from it, so that the
// API library's normalisation and fill operations serve the driver too.
#pragma once

#include <cstdint>
#include <string_view>

#include "DuviduPrintOption.h"
#include "driver/OemPrivateDevmode.h"

namespace driver {

// Every byte the mapping does not name is 0. The document name (UTF-8) is cut at a character
// boundary to the 128 bytes of its field. With active overrides their mode index picks the print
// method and the quality.
PrintOption PrintOptionFromDevmode(const OemPrivateDevmode& devmode, std::string_view documentName);

// The quality byte the override mode index picks, whether or not the overrides are active.
uint8_t OverrideModeQuality(const OemPrivateDevmode& devmode);

}  // namespace driver
