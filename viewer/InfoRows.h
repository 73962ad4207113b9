// The rows of the main dialog's information column: which control each row places, how far below
// the previous visible row it goes, and for which jobs it is shown. LayoutInfoRowPlaces computes
// the column for a job; the dialog applies it to its controls.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "ui/Types.h"

namespace viewer {

// Visibility flags of a row.
inline constexpr uint32_t kRowWhite = 0x1;        // shown for layer kind 2 or more
inline constexpr uint32_t kRowColour = 0x2;       // shown for layer kind below 2
inline constexpr uint32_t kRowAll = 0x3;
inline constexpr uint32_t kRowRoll = 0x20;        // shown for every roll job
inline constexpr uint32_t kRowNotRoll = 0x40;     // hidden for roll jobs
inline constexpr uint32_t kRowRollOnly = 0x80;    // hidden for jobs that are not roll jobs

struct InfoRow {
  int control = 0;
  int slot = -1;  // index into the offset list; -1: the control is not moved
  uint32_t flags = 0;
};

// The rows after the reference row (label 4003), top to bottom.
std::span<const InfoRow> InfoRowTable();

// Whether a row with `flags` is shown for a job of `layerKind` and roll flag.
bool InfoRowVisible(uint32_t flags, int layerKind, bool roll);

// Vertical offsets in pixels at 96 dpi, by slot: for layer kinds below 2 and for 2 or more.
std::span<const int> InfoRowOffsets(int layerKind);

struct InfoRowPlace {
  int control = 0;
  bool visible = false;
  ui::Rect rect;  // moved for a visible row with a slot, else as it was
};

// The column for a job: `reference` is label 4003's rectangle, `current` gives each control's
// rectangle now. A visible row with a slot goes offset x scale below the previous visible moved
// row (its left edge, width and height kept); hidden rows never become the previous row.
std::vector<InfoRowPlace> LayoutInfoRowPlaces(const ui::Rect& reference, const std::function<ui::Rect(int)>& current,
                                              int layerKind, bool roll, double scale);

}  // namespace viewer
