/*
 * Decides by character code whether a typed character is accepted.
 */
#include "kit/HostNameFilter.h"

#include "ui/Controls.h"

namespace kit {

bool HostNameEditProc(char16_t c) {
  if (c == 8) return true;
  // The range from "-" to "Z" also holds "/" and ":" to "@", which are cut out here.
  if (c >= 45 && c <= 90) return c != 47 && !(c >= 58 && c <= 64);
  return c >= 97 && c <= 122;
}

void InstallHostNameFilter(ui::Edit& edit) { edit.SetCharFilter(HostNameEditProc); }

}  // namespace kit
