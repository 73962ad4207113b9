// What the Zub-5 print-settings dialog keeps for the whole process: the caller's record while a
// dialog runs, the language of its texts, the transparent colour and the swatch's brush, and the
// colour chooser's 16 custom colours, which keep the user's changes as long as the library lives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Zub5Api.h"
#include "ui/Types.h"

namespace zub5dialog {

// The custom colours the chooser starts with, as 0x00BBGGRR.
std::array<ui::COLORREF, 16> StartCustomColours();

struct DialogState {
  Zub5PrintOption* record = nullptr;
  uint16_t language = 1033;
  ui::COLORREF colour = 0;
  std::optional<ui::COLORREF> swatchBrush;
  std::array<ui::COLORREF, 16> customColours = StartCustomColours();
};

DialogState& ProcessDialogState();

}  // namespace zub5dialog
