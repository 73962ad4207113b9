// The help groups of the advanced-settings dialog: the controls whose rectangles, joined, form
// the area over which the group's help text (string 124 + group) is shown.
#pragma once

#include <array>
#include <span>

namespace advdlg {

struct HelpGroup {
  int group;
  std::array<int, 4> controls;  // unused places hold 0
};

// In the order the areas are tried: the first that holds the point wins.
std::span<const HelpGroup> HelpGroups();

// The group whose help text the transparent-colour list shows when the mouse moves over it.
inline constexpr int kTransColorHelpGroup = 1;

}  // namespace advdlg
