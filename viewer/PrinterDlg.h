// The printer selection dialog (template 103): the matching printers of the family in a list;
// the one selected when OK is pressed receives the print file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Dialog.h"

namespace viewer {

class CPrinterDlg : public ui::Dialog {
 public:
  static constexpr int kMaxPrinters = 10;

  CPrinterDlg(int rollFlag, ui::Window* parent = nullptr);

  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;

  // False when kMaxPrinters are already listed.
  bool AddPrinter(std::u16string_view name, uint32_t mask);
  // Lists the printer when its name contains "ROLL" (any case) exactly when the job is a roll
  // job; whether the enumeration goes on.
  bool OnEnumeratedPrinter(std::u16string_view name, uint32_t mask);

  int Count() const { return count_; }
  const std::u16string& Name(int index) const { return names_[static_cast<size_t>(index)]; }
  uint32_t Mask(int index) const { return masks_[static_cast<size_t>(index)]; }
  const std::u16string& ChosenName() const { return chosenName_; }
  uint32_t ChosenMask() const { return chosenMask_; }

 private:
  std::u16string chosenName_;
  uint32_t chosenMask_ = 0;
  int count_ = 0;
  std::array<std::u16string, kMaxPrinters> names_{};
  std::array<uint32_t, kMaxPrinters> masks_{};
  int rollFlag_ = 0;
};

// The plain callback given to the enumeration: forwards to dialog->OnEnumeratedPrinter; non-zero
// goes on.
int32_t PrinterListCallback(uint32_t mask, std::u16string_view name, CPrinterDlg* dialog);

}  // namespace viewer
