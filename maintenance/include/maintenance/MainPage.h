// The first page of the maintenance wizard: the printer list, the Search button, the hidden model
// radios and the menu of procedures; Next checks that the printer supports the program and opens
// the chosen procedure.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/PropertySheet.h"

namespace maintenance {

class CWukeSheet;
struct Variant;

class CMainPage : public ui::PropertyPage {
 public:
  explicit CMainPage(CWukeSheet& sheet);

  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;

  // Refills the printer list; the enumeration's result.
  int32_t RefreshPrinterList();
  // The enumeration's callback: lists the printer unless the build leaves it out; always goes on.
  int32_t AddPrinterToList(uint32_t modelBits, std::u16string_view printerName);
  // Whether the build lists a printer of this name (its upper-cased copy is searched).
  static bool ListsPrinter(const Variant& variant, std::u16string_view printerName);
  void OnSearch();
  void OnModelRadio();
  void OnPrinterSelChange();

 private:
  bool IsChecked(int id) const;
  void Check(int id, bool checked);
  void EnableItem(int id, bool enabled);
  // The template of the first page of the chosen procedure.
  int ChosenFirstPage() const;

  CWukeSheet& sheet_;
};

}  // namespace maintenance
