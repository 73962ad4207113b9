// What the Vok500 print-settings dialog keeps for the whole process: the caller's record while a
// dialog runs, the language of its texts, and the colour chooser's 16 custom colours, which keep
// the user's changes as long as the library lives.
#pragma once

#include <array>
#include <cstdint>

#include "Vok500Api.h"
#include "ui/Types.h"

namespace vok500dialog {

struct DialogState {
  PrintOption* record = nullptr;
  uint16_t language = 1033;
  std::array<ui::COLORREF, 16> customColours{};
};

DialogState& ProcessDialogState();

}  // namespace vok500dialog
