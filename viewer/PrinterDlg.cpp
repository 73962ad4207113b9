/*
 * Collects the printers that suit the job and lets the user choose one. The enumeration fills the
 * arrays through PrinterListCallback before the dialog opens, OnInitDialog copies the names into
 * the list box, and each selection change stores the name and mask that SelectPrinter reads
 * afterwards.
 */
#include "PrinterDlg.h"

#include "ViewerIds.h"
#include "ViewerTexts.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui_modules/LumviewcoreModule.h"

namespace viewer {

CPrinterDlg::CPrinterDlg(int rollFlag, ui::Window* parent)
    : ui::Dialog(LumviewcoreModule(), kPrinterTemplate, parent), rollFlag_(rollFlag) {}

bool CPrinterDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  SetControlText(this, kStrSelectPrinter);
  if (auto* list = ItemAs<ui::ListBox>(kPrinterList)) {
    for (int i = 0; i < count_; ++i) list->AddString(names_[static_cast<size_t>(i)]);
    // Nothing is preselected, so OK without a choice leaves chosenName_ empty and SelectPrinter
    // reports kStrPrinterNotSelected.
    list->SetCurSel(-1);
  }
  return true;
}

void CPrinterDlg::OnCommand(int id, int code) {
  if (id == kPrinterList) {
    if (code == ui::LBN_SELCHANGE) {
      auto* list = ItemAs<ui::ListBox>(kPrinterList);
      const int index = list != nullptr ? list->GetCurSel() : -1;
      if (index >= 0 && index < count_) {
        // The list index is used directly as the array index, so the list box must keep the order
        // in which names were added.
        chosenName_ = names_[static_cast<size_t>(index)];
        chosenMask_ = masks_[static_cast<size_t>(index)];
      }
    }
    return;
  }
  ui::Dialog::OnCommand(id, code);
}

bool CPrinterDlg::AddPrinter(std::u16string_view name, uint32_t mask) {
  if (count_ >= kMaxPrinters) return false;
  names_[static_cast<size_t>(count_)] = std::u16string(name);
  masks_[static_cast<size_t>(count_)] = mask;
  ++count_;
  return true;
}

bool CPrinterDlg::OnEnumeratedPrinter(std::u16string_view name, uint32_t mask) {
  std::u16string upper(name);
  for (char16_t& c : upper) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  const bool roll = upper.find(u"ROLL") != std::u16string::npos;
  // A printer of the wrong kind is skipped with true, so it takes no slot and the search goes on.
  // For example, "Vok Roll" is skipped when the roll flag is 0.
  if (roll != (rollFlag_ != 0)) return true;
  return AddPrinter(name, mask);
}

int32_t PrinterListCallback(uint32_t mask, std::u16string_view name, CPrinterDlg* dialog) {
  return dialog->OnEnumeratedPrinter(name, mask) ? 1 : 0;
}

}  // namespace viewer
