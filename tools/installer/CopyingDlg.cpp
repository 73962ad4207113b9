/*
 * Puts up a small window that takes no input while the installation runs. Creating it runs the
 * initialisation handler, which shows the window, centres its real frame on the desktop and sets
 * the text in the chosen language. Close undoes Open, enabling the window before destroying it.
 */
#include "CopyingDlg.h"

#include "InstallerBoxes.h"
#include "ui/Screen.h"
#include "ui_modules/InstallerModule.h"

namespace lumsetup {

namespace {

// The low edge is tested first, so an oversized window keeps its top-left corner visible: 1000
// wide on 0..800 centres at 400 - 500 = -100 and is placed at 0.
int Clamp(int position, int low, int high, int size) {
  if (position < low) return low;
  if (position + size > high) return high - size;
  return position;
}

}  // namespace

ui::Point CentredOnDesktop(const ui::Rect& desktop, int width, int height) {
  const int x = (desktop.left + desktop.right) / 2 - width / 2;
  const int y = (desktop.top + desktop.bottom) / 2 - height / 2;
  return {Clamp(x, desktop.left, desktop.right, width), Clamp(y, desktop.top, desktop.bottom, height)};
}

CCopyingDlg::CCopyingDlg(uint16_t language) : ui::Dialog(InstallerModule(), kCopyingDialogId), language_(language) {}

bool CCopyingDlg::Open() {
  if (!CreateModeless()) return false;
  Enable(false);
  return true;
}

void CCopyingDlg::Close() {
  Enable(true);
  DestroyModeless();
}

bool CCopyingDlg::OnInitDialog() {
  // Shown first: the frame's size is known only once the window has one.
  Show(true);
  const ui::Rect frame = WindowRect();
  const ui::Point corner = CentredOnDesktop(ui::DesktopRect(), frame.Width(), frame.Height());
  MoveTo(corner.x, corner.y);
  if (ui::Window* text = Item(kCopyingTextId)) text->SetText(LoadLocalizedString(kCopyingTextString, language_));
  return false;
}

}  // namespace lumsetup
