// The print-data editor of the Vok2 library: the shared cores with the Vok2 rules.
#pragma once

#include <cstdint>

#include "EditorRules.h"

namespace printfile {

// The reversal's pause spans 0, 25, 45, 70, 0 for values 0-4; any other value has none (0).
int Vok2ReversalPauseSpan(uint8_t value);

const EditorRules& Vok2EditorRules();

}  // namespace printfile
