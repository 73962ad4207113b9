// Which controls of the Vok500 print-settings dialog are shown for the selected ink and print
// method: this build's rows, under the shared rule bits of VisibilityRules.h.
#pragma once

#include <span>

#include "VisibilityTable.h"

namespace vok500dialog {

std::span<const optiondialog::VisibilityRow> ControlVisibilityTable();

}  // namespace vok500dialog
