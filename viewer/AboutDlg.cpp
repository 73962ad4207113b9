/*
 * Creates the About box from its template and, once its controls exist, has the banner picture
 * scale itself to the screen.
 */
#include "AboutDlg.h"

#include "ViewerIds.h"
#include "ui/Bitmap.h"
#include "ui_modules/LumviewcoreModule.h"

namespace viewer {

CAboutDlg::CAboutDlg(ui::Window* owner) : ui::Dialog(LumviewcoreModule(), kAboutTemplate, owner) {}

bool CAboutDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  if (auto* banner = ItemAs<ui::Picture>(kAboutBanner)) banner->ScaleByScreen();
  return true;
}

}  // namespace viewer
