// The engineering library the settings page calls when "Default" is pressed with the left Shift
// and Control keys held: not part of the system, looked up only in the driver directory.
#pragma once

#include <cstdint>

#include "DuviduPrintOption.h"

namespace zokunui {

inline constexpr const char* kEngineeringLibraryName = "libDuviduddlg.so";
inline constexpr const char* kEngineeringExport = "QVZKDebugDlg";

// The page's state the library receives beside the override block.
struct EngineeringPageState {
  int32_t whiteUsed;        // ink choice "Color+White Ink" or "White Ink Only"
  int32_t whiteOnly;        // "White Ink Only"
  int32_t blackBackground;  // "Use background black color" checked
  PrintOption option;       // the page's normalised print option
  int32_t whiteness;        // its whiteness in percent
  int32_t transColor;       // bTransColor
  uint32_t colorTrans;      // colorTrans
  int32_t toleranceStored;  // iToleranceStored
  int32_t choke;            // iChoke
};

// `overrides` points at the device mode's `dwOverrideSize`, followed by the override block. A
// non-zero answer makes the page refresh its estimate.
using EngineeringDialogFunction = int32_t (*)(void* overrides, EngineeringPageState* state);

}  // namespace zokunui
