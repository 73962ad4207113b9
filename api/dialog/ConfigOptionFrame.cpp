/*
 * Turns the caller's opaque owner handle into a dialog-layer window, keeping "no owner" (true,
 * null window) apart from an unknown handle (false).
 */
#include "ConfigOptionFrame.h"

namespace optiondialog {

bool ResolveOwnerWindow(void* owner, ui::Window*& window) {
  window = nullptr;
  if (owner == nullptr) return true;
  window = ui::WindowFromHandle(static_cast<ui::HWND>(owner));
  return window != nullptr;
}

}  // namespace optiondialog
