// The body of every Vok8-family CalcOption export: the two figures the print-settings dialog
// shows, for a record the caller passes without showing anything.
#pragma once

#include <cstdint>

#include "vok8family/Build.h"
#include "vok8family/Options.h"

namespace vok8family {

// The check's code when the options fail it, with nothing written; else 0, with the print-time
// factor (hundredths) and the whiteness (percent) of the normalised options written into the
// outputs that are not null.
int32_t CalcOptionImpl(const Build& build, const Options& options, int32_t* printTime, int32_t* whiteness);

}  // namespace vok8family
