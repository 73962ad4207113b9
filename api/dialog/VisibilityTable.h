// Which controls of the Vok pro print-settings dialog are shown for the chosen ink and print
// method: each row names controls and a rule (VisibilityRules.h).
#pragma once

#include <cstdint>
#include <span>

#include "VisibilityRules.h"

namespace optiondialog {

// Controls first..last, both included, under one rule.
struct VisibilityRow {
  int first;
  int last;
  uint32_t rule;
};

std::span<const VisibilityRow> VisibilityRows();

}  // namespace optiondialog
