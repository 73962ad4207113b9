// The pages of the procedures that the sheet makes by template id, and what they share: a page
// of the maintenance sheet that sets its texts from the program's string table.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ui/PropertySheet.h"

namespace maintenance {

class CWukeSheet;

// The page of `templateId`: the procedure's own page where one is built, else a page of its
// template alone.
std::unique_ptr<ui::PropertyPage> MakeProcedurePage(CWukeSheet& sheet, int templateId);

class CSheetPage : public ui::PropertyPage {
 public:
  CSheetPage(CWukeSheet& sheet, int templateId);

 protected:
  // Sets each control's text to its string; controls the template lacks are left out.
  void SetTexts(std::span<const std::pair<int, int>> texts);
  void SetSemibold(int id);
  void SetLarge(int id);
  bool IsChecked(int id) const;
  void Check(int id, bool checked);
  void SetItemText(int id, std::u16string_view text);
  std::u16string ItemText(int id) const;

  CWukeSheet& sheet_;
};

}  // namespace maintenance
