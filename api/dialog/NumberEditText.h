// Selecting the text of a number edit, so that the next digits the user types replace it (after
// a refused value, the focus goes back to the edit so).
#pragma once

#include "ui/Controls.h"

namespace optiondialog {

void SelectWholeText(ui::NumberEdit& edit);

}  // namespace optiondialog
