/*
 * Hands the dialog to a caller-supplied callback after the base initialisation has run; an empty
 * callback is skipped.
 */
#include "kit/AboutDlg.h"

namespace kit {

CAboutDlg::CAboutDlg(const ui::Module& module, int templateId, std::function<void(CAboutDlg&)> initialise,
                     ui::Window* owner)
    : Dialog(module, templateId, owner), initialise_(std::move(initialise)) {}

bool CAboutDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  if (initialise_) initialise_(*this);
  return true;
}

}  // namespace kit
